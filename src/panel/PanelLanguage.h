// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the virtual panel window: its English texts are built into
// the window's library; Chinese, the source language, takes Qt's own Chinese
// texts only.

#include <QString>

#include "core/Result.h"
#include "core/text/Language.h"

namespace pv570 {

// The window's built-in English texts, for a program that shows the window
// among its own (the editor's simulation).
QString PanelWindowTexts();

// The language of messages and windows of pv570-panel --show; see
// UseWindowLanguage. Needs a QCoreApplication.
Status UsePanelWindowLanguage(Language language);

}  // namespace pv570
