// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/simulator/PanelDrawing.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <type_traits>

#include "core/simulator/PanelNumbers.h"

namespace pv570 {
namespace {

// One text cell is 8 dots wide: a narrow glyph takes one cell and a 32-byte wide glyph takes two.
// Every text line is 16 dots tall.
constexpr int kCell = 8;
constexpr int kLineHeight = 16;

// Copies glyph.size() bytes starting at `offset` without checking bounds, so `offset` must be one
// the image reader already placed inside a glyph area of the image.
template <typename Glyph>
Glyph GlyphAt(const PanelImage& image, uint32_t offset) {
  Glyph glyph;
  std::copy_n(image.bytes.begin() + offset, glyph.size(), glyph.begin());
  return glyph;
}

DotImage WideAt(const PanelImage& image, uint32_t offset) {
  return DotImage::FromGlyph(GlyphAt<WideGlyph>(image, offset));
}

// A text's glyphs side by side, at least `cells` cells wide.
DotImage TextDots(const PanelImage& image, const std::vector<PanelGlyph>& glyphs, int cells = 0) {
  // Widths add up at 8 dots per narrow glyph and 16 per wide one. For example, two ASCII glyphs
  // and one Chinese glyph give 32 dots; with `cells` = 5 the image widens to 40 dots and the last
  // 8 stay dark.
  int width = 0;
  for (const PanelGlyph& g : glyphs) width += g.wide ? 2 * kCell : kCell;
  // Taking the larger width lets a short row of a dynamic text still paste over all of its cells,
  // which blanks whatever a longer row left there.
  DotImage dots(std::max(width, cells * kCell), kLineHeight);
  int x = 0;
  for (const PanelGlyph& g : glyphs) {
    dots.Paste(g.wide ? WideAt(image, g.offset) : DotImage::FromGlyph(GlyphAt<NarrowGlyph>(image, g.offset)), x, 0);
    x += g.wide ? 2 * kCell : kCell;
  }
  return dots;
}

// Double size doubles every dot; inverse lights the cells and darkens the glyphs.
void PasteLooking(DotImage& lcd, DotImage dots, const PanelLook& look) {
  // Scaling comes before inverting, so the lit background covers the whole doubled area.
  if (look.doubleSize) dots = dots.Scaled(2);
  if (look.inverse) dots.Invert();
  lcd.Paste(dots, look.x, look.y);
}

// The dots on the line from (x0, y0) to (x1, y1), ends included.
void Line(DotImage& lcd, int x0, int y0, int x1, int y1) {
  // Bresenham's line with one error term for both axes (dy kept negative). Example, (0,0) to
  // (3,1): dx 3, dy -1, error starts at 2, and the dots set are (0,0), (1,0), (2,1), (3,1).
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  for (int error = dx + dy;;) {
    lcd.Set(x0, y0, true);
    if (x0 == x1 && y0 == y1) return;
    const int twice = 2 * error;
    // Both tests can pass on one step, which moves diagonally.
    if (twice >= dy) {
      error += dy;
      x0 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

// The bar fills only the inside of its 1-dot frame. Its length comes from PanelScaledLength over
// the inner width or height, and the filled run is anchored at the edge the bar grows from.
void DrawBar(DotImage& lcd, const PanelGraphItem& bar, int64_t value) {
  const int innerW = bar.width - 2, innerH = bar.height - 2;
  const int left = bar.x + 1, top = bar.y + 1;
  switch (bar.direction) {
    case 2: {  // down: from the top
      const int n = PanelScaledLength(value, bar.zeroScale, bar.fullScale, innerH);
      lcd.Fill(left, top, innerW, n, true);
      break;
    }
    case 4: {  // left: from the right
      const int n = PanelScaledLength(value, bar.zeroScale, bar.fullScale, innerW);
      // Growing leftwards, the fill starts n dots before the inner right edge.
      lcd.Fill(left + innerW - n, top, n, innerH, true);
      break;
    }
    case 8: {  // right: from the left
      const int n = PanelScaledLength(value, bar.zeroScale, bar.fullScale, innerW);
      lcd.Fill(left, top, n, innerH, true);
      break;
    }
    // Any direction code other than 2, 4 and 8 draws an upward bar.
    default: {  // up: from the bottom
      const int n = PanelScaledLength(value, bar.zeroScale, bar.fullScale, innerH);
      lcd.Fill(left, top + innerH - n, innerW, n, true);
      break;
    }
  }
}

}  // namespace

// Dispatches on the item's variant alternative. Each kind reads its current value from `values`
// through its point, so a redraw after a value change shows the new state.
void DrawPanelItem(DotImage& lcd, const PanelImage& image, const PanelCharacterSet* characters,
                   const PanelItem& item, const PlcValues& values) {
  std::visit(
      [&](const auto& c) {
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, PanelTextItem>) {
          PasteLooking(lcd, TextDots(image, c.glyphs), c.look);
        } else if constexpr (std::is_same_v<T, PanelRegisterItem>) {
          const int64_t shown = PanelShownNumber(c, values.Get(c.point));
          const std::string text = PanelRegisterText(shown, c.cells, c.decimals, c.signedValue, c.decimal);
          // Drawn with no cursor; the keypad entry redraws the same cells through
          // DrawPanelRegisterText with its own text.
          DrawPanelRegisterText(lcd, characters, c, text, false);
        } else if constexpr (std::is_same_v<T, PanelDynamicItem>) {
          // The first row whose value is the register's; none: blank cells.
          // The record keeps the low 16 bits of each row's value.
          const int64_t value = values.Get(c.point) & 0xFFFF;
          // A static empty row gives the pointer a target when no row matches, and TextDots then
          // pastes `cells` blank cells.
          static const std::vector<PanelGlyph> kNone;
          const std::vector<PanelGlyph>* shown = &kNone;
          for (const PanelDynamicRow& row : c.rows) {
            if (row.value == value) {
              shown = &row.glyphs;
              break;
            }
          }
          PasteLooking(lcd, TextDots(image, *shown, c.cells), c.look);
        } else if constexpr (std::is_same_v<T, PanelPictureItem>) {
          for (int row = 0; row < c.height; ++row) {
            for (int column = 0; column < c.width; ++column) {
              // Picture data is in bands of 8 rows, each band `width` bytes long, and bit 0 of a
              // byte is the band's top row. Example: row 10, column 3 reads byte dataOffset +
              // width + 3, bit 2.
              const uint8_t band = image.bytes[c.dataOffset + size_t(row / 8) * size_t(c.width) + size_t(column)];
              lcd.Set(c.x + column, c.y + row, (band >> (row % 8)) & 1);
            }
          }
        } else if constexpr (std::is_same_v<T, PanelLightItem>) {
          // Any nonzero value shows the on glyph.
          DotImage lamp = WideAt(image, values.Get(c.point) != 0 ? c.glyphOn : c.glyphOff);
          lcd.Paste(c.doubleSize ? lamp.Scaled(2) : lamp, c.x, c.y);
        } else if constexpr (std::is_same_v<T, PanelKeyItem>) {
          if (c.hidden) return;
          // Each key glyph is a wide glyph, 16 dots apart.
          DotImage dots(static_cast<int>(c.glyphs.size()) * 2 * kCell, kLineHeight);
          for (size_t i = 0; i < c.glyphs.size(); ++i) {
            dots.Paste(WideAt(image, c.glyphs[i]), static_cast<int>(i) * 2 * kCell, 0);
          }
          PasteLooking(lcd, std::move(dots), c.look);
        } else if constexpr (std::is_same_v<T, PanelGraphItem>) {
          // A trend's curve comes from its samples (DrawPanelTrendCurve).
          lcd.Fill(c.x, c.y, c.width, c.height, false);
          // The graph's area is cleared and framed on every draw; bars are filled here.
          lcd.Outline(c.x, c.y, c.width, c.height, true);
          if (!c.trend) DrawBar(lcd, c, values.Get(c.point));
        }
      },
      item);
}

// Shows set alarms in list order, 16 dots apart. The loop stops once y reaches the LCD height, so
// a 64-dot LCD holds four lines.
void DrawPanelAlarmList(DotImage& lcd, const PanelImage& image, const PlcValues& values, int top) {
  int y = 0;
  int skipped = 0;
  for (const PanelAlarm& alarm : image.alarms) {
    if (y >= lcd.height()) break;
    // The value is tested first, so only set alarms count toward `top`. With `top` = 2, the first
    // two set alarms are skipped, and cleared alarms anywhere are neither counted nor drawn.
    if (values.Get(alarm.point) == 0 || skipped++ < top) continue;
    lcd.Paste(TextDots(image, alarm.glyphs), 0, y);
    y += kLineHeight;
  }
}

DotImage PanelCharacterDots(const PanelCharacterSet* characters, const std::string& text) {
  DotImage dots(static_cast<int>(text.size()) * kCell, kLineHeight);
  // Without a character set the result is a dark image of the text's full width.
  if (characters == nullptr) return dots;
  for (size_t i = 0; i < text.size(); ++i) {
    // Masking to 7 bits keeps every byte inside the set's 128 glyphs.
    const auto c = static_cast<unsigned char>(text[i]) & 0x7Fu;
    dots.Paste(DotImage::FromGlyph((*characters)[c]), static_cast<int>(i) * kCell, 0);
  }
  return dots;
}

void DrawPanelRegisterText(DotImage& lcd, const PanelCharacterSet* characters, const PanelRegisterItem& reg,
                           const std::string& text, bool cursor) {
  PanelLook look = reg.look;
  // XOR with the look: a register that is already inverse shows its cursor as normal dots.
  look.inverse = look.inverse != cursor;
  PasteLooking(lcd, PanelCharacterDots(characters, text), look);
}

void DrawPanelDynamicRow(DotImage& lcd, const PanelImage& image, const PanelDynamicItem& text, size_t row,
                         bool cursor) {
  // A row number past the last row draws nothing.
  if (row >= text.rows.size()) return;
  PanelLook look = text.look;
  look.inverse = look.inverse != cursor;
  PasteLooking(lcd, TextDots(image, text.rows[row].glyphs, text.cells), look);
}

void DrawPanelTrendCurve(DotImage& lcd, const PanelGraphItem& trend, const std::deque<int64_t>& samples) {
  const int innerW = trend.width - 2, innerH = trend.height - 2;
  if (samples.empty() || innerW <= 0 || innerH <= 0) return;
  // At least one span avoids division by zero when `points` is 0 or 1.
  const int spans = std::max(trend.points - 1, 1);
  const int left = trend.x + 1, bottom = trend.y + trend.height - 2;
  auto at = [&](size_t k) {
    // Example: width 102 and 11 points give innerW 100 and 10 spans, so sample 10 lands at left +
    // 99, the last inner column. With fewer samples than points, the curve covers only the left
    // part.
    const int x = left + static_cast<int>(k) * (innerW - 1) / spans;
    const int y = bottom - PanelScaledLength(samples[k], trend.zeroScale, trend.fullScale, innerH - 1);
    return std::pair{x, y};
  };
  auto [x0, y0] = at(0);
  // A single sample shows as one dot.
  lcd.Set(x0, y0, true);
  for (size_t k = 1; k < samples.size(); ++k) {
    const auto [x1, y1] = at(k);
    Line(lcd, x0, y0, x1, y1);
    x0 = x1;
    y0 = y1;
  }
}

}  // namespace pv570
