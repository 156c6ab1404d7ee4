// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dots of one decoded component, or of the alarm list, as the panel
// draws them into its 192 x 64 LCD. Glyphs come from the image itself,
// except the digits of registers, which come from the panel's character set.

#include <deque>
#include <string>

#include "core/datafiles/DotImage.h"
#include "core/simulator/PanelImageReader.h"
#include "core/simulator/VirtualPanel.h"

namespace pv570 {

void DrawPanelItem(DotImage& lcd, const PanelImage& image, const PanelCharacterSet* characters,
                   const PanelItem& item, const PlcValues& values);

// The texts of the alarms whose bit is set, one per 16-dot line from the
// top, beginning with the set alarm numbered `top` (0 the first).
void DrawPanelAlarmList(DotImage& lcd, const PanelImage& image, const PlcValues& values, int top = 0);

// A register's cells showing `text`; with `cursor` inverted against the
// register's own look, which is how the entry shows where it types.
void DrawPanelRegisterText(DotImage& lcd, const PanelCharacterSet* characters, const PanelRegisterItem& reg,
                           const std::string& text, bool cursor);

// A dynamic text showing its row `row`; with `cursor` inverted against its
// own look, as the entry shows the row being chosen.
void DrawPanelDynamicRow(DotImage& lcd, const PanelImage& image, const PanelDynamicItem& text, size_t row,
                         bool cursor);

// A trend's samples inside its frame, oldest at the left, joined by lines;
// sample k of a full curve at k / (points - 1) of the inner width.
void DrawPanelTrendCurve(DotImage& lcd, const PanelGraphItem& trend, const std::deque<int64_t>& samples);

// Texts of the panel's own (password prompt, time/date) in its character set.
DotImage PanelCharacterDots(const PanelCharacterSet* characters, const std::string& text);

}  // namespace pv570
