// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds bytes to the font-file readers. Each input is tried twice: as both
// font files as it stands, which only the exact lengths may pass, and
// repeated to fill both files to their real lengths, which reaches the glyph
// readers. The input's bytes, taken in pairs, then choose the characters to
// read, in and out of GB2312, and every glyph read is compared dot for dot
// with the rows in the file.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/datafiles/FontFiles.h"

namespace {

constexpr size_t kMaxReads = 64;

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// The input repeated to `size` bytes, by doubling (a byte-wise loop over the
// 282752 bytes of the Chinese font would make the fuzzer crawl).
std::vector<uint8_t> Tiled(std::span<const uint8_t> in, size_t size) {
  std::vector<uint8_t> file(in.begin(), in.begin() + static_cast<ptrdiff_t>(std::min(in.size(), size)));
  while (file.size() < size) {
    const size_t filled = file.size();
    const size_t more = std::min(filled, size - filled);
    file.resize(filled + more);
    std::copy_n(file.begin(), more, file.begin() + static_cast<ptrdiff_t>(filled));
  }
  return file;
}

// Dot (x, y) of the glyph of `bytesPerRow` bytes a row that starts at `offset`.
bool RowDot(const std::vector<uint8_t>& file, size_t offset, size_t bytesPerRow, int x, int y) {
  return (file[offset + static_cast<size_t>(y) * bytesPerRow + static_cast<size_t>(x / 8)] >> (7 - x % 8)) & 1;
}

template <size_t N>
void CheckSameDots(const std::array<uint8_t, N>& glyph, const std::vector<uint8_t>& file, size_t offset) {
  constexpr int width = static_cast<int>(N / 2);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < width; ++x) Check(pv570::GlyphDot(glyph, x, y) == RowDot(file, offset, N / 16, x, y));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> in(data, size);
  const std::vector<uint8_t> raw(in.begin(), in.end());
  auto asGiven = pv570::FontFiles::FromBytes(raw, "C.dat", raw, "E.dat");
  Check(asGiven.ok() == (size == pv570::kChineseFontFileSize && size == pv570::kAsciiFontFileSize));
  if (in.empty()) return 0;

  const std::vector<uint8_t> chinese = Tiled(in, pv570::kChineseFontFileSize);
  const std::vector<uint8_t> ascii = Tiled(in, pv570::kAsciiFontFileSize);
  auto fonts = pv570::FontFiles::FromBytes(chinese, "C.dat", ascii, "E.dat");
  Check(fonts.ok());
  for (size_t i = 0; i < std::min(size, kMaxReads); ++i) {
    const uint8_t q = in[i];
    const uint8_t w = in[(i + 1) % size];
    auto glyph = fonts->ReadChineseGlyph(q, w);
    Check(glyph.ok() == pv570::IsGb2312Code(q, w));
    if (glyph) CheckSameDots(*glyph, chinese, pv570::ChineseGlyphOffset(q, w));
    CheckSameDots(fonts->ReadAsciiGlyph(q), ascii, pv570::AsciiGlyphOffset(q));
  }
  return 0;
}
