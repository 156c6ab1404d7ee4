#include "core/simulator/PanelDrawing.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "core/simulator/PanelNumbers.h"

namespace pv570 {
namespace {

constexpr int kCell = 8;
constexpr int kLineHeight = 16;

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
  int width = 0;
  for (const PanelGlyph& g : glyphs) width += g.wide ? 2 * kCell : kCell;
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
  if (look.doubleSize) dots = dots.Scaled(2);
  if (look.inverse) dots.Invert();
  lcd.Paste(dots, look.x, look.y);
}

DotImage CharacterDots(const PanelCharacterSet* characters, const std::string& text) {
  DotImage dots(static_cast<int>(text.size()) * kCell, kLineHeight);
  if (characters == nullptr) return dots;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]) & 0x7Fu;
    dots.Paste(DotImage::FromGlyph((*characters)[c]), static_cast<int>(i) * kCell, 0);
  }
  return dots;
}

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
      lcd.Fill(left + innerW - n, top, n, innerH, true);
      break;
    }
    case 8: {  // right: from the left
      const int n = PanelScaledLength(value, bar.zeroScale, bar.fullScale, innerW);
      lcd.Fill(left, top, n, innerH, true);
      break;
    }
    default: {  // up: from the bottom
      const int n = PanelScaledLength(value, bar.zeroScale, bar.fullScale, innerH);
      lcd.Fill(left, top + innerH - n, innerW, n, true);
      break;
    }
  }
}

}  // namespace

void DrawPanelItem(DotImage& lcd, const PanelImage& image, const PanelCharacterSet* characters,
                   const PanelItem& item, const PlcValues& values) {
  std::visit(
      [&](const auto& c) {
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, PanelTextItem>) {
          PasteLooking(lcd, TextDots(image, c.glyphs), c.look);
        } else if constexpr (std::is_same_v<T, PanelRegisterItem>) {
          const int64_t value = values.Get(c.point);
          const std::string text = PanelRegisterText(value, c.cells, c.decimals, c.signedValue, c.decimal);
          PasteLooking(lcd, CharacterDots(characters, text), c.look);
        } else if constexpr (std::is_same_v<T, PanelDynamicItem>) {
          // The first row whose value is the register's; none: blank cells.
          // The record keeps the low 16 bits of each row's value.
          const int64_t value = values.Get(c.point) & 0xFFFF;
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
              const uint8_t band = image.bytes[c.dataOffset + size_t(row / 8) * size_t(c.width) + size_t(column)];
              lcd.Set(c.x + column, c.y + row, (band >> (row % 8)) & 1);
            }
          }
        } else if constexpr (std::is_same_v<T, PanelLightItem>) {
          DotImage lamp = WideAt(image, values.Get(c.point) != 0 ? c.glyphOn : c.glyphOff);
          lcd.Paste(c.doubleSize ? lamp.Scaled(2) : lamp, c.x, c.y);
        } else if constexpr (std::is_same_v<T, PanelKeyItem>) {
          if (c.hidden) return;
          DotImage dots(static_cast<int>(c.glyphs.size()) * 2 * kCell, kLineHeight);
          for (size_t i = 0; i < c.glyphs.size(); ++i) {
            dots.Paste(WideAt(image, c.glyphs[i]), static_cast<int>(i) * 2 * kCell, 0);
          }
          PasteLooking(lcd, std::move(dots), c.look);
        } else if constexpr (std::is_same_v<T, PanelGraphItem>) {
          // A trend plots samples taken over time; a table of values has no
          // history, so it shows its frame only.
          lcd.Fill(c.x, c.y, c.width, c.height, false);
          lcd.Outline(c.x, c.y, c.width, c.height, true);
          if (!c.trend) DrawBar(lcd, c, values.Get(c.point));
        }
      },
      item);
}

void DrawPanelAlarmList(DotImage& lcd, const PanelImage& image, const PlcValues& values) {
  int y = 0;
  for (const PanelAlarm& alarm : image.alarms) {
    if (y >= lcd.height()) break;
    if (values.Get(alarm.point) == 0) continue;
    lcd.Paste(TextDots(image, alarm.glyphs), 0, y);
    y += kLineHeight;
  }
}

}  // namespace pv570
