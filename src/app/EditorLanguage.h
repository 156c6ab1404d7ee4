#pragma once
// The language of the editor's windows. The widgets are written with their
// Chinese texts; English comes from the translation built from
// translations/pv570_en.ts and carried in the program. Messages from the
// core's table follow the same choice.

#include "core/text/Language.h"

namespace pv570 {

// Chooses the language of messages and of the widgets made from now on
// (widgets already made keep their texts). Chinese removes the translator,
// English installs it; false when the English texts could not be loaded,
// which leaves the widgets in Chinese.
bool UseEditorLanguage(Language language);

}  // namespace pv570
