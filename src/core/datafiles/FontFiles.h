// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two bitmap fonts in the data directory, which give the panel its
// Chinese and single-byte glyphs. Both are only read. Layouts:
//
//   NorvaleC.dat  94 x 94 glyphs of 16 x 16 dots, 32 bytes each: the GB2312
//                 character (q, w) at ((q - 0xA1) * 94 + (w - 0xA1)) * 32;
//                 16 rows from the top, 2 bytes per row, left byte first
//   NorvaleE.dat  256 glyphs of 8 x 16 dots, 16 bytes each: byte c at c * 16;
//                 16 rows from the top, one byte per row
//
// In both the most significant bit of a byte is its leftmost dot. A file of
// any other length is refused as damaged when it is opened, so every glyph
// read afterwards lies inside the file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Result.h"
#include "core/datafiles/Glyphs.h"

namespace pv570 {

inline constexpr const char* kChineseFontFileName = "NorvaleC.dat";
inline constexpr const char* kAsciiFontFileName = "NorvaleE.dat";

// GB2312 rows and cells both run 0xA1..0xFE.
inline constexpr uint8_t kGb2312First = 0xA1;
inline constexpr uint8_t kGb2312Last = 0xFE;
inline constexpr size_t kGb2312Span = kGb2312Last - kGb2312First + 1;  // 94

inline constexpr size_t kChineseFontFileSize = kGb2312Span * kGb2312Span * kWideGlyphSize;  // 282752
inline constexpr size_t kAsciiFontFileSize = 256 * kNarrowGlyphSize;                        // 4096

constexpr bool IsGb2312Code(uint8_t q, uint8_t w) {
  return q >= kGb2312First && q <= kGb2312Last && w >= kGb2312First && w <= kGb2312Last;
}

// Where the glyph of (q, w) starts in NorvaleC.dat; only for IsGb2312Code pairs.
constexpr size_t ChineseGlyphOffset(uint8_t q, uint8_t w) {
  return (static_cast<size_t>(q - kGb2312First) * kGb2312Span + static_cast<size_t>(w - kGb2312First)) *
         kWideGlyphSize;
}

constexpr size_t AsciiGlyphOffset(uint8_t c) { return static_cast<size_t>(c) * kNarrowGlyphSize; }

// Both fonts, held in memory while a compile reads its glyphs.
class FontFiles {
 public:
  // Reads NorvaleC.dat, then NorvaleE.dat, from the data directory. Fails
  // with "请确认文件<full path>是否存在!" for a missing file, with the
  // damaged-file message for one of the wrong length, and with the system's
  // reason for one that cannot be read.
  static Result<FontFiles> Open(const std::string& dataDir);

  // The same checks on files already in memory; the paths only name them in
  // messages.
  static Result<FontFiles> FromBytes(std::vector<uint8_t> chinese, const std::string& chinesePath,
                                     std::vector<uint8_t> ascii, const std::string& asciiPath);

  // The glyph of the GB2312 character (q, w) in the panel's format. A pair
  // outside GB2312's rows and cells has no place in the file: the error says
  // so and names the code.
  Result<WideGlyph> ReadChineseGlyph(uint8_t q, uint8_t w) const;

  // The glyph of byte c in the panel's format; every byte has one.
  NarrowGlyph ReadAsciiGlyph(uint8_t c) const;

 private:
  FontFiles(std::vector<uint8_t> chinese, std::vector<uint8_t> ascii)
      : chinese_(std::move(chinese)), ascii_(std::move(ascii)) {}

  std::vector<uint8_t> chinese_;  // exactly kChineseFontFileSize bytes
  std::vector<uint8_t> ascii_;    // exactly kAsciiFontFileSize bytes
};

}  // namespace pv570
