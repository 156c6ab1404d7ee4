// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/TextDots.h"

#include "core/components/CChars.h"
#include "core/components/CDynamic.h"
#include "core/components/CRegister.h"
#include "core/components/TextEncode.h"

namespace pv570 {
namespace {

constexpr int kCellDots = 8;

// A hollow box one dot inside the cells it stands for.
DotImage MissingGlyph(int cells) {
  // The box is a full cell height, and its outline starts one dot in with two dots less in each
  // direction, so a one-dot border of unlit dots stays around it.
  DotImage box(cells * kCellDots, kGlyphHeight);
  box.Outline(1, 1, cells * kCellDots - 2, kGlyphHeight - 2, true);
  return box;
}

}  // namespace

DotImage TextDots(const GlyphSource& glyphs, std::string_view whole) {
  // The width is counted in bytes, not characters. A double-byte character is therefore 16 dots,
  // two cells, so "A" followed by two bytes of 0x80 or more is 24 dots wide, with the wide glyph
  // pasted at x = 8.
  const std::string_view gbk = whole.substr(0, kMaxEncodedTextBytes);
  DotImage dots(static_cast<int>(gbk.size()) * kCellDots, kGlyphHeight);
  for (size_t i = 0; i < gbk.size();) {
    const int x = static_cast<int>(i) * kCellDots;
    const auto lead = static_cast<uint8_t>(gbk[i]);
    if (lead < 0x80) {
      dots.Paste(DotImage::FromGlyph(glyphs.Narrow(lead)), x, 0);
      ++i;
    } else if (i + 1 < gbk.size()) {
      auto glyph = glyphs.Wide(lead, static_cast<uint8_t>(gbk[i + 1]));
      dots.Paste(glyph ? DotImage::FromGlyph(*glyph) : MissingGlyph(2), x, 0);
      i += 2;
    } else {
      dots.Paste(MissingGlyph(1), x, 0);
      ++i;
    }
  }
  return dots;
}

std::string ShownText(const CBase& component) {
  if (auto* text = dynamic_cast<const CChars*>(&component)) return text->text;
  if (auto* reg = dynamic_cast<const CRegister*>(&component)) return reg->SampleText();
  if (auto* dynamic = dynamic_cast<const CDynamic*>(&component)) {
    std::string shown;
    for (const auto& row : dynamic->texts) {
      // When every row is empty, shown stays empty and becomes all spaces below.
      if (!row.empty()) {
        shown = row;
        break;
      }
    }
    // Only shorter rows are padded; a row already at or over MaxTextLength() is returned
    // unchanged.
    if (shown.size() < dynamic->MaxTextLength()) shown.resize(dynamic->MaxTextLength(), ' ');
    return shown;
  }
  return {};
}

// The same three kinds that ShownText gives text for.
bool IsTextComponent(const CBase& component) {
  return dynamic_cast<const CChars*>(&component) || dynamic_cast<const CRegister*>(&component) ||
         dynamic_cast<const CDynamic*>(&component);
}

}  // namespace pv570
