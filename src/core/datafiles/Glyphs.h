// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panel's glyph format and the built-in lamp glyphs.
//
// The LCD takes dots in pages of 8 rows: one byte per column, bit 0 the top
// row of the page. A glyph is two such pages, 16 rows in all:
//
//   wide glyph (16 x 16, 32 bytes): bytes 0..15 columns 0..15 of rows 0..7,
//                                   bytes 16..31 columns 0..15 of rows 8..15
//   narrow glyph (8 x 16, 16 bytes): bytes 0..7 columns 0..7 of rows 0..7,
//                                    bytes 8..15 columns 0..7 of rows 8..15
//
// Lamp, key-symbol and Chinese glyphs are wide, ASCII glyphs narrow. The font
// files store glyphs the other way round, as rows from the top with the most
// significant bit leftmost; WideGlyphFromRows and NarrowGlyphFromRows turn
// them into the panel's format by transposing each 8 x 8 block.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace pv570 {

inline constexpr size_t kWideGlyphSize = 32;
inline constexpr size_t kNarrowGlyphSize = 16;
inline constexpr int kGlyphHeight = 16;

using WideGlyph = std::array<uint8_t, kWideGlyphSize>;
using NarrowGlyph = std::array<uint8_t, kNarrowGlyphSize>;

namespace glyph_detail {

// One 8 x 8 block: 8 row bytes `stride` apart (bit 7 the leftmost dot) to 8
// column bytes (bit 0 the top dot).
constexpr void TransposeBlock(const uint8_t* rows, size_t stride, uint8_t* columns) {
  for (int j = 0; j < 8; ++j) {
    unsigned column = 0;
    for (int k = 0; k < 8; ++k) column |= ((rows[static_cast<size_t>(k) * stride] >> (7 - j)) & 1u) << k;
    columns[j] = static_cast<uint8_t>(column);
  }
}

// Rows of `bytesPerRow` bytes to pages: block (page p, byte b of the row) goes
// to output bytes (p * bytesPerRow + b) * 8 .. + 7, which is exactly "columns
// 8b .. 8b + 7 of page p".
template <size_t N>
constexpr std::array<uint8_t, N> FromRows(std::span<const uint8_t, N> rows) {
  constexpr size_t bytesPerRow = N / kGlyphHeight;
  std::array<uint8_t, N> out{};
  for (size_t page = 0; page < 2; ++page) {
    for (size_t b = 0; b < bytesPerRow; ++b) {
      TransposeBlock(rows.data() + page * 8 * bytesPerRow + b, bytesPerRow,
                     out.data() + (page * bytesPerRow + b) * 8);
    }
  }
  return out;
}

}  // namespace glyph_detail

// A 16 x 16 glyph as the Chinese font stores it (16 rows of 2 bytes, left
// byte first) in the panel's format.
constexpr WideGlyph WideGlyphFromRows(std::span<const uint8_t, kWideGlyphSize> rows) {
  return glyph_detail::FromRows(rows);
}

// An 8 x 16 glyph as the single-byte font stores it (16 rows of 1 byte) in
// the panel's format.
constexpr NarrowGlyph NarrowGlyphFromRows(std::span<const uint8_t, kNarrowGlyphSize> rows) {
  return glyph_detail::FromRows(rows);
}

// Whether dot (x, y) of a glyph in the panel's format is lit; x counts from
// the left (0 .. 15 or 0 .. 7), y from the top (0 .. 15).
template <size_t N>
constexpr bool GlyphDot(const std::array<uint8_t, N>& glyph, int x, int y) {
  constexpr size_t width = N / 2;
  return (glyph[static_cast<size_t>(y / 8) * width + static_cast<size_t>(x)] >> (y % 8)) & 1u;
}

// The four lamp glyphs of the indicator lights, numbered as the light's
// record numbers them: 0 round unlit, 1 round lit, 2 square unlit, 3 square
// lit. The panel has no lamps of its own; these exact dots are what it shows.
inline constexpr size_t kLampGlyphCount = 4;
inline constexpr std::array<WideGlyph, kLampGlyphCount> kLampGlyphs = {{
    {0x00, 0xC0, 0x30, 0x08, 0xC4, 0x24, 0x12, 0x12, 0x02, 0x02, 0x04, 0x04, 0x08, 0x30, 0xC0, 0x00,
     0x00, 0x03, 0x0C, 0x10, 0x20, 0x20, 0x40, 0x40, 0x40, 0x40, 0x20, 0x20, 0x10, 0x0C, 0x03, 0x00},
    {0x00, 0xC0, 0xF0, 0xF8, 0x3C, 0xDC, 0xEE, 0xEE, 0xFE, 0xFE, 0xFC, 0xFC, 0xF8, 0xF0, 0xC0, 0x00,
     0x00, 0x03, 0x0F, 0x1F, 0x3F, 0x3F, 0x7F, 0x7F, 0x7F, 0x7F, 0x3F, 0x3F, 0x1F, 0x0F, 0x03, 0x00},
    {0x00, 0xFC, 0x02, 0xF2, 0x0A, 0x0A, 0x0A, 0x0A, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0xFC, 0x00,
     0x00, 0x3F, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x3F, 0x00},
    {0x00, 0xFC, 0xFE, 0x0E, 0xF6, 0xF6, 0xF6, 0xF6, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFC, 0x00,
     0x00, 0x3F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x3F, 0x00},
}};

}  // namespace pv570
