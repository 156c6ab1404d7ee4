// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the editor's windows. The widgets are written with their
// Chinese texts; English comes from the translation built from
// translations/pv570_en.ts and carried in the program, together with the
// virtual panel window's (the simulation shows it). Messages from the
// core's table and Qt's own texts follow the same choice.

#include "core/Result.h"
#include "core/text/Language.h"

namespace pv570 {

// Chooses the language of messages and of the widgets made from now on
// (widgets already made keep their texts); see UseWindowLanguage. Fails
// with the translations that could not be loaded.
Status UseEditorLanguage(Language language);

}  // namespace pv570
