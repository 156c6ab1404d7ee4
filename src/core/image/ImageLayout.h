// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout of the download image, as the panel reads it from its memory at
// 0x8000. The compiler writes it and the image map reads it back, so every
// address and header offset is written down here once.
//
// Image, in order (every 16-bit value high byte first; every address a
// panel address, image offset k being 0x8000 + k):
//
//   header            48 bytes
//   lamp glyphs       4 x 32 bytes, only when a screen holds a light
//   key-symbol glyphs 32 bytes per key symbol the function keys use
//   Chinese glyphs    32 bytes per distinct double-byte character
//   ASCII glyphs      16 bytes per distinct single-byte character
//   picture data      column data of every picture, picture after picture
//   screen table      9 bytes per screen: number, component count, up
//                     target, down target, directory address
//   directory         3 bytes per component: kind, record address; per
//                     screen its other components in list order, then its
//                     registers sorted by row and column
//   records           in exactly the directory's order
//   dynamic texts     the text entries of every dynamic text
//   alarm list        header and text records, only when it holds a text

#include <array>
#include <cstddef>
#include <cstdint>

namespace pv570 {

inline constexpr uint16_t kImageBaseAddress = 0x8000;
inline constexpr size_t kImageHeaderSize = 48;
// The first byte after the header.
inline constexpr uint16_t kImageDataAddress = kImageBaseAddress + kImageHeaderSize;
// An image must be smaller than this: the panel keeps it below 0x10000.
inline constexpr size_t kImageCapacity = 32768;

inline constexpr size_t kScreenEntrySize = 9;
inline constexpr size_t kDirectoryEntrySize = 3;
// The screen table counts a screen's components in one byte.
inline constexpr size_t kMaxScreenComponents = 255;

// Glyph codes 0..3 are the lamps when a light exists; key symbols follow.
inline constexpr uint16_t kLampCodeCount = 4;

// The two marks of header bytes 0 and 1: as compiled, and as the link
// leaves them once the whole image has arrived.
inline constexpr std::array<uint8_t, 2> kImageCompiledMark = {0xFF, 0xFF};
inline constexpr std::array<uint8_t, 2> kImageCompleteMark = {0x5A, 0xA5};

// Offsets of the header fields. Fields not listed are 0.
namespace image_header {
inline constexpr size_t kMark = 0;             // 2 bytes
inline constexpr size_t kScreenTable = 2;      // address, 2 bytes
inline constexpr size_t kAlarmList = 4;        // address, 2 bytes
inline constexpr size_t kDataStart = 6;        // always kImageDataAddress
inline constexpr size_t kAsciiGlyphs = 8;      // address, 2 bytes
inline constexpr size_t kPlcStation = 11;
inline constexpr size_t kProtocol = 12;
inline constexpr size_t kDriverVersion = 13;
inline constexpr size_t kFileVersion = 14;
inline constexpr size_t kScreenCount = 16;     // 2 bytes
inline constexpr size_t kInitialScreen = 18;   // 2 bytes
inline constexpr size_t kSaverScreen = 20;     // 2 bytes; 0 when the saver turns the light off
inline constexpr size_t kSaverMinutes = 22;
inline constexpr size_t kControlStation = 23;
inline constexpr size_t kControlType = 24;     // area type code of the control register
inline constexpr size_t kControlRegister = 25; // 2 bytes
inline constexpr size_t kStatusStride = 27;
inline constexpr size_t kStatusControl = 29;
inline constexpr size_t kBaudCode = 30;
inline constexpr size_t kDataBits = 31;
inline constexpr size_t kStopBits = 32;
inline constexpr size_t kParity = 33;
inline constexpr size_t kAlarmFlag = 34;       // 1: the alarm list record is present
inline constexpr size_t kPasswordFlag = 35;    // 1: some key or register asks the password
inline constexpr size_t kPassword = 36;        // four BCD digits, thousands first
inline constexpr size_t kLinkType = 39;
inline constexpr size_t kTimeout = 40;         // 2 bytes
}  // namespace image_header

// Screen-saver delay in minutes for each entry of the panel settings' list
// ("从不", "1分钟后", ... "1小时后").
inline constexpr std::array<uint8_t, 11> kSaverDelayMinutes = {0, 1, 2, 3, 5, 10, 15, 20, 30, 45, 60};

// Four BCD digits of 0..9999, thousands in the high nibble of the first byte.
constexpr std::array<uint8_t, 2> PasswordBcd(uint16_t password) {
  const unsigned thousands = password / 1000 % 10;
  const unsigned hundreds = password / 100 % 10;
  const unsigned tens = password / 10 % 10;
  const unsigned units = password % 10;
  return {static_cast<uint8_t>(thousands << 4 | hundreds), static_cast<uint8_t>(tens << 4 | units)};
}

}  // namespace pv570
