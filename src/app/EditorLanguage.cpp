// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EditorLanguage.h"

#include "language/WindowLanguage.h"
#include "panel/PanelLanguage.h"

namespace pv570 {

Status UseEditorLanguage(Language language) {
  // Built in by qt_add_translations (RESOURCE_PREFIX).
  return UseWindowLanguage(language, {QStringLiteral(":/i18n/pv570_en.qm"), PanelWindowTexts()});
}

}  // namespace pv570
