// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/PanelLanguage.h"

#include "language/WindowLanguage.h"

namespace pv570 {

// Built in by qt_add_translations (RESOURCE_PREFIX).
QString PanelWindowTexts() { return QStringLiteral(":/i18n/pv570_panel_en.qm"); }

Status UsePanelWindowLanguage(Language language) { return UseWindowLanguage(language, {PanelWindowTexts()}); }

}  // namespace pv570
