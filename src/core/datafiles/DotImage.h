// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A rectangle of LCD dots, each lit or unlit: the panel's own picture of a
// glyph, a text, a component or a whole screen. Reads outside the rectangle
// give unlit dots and writes outside it are dropped, so callers can place
// things partly off the panel without checks.

#include <cstdint>
#include <vector>

#include "core/datafiles/Glyphs.h"

namespace pv570 {

class DotImage {
 public:
  DotImage() = default;
  // All dots unlit. Negative sizes count as 0.
  DotImage(int width, int height);

  // The 16 x 16 or 8 x 16 dots of a glyph in the panel's format.
  static DotImage FromGlyph(const WideGlyph& glyph);
  static DotImage FromGlyph(const NarrowGlyph& glyph);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }

  bool Dot(int x, int y) const;
  void Set(int x, int y, bool lit);
  // Sets the dots of the w x h rectangle at (x, y).
  void Fill(int x, int y, int w, int h, bool lit);
  // The one-dot outline of the w x h rectangle at (x, y).
  void Outline(int x, int y, int w, int h, bool lit);
  // Copies every dot of `src` (lit or not) with its top-left corner at (x, y).
  void Paste(const DotImage& src, int x, int y);
  // Lit dots become unlit and unlit ones lit.
  void Invert();
  // Every dot becomes factor x factor dots.
  DotImage Scaled(int factor) const;
  // Number of lit dots.
  int LitCount() const;

  bool operator==(const DotImage&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> dots_;  // row by row from the top, 1 lit
};

}  // namespace pv570
