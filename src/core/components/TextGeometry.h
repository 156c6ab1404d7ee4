// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How text-bearing components (text, dynamic text, register) measure
// themselves: one byte of text takes one character cell of 8 x 16 dots
// (18 x 36 pixels on the canvas), a Chinese character two cells; "倍角"
// doubles both directions.

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/components/Geometry.h"

namespace pv570 {

// Byte length of a text as the one-byte length the records carry: the real
// length, or 255 for a longer (damaged or hand-made) text, which the panel
// cannot show anyway.
inline uint8_t TextByteLength(const std::string& gbk) {
  return static_cast<uint8_t>(std::min<size_t>(gbk.size(), 255));
}

// Width in pixels of `cells` character cells, and the height of one line.
inline int32_t TextWidthPixels(int32_t cells, uint8_t doubleSize) {
  return cells * (doubleSize + 1) * kCellPixelsX;
}
inline int32_t TextHeightPixels(uint8_t doubleSize) { return kCellPixelsY + doubleSize * kCellPixelsY; }

}  // namespace pv570
