// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/bmp_support.h"

#include <algorithm>

namespace pv570::test {
namespace {

// Appends the low 16 bits of v in little-endian order, low byte first: 0x1234 becomes the bytes
// 0x34 then 0x12. Any bits above 16 are dropped.
void Put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
// Writes four bytes in little-endian order as two Put16 halves, low half first: 0x00FF0000 becomes
// 00 00 FF 00.
void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// One row of uncompressed pixels, padded to a multiple of 4 bytes.
std::string PackedRow(const BmpLayout& layout, const uint32_t* row, int width) {
  std::string out;
  const int bits = layout.bitCount;
  if (bits < 8) {
    // For 1 and 4 bits, perByte pixels share a byte, and the first pixel goes in the highest bits.
    // With 4 bits, pixels 3 and 5 pack to 0x35. A partial last byte is filled with zero pixels.
    const int perByte = 8 / bits;
    for (int x = 0; x < width; x += perByte) {
      unsigned byte = 0;
      for (int k = 0; k < perByte; ++k) {
        const unsigned v = x + k < width ? row[x + k] : 0;
        byte |= v << (8 - bits * (k + 1));
      }
      out += static_cast<char>(byte);
    }
  } else {
    for (int x = 0; x < width; ++x) {
      const uint32_t v = row[x];
      switch (bits) {
        case 8: out += static_cast<char>(v); break;
        case 16: Put16(out, v); break;
        case 24:  // blue, green, red
          out += static_cast<char>(v & 0xFF);
          out += static_cast<char>((v >> 8) & 0xFF);
          out += static_cast<char>((v >> 16) & 0xFF);
          break;
        // This case handles 32 bits: 0xAARRGGBB goes out as the bytes B, G, R, A.
        default: Put32(out, v); break;
      }
    }
  }
  while (out.size() % 4 != 0) out += '\0';
  return out;
}

// RLE8: even rows as runs of one index, odd rows in absolute mode (literal
// groups of at least 3 pixels, padded to an even length).
std::string Rle8Row(const uint32_t* row, int width, bool literal) {
  std::string out;
  int x = 0;
  if (literal) {
    // Absolute mode needs a count of at least 3, so literal groups are written only while 3 or
    // more pixels remain. The last 1 or 2 pixels fall through to the run loop below. A group of 5
    // gives 00 05, five indexes, and one pad byte.
    while (width - x >= 3) {
      const int n = std::min(width - x, 255);
      out += '\0';
      out += static_cast<char>(n);
      for (int k = 0; k < n; ++k) out += static_cast<char>(row[x + k]);
      if (n % 2) out += '\0';
      x += n;
    }
  }
  while (x < width) {
    int n = 1;
    while (x + n < width && n < 255 && row[x + n] == row[x]) ++n;
    out += static_cast<char>(n);
    out += static_cast<char>(row[x]);
    x += n;
  }
  // 00 00 ends each row.
  return out + std::string("\0\0", 2);  // end of line
}

// RLE4: runs of pairs; a run of n pixels alternates the two nibbles.
std::string Rle4Row(const uint32_t* row, int width) {
  std::string out;
  int x = 0;
  while (x < width) {
    const uint32_t a = row[x], b = x + 1 < width ? row[x + 1] : 0;
    // A run starts as the pair a, b and grows by two while the next pair repeats it. It is capped
    // at 254, so it stays even and fits a byte. Row 1,2,1,2,1 gives 04 12, then 01 10 for the lone
    // last pixel.
    int n = std::min(2, width - x);
    while (n + 2 <= std::min(width - x, 254) && row[x + n] == a && row[x + n + 1] == b) n += 2;
    out += static_cast<char>(n);
    out += static_cast<char>((a << 4) | b);
    x += n;
  }
  return out + std::string("\0\0", 2);
}

}  // namespace

std::string BmpFile(const BmpLayout& layout, int width, int height, const std::vector<uint32_t>& pixels) {
  // Rows in file order: bottom-up unless top-down.
  std::string data;
  for (int i = 0; i < height; ++i) {
    // Bottom-up files store the image's last row first.
    const int y = layout.topDown ? i : height - 1 - i;
    const uint32_t* row = pixels.data() + size_t(y) * size_t(width);
    if (layout.compression == kBiRle8) {
      // Rows with an odd file index use absolute mode, and rows with an even index use runs, so
      // both encodings are exercised.
      data += Rle8Row(row, width, i % 2 == 1);
    } else if (layout.compression == kBiRle4) {
      data += Rle4Row(row, width);
    } else {
      data += PackedRow(layout, row, width);
    }
  }
  // 00 01 marks the end of the bitmap. It comes after the last row's 00 00.
  if (layout.compression == kBiRle8 || layout.compression == kBiRle4) data += std::string("\0\1", 2);

  std::string tables;
  if (layout.compression == kBiBitfields) {
    // The red, green and blue masks come first, right after the 40-byte header.
    for (uint32_t mask : layout.masks) Put32(tables, mask);
  }
  // Dropping QRgb's alpha byte and writing little-endian gives each entry as blue, green, red, 0.
  for (QRgb c : layout.palette) Put32(tables, c & 0xFFFFFF);  // blue, green, red, 0

  // Pixel data starts after the 14-byte file header, the 40-byte info header and the tables. A
  // 2-entry palette gives 62.
  const uint32_t offset = 14 + 40 + static_cast<uint32_t>(tables.size());
  std::string file = "BM";
  // The whole file size, followed by two reserved 16-bit words written as one zero 32-bit value.
  Put32(file, offset + static_cast<uint32_t>(data.size()));
  Put32(file, 0);
  Put32(file, offset);
  Put32(file, 40);
  Put32(file, static_cast<uint32_t>(width));
  // A negative height marks the rows as top-down.
  Put32(file, static_cast<uint32_t>(layout.topDown ? -height : height));
  Put16(file, 1);
  Put16(file, static_cast<uint32_t>(layout.bitCount));
  Put32(file, layout.compression);
  Put32(file, static_cast<uint32_t>(data.size()));
  Put32(file, 2835);  // 72 dots per inch
  Put32(file, 2835);
  // Colours used equals the palette size. It is 0 for layouts without a palette.
  Put32(file, static_cast<uint32_t>(layout.palette.size()));
  Put32(file, 0);
  return file + tables + data;
}

}  // namespace pv570::test
