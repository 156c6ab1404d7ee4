// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the renderers take the panel's character glyphs from. The editor and
// the command line read them from the font files (FontGlyphs); the panel
// simulator can serve the glyphs a download carried.

#include <cstdint>
#include <optional>

#include "core/datafiles/FontFiles.h"
#include "core/datafiles/Glyphs.h"

namespace pv570 {

class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  // The 8 x 16 glyph of a single-byte character.
  virtual NarrowGlyph Narrow(uint8_t c) const = 0;
  // The 16 x 16 glyph of the double-byte character (lead, trail); nullopt when
  // the panel has none for it (outside GB2312).
  virtual std::optional<WideGlyph> Wide(uint8_t lead, uint8_t trail) const = 0;
};

// The glyphs of NorvaleE.dat and NorvaleC.dat. Keeps a reference: the fonts
// must outlive it.
class FontGlyphs final : public GlyphSource {
 public:
  explicit FontGlyphs(const FontFiles& fonts) : fonts_(fonts) {}

  NarrowGlyph Narrow(uint8_t c) const override { return fonts_.ReadAsciiGlyph(c); }
  std::optional<WideGlyph> Wide(uint8_t lead, uint8_t trail) const override {
    auto glyph = fonts_.ReadChineseGlyph(lead, trail);
    if (!glyph) return std::nullopt;
    return *glyph;
  }

 private:
  const FontFiles& fonts_;
};

}  // namespace pv570
