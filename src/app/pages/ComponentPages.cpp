#include "app/pages/ComponentPages.h"

#include "app/pages/BarTrendPage.h"
#include "app/pages/ComponentPage.h"
#include "app/pages/FunctionKeyPage.h"
#include "app/pages/LightPage.h"

namespace pv570 {

ComponentPage* MakeComponentPage(ComponentKind kind, EditorDocument& document, QWidget* parent) {
  switch (kind) {
    case ComponentKind::Text:
    case ComponentKind::DynamicText:
    case ComponentKind::Register:
    case ComponentKind::Picture:
      break;
    case ComponentKind::Light:
      return new LightPage(document, parent);
    case ComponentKind::FunctionKey:
      return new FunctionKeyPage(document, parent);
    case ComponentKind::Bar:
    case ComponentKind::Trend:
      return new BarTrendPage(document, parent);
  }
  return nullptr;
}

}  // namespace pv570
