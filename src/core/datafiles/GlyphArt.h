// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Glyphs drawn as text, so that a person can read and edit them in a text
// editor (data/keys.txt holds the key symbols this way). The parser runs at
// compile time: a fault in the art stops the build instead of reaching a
// panel.
//
// The format, line by line:
//
//   ; any comment                 ignored, as are empty lines
//   glyph 3 down arrow            starts glyph number 3 (numbers run 0, 1, 2,
//                                 ... in order; the rest of the line is a label)
//   ................              then exactly 16 rows of exactly 16 dots,
//   .......##.......              "#" lit and "." dark
//   ...
//
// Line ends may be "\n" or "\r\n".

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/datafiles/Glyphs.h"

namespace pv570 {

template <size_t Capacity>
struct GlyphArt {
  std::array<WideGlyph, Capacity> glyphs{};
  size_t count = 0;
  // The first fault: its line (counted from 1) and what is wrong; line 0 and
  // a null text when the art is sound.
  size_t errorLine = 0;
  const char* error = nullptr;

  constexpr bool ok() const { return error == nullptr; }
};

namespace glyph_art_detail {

inline constexpr int kArtSize = 16;

constexpr bool IsBlank(std::string_view line) {
  for (char c : line) {
    if (c != ' ' && c != '\t') return false;
  }
  return true;
}

// "glyph <number>[ label]": the number, or -1 when the line is not a header.
constexpr long HeaderNumber(std::string_view line) {
  constexpr std::string_view keyword = "glyph ";
  if (line.substr(0, keyword.size()) != keyword) return -1;
  line.remove_prefix(keyword.size());
  long number = 0;
  size_t digits = 0;
  while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9' && digits < 6) {
    number = number * 10 + (line[digits] - '0');
    ++digits;
  }
  if (digits == 0) return -1;
  if (digits < line.size() && line[digits] != ' ') return -1;
  return number;
}

}  // namespace glyph_art_detail

template <size_t Capacity>
constexpr GlyphArt<Capacity> ParseGlyphArt(std::string_view text) {
  using namespace glyph_art_detail;
  GlyphArt<Capacity> art;
  std::array<uint8_t, kWideGlyphSize> rows{};
  int row = kArtSize;  // rows of the current glyph read so far; kArtSize: none open
  size_t lineNumber = 0;
  size_t headerLine = 0;
  auto fail = [&](const char* what) {
    art.errorLine = lineNumber;
    art.error = what;
    return art;
  };

  while (!text.empty()) {
    ++lineNumber;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    if (row < kArtSize) {  // inside a glyph: only dot rows
      if (line.size() != kArtSize) return fail("a glyph row must have exactly 16 dots");
      unsigned bits = 0;
      for (char c : line) {
        if (c != '#' && c != '.') return fail("a glyph row may hold only '#' and '.'");
        bits = (bits << 1) | (c == '#' ? 1u : 0u);
      }
      rows[static_cast<size_t>(row) * 2] = static_cast<uint8_t>(bits >> 8);
      rows[static_cast<size_t>(row) * 2 + 1] = static_cast<uint8_t>(bits & 0xFF);
      if (++row == kArtSize) art.glyphs[art.count++] = WideGlyphFromRows(rows);
      continue;
    }
    if (IsBlank(line) || line.front() == ';') continue;
    const long number = HeaderNumber(line);
    if (number < 0) return fail("expected \"glyph <number>\", a comment or an empty line");
    if (static_cast<size_t>(number) != art.count) return fail("glyph numbers must run 0, 1, 2, ... in order");
    if (art.count == Capacity) return fail("more glyphs than there is room for");
    row = 0;
    headerLine = lineNumber;
  }
  if (row < kArtSize) {
    lineNumber = headerLine;
    return fail("this glyph has fewer than 16 rows");
  }
  return art;
}

}  // namespace pv570
