// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pages/ComponentPages.h"

#include "app/pages/BarTrendPage.h"
#include "app/pages/ComponentPage.h"
#include "app/pages/DynamicTextPage.h"
#include "app/pages/FunctionKeyPage.h"
#include "app/pages/LightPage.h"
#include "app/pages/PicturePage.h"
#include "app/pages/RegisterPage.h"
#include "app/pages/TextPage.h"

namespace pv570 {

// The page is made with `parent` as its Qt parent, so the parent widget deletes it. Bar and Trend
// get the same page class, whose form answers what differs between the two kinds.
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
      return new LightPage(document, parent);
    case ComponentKind::FunctionKey:
      return new FunctionKeyPage(document, parent);
    case ComponentKind::Bar:
    case ComponentKind::Trend:
      return new BarTrendPage(document, parent);
  }
  // Reached for any value no case names; callers must be ready for nullptr.
  return nullptr;
}

}  // namespace pv570
