// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bitmap files written byte by byte, in every layout the picture import must
// read: 1, 4 and 8 bits with a colour table, run-length compressed 4 and 8
// bits, 16 bits (5-5-5, or 5-6-5 through bit-field masks), 24 and 32 bits,
// rows bottom-up or top-down.

#include <QRgb>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pv570::test {

inline constexpr uint32_t kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3;

struct BmpLayout {
  int bitCount = 24;
  uint32_t compression = kBiRgb;
  bool topDown = false;
  std::vector<QRgb> palette;           // 1, 4, 8 bits
  std::array<uint32_t, 3> masks = {};  // red, green, blue for bit fields
};

// A whole .bmp file. `pixels` holds width x height values, rows from the
// top: colour table indexes for 1, 4 and 8 bits, the 16-bit value for 16
// bits, 0xRRGGBB for 24 bits and 0xAARRGGBB for 32 bits.
std::string BmpFile(const BmpLayout& layout, int width, int height, const std::vector<uint32_t>& pixels);

}  // namespace pv570::test
