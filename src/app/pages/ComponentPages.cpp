#include "app/pages/ComponentPages.h"

#include "app/pages/ComponentPage.h"

namespace pv570 {

ComponentPage* MakeComponentPage(ComponentKind kind, EditorDocument& document, QWidget* parent) {
  (void)document;
  (void)parent;
  switch (kind) {
    case ComponentKind::Text:
    case ComponentKind::DynamicText:
    case ComponentKind::Register:
    case ComponentKind::Picture:
    case ComponentKind::Light:
    case ComponentKind::FunctionKey:
    case ComponentKind::Bar:
    case ComponentKind::Trend:
      break;
  }
  return nullptr;
}

}  // namespace pv570
