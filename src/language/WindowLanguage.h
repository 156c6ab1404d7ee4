// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of a program's windows, set once for the process: the core's
// messages, the program's own window texts and Qt's own texts (the buttons
// of standard boxes, file dialogs, the edit menu of a text field) follow the
// same choice.
//
// Our widgets are written with their Chinese texts, so Chinese needs none of
// our translations but Qt's own Chinese one, read from Qt's translations
// folder (Debian's qt6-translations-l10n installs it). English needs our
// translations, which are built into the programs, and none of Qt's.

#include <QString>
#include <initializer_list>

#include "core/Result.h"
#include "core/text/Language.h"

namespace pv570 {

// Chooses the language of messages and of the widgets made from now on
// (widgets already made keep their texts), replacing the translators an
// earlier call installed. `englishTexts` are the program's built-in English
// translations (":/i18n/....qm"). Needs a QCoreApplication. Fails with one
// line for each translation that could not be loaded; the windows then work
// with the texts they have (ours in Chinese, Qt's in English).
Status UseWindowLanguage(Language language, std::initializer_list<QString> englishTexts);

}  // namespace pv570
