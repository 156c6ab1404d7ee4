#include "app/pages/ComponentPages.h"

#include "app/pages/ComponentPage.h"
#include "app/pages/DynamicTextPage.h"
#include "app/pages/PicturePage.h"
#include "app/pages/RegisterPage.h"
#include "app/pages/TextPage.h"

namespace pv570 {

ComponentPage* MakeComponentPage(ComponentKind kind, EditorDocument& document, QWidget* parent) {
  switch (kind) {
    case ComponentKind::Text:
      return new TextPage(document, parent);
    case ComponentKind::DynamicText:
      return new DynamicTextPage(document, parent);
    case ComponentKind::Register:
      return new RegisterPage(document, parent);
    case ComponentKind::Picture:
      return new PicturePage(document, parent);
    case ComponentKind::Light:
    case ComponentKind::FunctionKey:
    case ComponentKind::Bar:
    case ComponentKind::Trend:
      break;
  }
  return nullptr;
}

}  // namespace pv570
