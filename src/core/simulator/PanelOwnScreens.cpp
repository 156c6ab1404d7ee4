// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/simulator/PanelOwnScreens.h"

#include <cstdio>
#include <string>

#include "core/simulator/PanelDrawing.h"

namespace pv570 {
namespace {

// The prompt always has four places, one for each BCD digit of the header's password.
constexpr size_t kPasswordDigits = 4;

void Centred(DotImage& lcd, const DotImage& dots, int y) { lcd.Paste(dots, (lcd.width() - dots.width()) / 2, y); }

}  // namespace

void DrawPanelPasswordPrompt(DotImage& lcd, const PanelCharacterSet* characters, size_t typed, bool wrong) {
  constexpr int kBoxWidth = 112, kBoxHeight = 44;
  const int left = (lcd.width() - kBoxWidth) / 2, top = (lcd.height() - kBoxHeight) / 2;
  lcd.Fill(left, top, kBoxWidth, kBoxHeight, false);
  lcd.Outline(left, top, kBoxWidth, kBoxHeight, true);
  Centred(lcd, PanelCharacterDots(characters, "PASSWORD"), top + 4);
  // Stars are capped at four and the rest padded with underscores: typed 2 gives "**__", and typed
  // 6 gives "****".
  std::string digits = std::string(std::min(typed, kPasswordDigits), '*');
  digits.resize(kPasswordDigits, '_');
  // On a wrong password, "ERROR" takes only the digits line; the "PASSWORD" title and the frame
  // stay.
  Centred(lcd, PanelCharacterDots(characters, wrong ? "ERROR" : digits), top + 24);
}

void DrawPanelLinkLost(DotImage& lcd, const PanelCharacterSet* characters) {
  constexpr int kBoxWidth = 96, kBoxHeight = 28;
  const int left = (lcd.width() - kBoxWidth) / 2, top = (lcd.height() - kBoxHeight) / 2;
  lcd.Fill(left, top, kBoxWidth, kBoxHeight, false);
  // A double frame, so the box does not pass for a frame of the screen's own.
  lcd.Outline(left, top, kBoxWidth, kBoxHeight, true);
  // The inner frame is inset 2 dots on every side, leaving one blank dot between the two lines.
  lcd.Outline(left + 2, top + 2, kBoxWidth - 4, kBoxHeight - 4, true);
  Centred(lcd, PanelCharacterDots(characters, "NO LINK"), top + 6);
}

void DrawPanelTimeDate(DotImage& lcd, const PanelCharacterSet* characters, const PanelDateTime& now) {
  char date[32], time[32];
  // %04d and %02d pad with zeros to a fixed width, and the 32-byte buffers leave room for wider
  // values.
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", now.year, now.month, now.day);
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", now.hour, now.minute, now.second);
  Centred(lcd, PanelCharacterDots(characters, date), 4);
  // The time is drawn at double size below the date, which starts 4 dots from the top; both lines
  // are centred on their own widths.
  Centred(lcd, PanelCharacterDots(characters, time).Scaled(2), 26);
}

}  // namespace pv570
