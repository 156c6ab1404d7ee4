// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the panel draws of its own, not from the image: the password prompt,
// the time/date screen and the lost link's box. The image carries glyphs only for the texts of
// the project, so these are drawn in the panel's ASCII character set, the
// one its numbers use; that is why they read in Latin letters in either
// language.

#include <cstddef>

#include "core/datafiles/DotImage.h"
#include "core/simulator/VirtualPanel.h"

namespace pv570 {

// A framed box over the middle of the screen: "PASSWORD" and a star for
// each digit typed (underscores for the rest of the four), or "ERROR" in
// their place after a wrong one.
void DrawPanelPasswordPrompt(DotImage& lcd, const PanelCharacterSet* characters, size_t typed, bool wrong);

// A double-framed box over the middle of whatever is shown, "NO LINK" in
// it: the PLC does not answer, so the values shown are stale.
void DrawPanelLinkLost(DotImage& lcd, const PanelCharacterSet* characters);

// The whole screen: the date (YYYY-MM-DD) on the upper line, the time
// (HH:MM:SS) in double size below it, both centred.
void DrawPanelTimeDate(DotImage& lcd, const PanelCharacterSet* characters, const PanelDateTime& now);

}  // namespace pv570
