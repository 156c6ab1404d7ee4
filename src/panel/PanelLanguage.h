#pragma once
// The language of the virtual panel window: the English texts are built into
// the program; Chinese, the source language, needs none.

#include "core/text/Language.h"

namespace pv570 {

// Installs (English) or removes (Chinese) the window's translator; false when
// the built-in texts cannot be loaded. Needs a QCoreApplication.
bool UsePanelWindowLanguage(Language language);

}  // namespace pv570
