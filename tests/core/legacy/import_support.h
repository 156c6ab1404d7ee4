// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds old project files (.qrm) for the import tests, field by field at
// the offsets of the old layout. Each record kind has a struct of its old
// fields (named after what they become) whose defaults make a valid record;
// a test sets the fields it looks at.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace pv570::import_test {

using Bytes = std::vector<uint8_t>;

// Byte runs of a fixture.
Bytes Cat(std::initializer_list<Bytes> runs);
Bytes Zeros(size_t n);
Bytes Ascii(const std::string& s);
Bytes Le16(uint32_t v);
Bytes Le32(uint32_t v);

// Writes a little-endian value into a fixture at an offset.
void Put8(Bytes& b, size_t at, uint32_t v);
void Put16(Bytes& b, size_t at, uint32_t v);
void Put32(Bytes& b, size_t at, uint32_t v);

// The settings of the 80-byte header. The screen count (76) and the alarm
// count (29) are those of the lists given to OldFile.
struct OldHeader {
  uint8_t protocolType = 3;      // 13 (becomes protocol 5)
  uint8_t plcStation = 1;        // 17
  uint16_t initialScreen = 1;    // 21
  uint16_t password = 0;         // 25
  uint8_t alarmStation = 1;      // 33
  uint32_t alarmStart = 0;       // 41, running bit number
  uint8_t baudCode = 5;          // 45
  uint8_t parity = 0;            // 46
  uint8_t dataBitsFlag = 0;      // 47, 0 = 8 bits
  uint8_t stopBitsFlag = 1;      // 48, 0 = 2 bits
  uint8_t statusControl = 0;     // 49
  uint8_t controlStation = 1;    // 50
  uint16_t controlRegister = 0;  // 58
  uint8_t saverDelay = 3;        // 67
  uint8_t saverFlag = 1;         // 71, 0 = the saver shows a screen
  uint16_t saverScreen = 1;      // 72
};

struct OldText {  // kind 1, 39 bytes
  int32_t x = 0, y = 0;          // 0, 4 (editor pixels)
  uint8_t doubleSize = 0;        // 8
  uint8_t inverse = 0;           // 9
  std::string text = "T";        // 14 length, 15 bytes
};

struct OldRegister {  // kind 2, 51 bytes
  int32_t x = 0, y = 0;
  uint8_t doubleSize = 0;        // 8
  uint8_t inverse = 0;           // 9
  uint32_t station = 1;          // 14
  uint32_t area = 0;             // 18
  uint32_t address = 0;          // 22, old register numbering
  uint32_t regCount = 1;         // 26
  uint32_t digits = 5;           // 30
  uint32_t decimals = 0;         // 34
  uint8_t decimalMode = 1;       // 38
  uint8_t unsignedFlag = 1;      // 39, 0 = signed
  uint8_t settable = 0;          // 40
  uint8_t password = 0;          // 41
  uint8_t limitsOn = 0;          // 42
  uint32_t high = 100;           // 43
  uint32_t low = 0;              // 47
};

struct OldLight {  // kind 3, 31 bytes
  int32_t x = 0, y = 0;
  uint8_t doubleSize = 0;        // 8
  uint8_t face = 0;              // 14
  uint8_t station = 1;           // 18
  uint8_t area = 0;              // 22
  uint32_t bitAddress = 0;       // 26, running bit number
  uint8_t positive = 1;          // 30, 0 = negative logic
};

struct OldKey {  // kind 4, 41 bytes
  int32_t x = 0, y = 0;
  uint8_t doubleSize = 0;        // 8
  uint8_t inverse = 0;           // 9
  uint8_t key = 0;               // 14, old key number
  uint8_t hidden = 0;            // 18
  uint8_t hand = 0;              // 19
  uint8_t password = 0;          // 20
  uint8_t action = 0;            // 21
  uint8_t station = 1;           // 22
  uint8_t area = 0;              // 26
  uint32_t bitAddress = 0;       // 30
  uint8_t coilOp = 0;            // 34
  uint8_t jumpTarget = 0;        // 35
  uint16_t screenNo = 0;         // 36
};

// Bar (kind 6, 52 bytes) and trend (kind 5, 56 bytes) graphs.
struct OldGraph {
  int32_t x = 0, y = 0;
  uint8_t station = 1;           // 14
  uint8_t area = 0;              // 18
  uint32_t address = 0;          // 22
  uint8_t regCount = 1;          // 26
  uint8_t decimalMode = 1;       // 30
  uint8_t unsignedFlag = 1;      // 31
  uint8_t width = 36;            // 32, pixels
  uint8_t height = 108;          // 36, pixels
  uint32_t zero = 0;             // 40
  uint32_t full = 100;           // 44
  uint8_t directionOrPoints = 0;  // 48: a bar's direction, a trend's points
  uint32_t interval = 5;         // 52, trends only
};

struct OldDynamic {  // kind 8, 35 + 25 x rows bytes
  int32_t x = 0, y = 0;
  uint8_t doubleSize = 0;        // 8
  uint8_t inverse = 0;           // 9
  uint8_t station = 1;           // 14
  uint8_t area = 0;              // 18
  uint32_t address = 0;          // 22
  uint8_t decimalMode = 1;       // 26
  std::vector<std::string> rows = {};  // 27 count; 31 + 25 i length, 32 + 25 i text
};

Bytes Record(const OldText& f);
Bytes Record(const OldRegister& f);
Bytes Record(const OldLight& f);
Bytes Record(const OldKey& f);
Bytes BarRecord(const OldGraph& f);
Bytes TrendRecord(const OldGraph& f);
Bytes Record(const OldDynamic& f);
// Kind 7: 26 bytes, then the bitmap file image (its length at 22).
Bytes PictureRecord(int32_t x, int32_t y, const Bytes& bitmapFile);

// A 1-bit bitmap file: 14-byte file header, 40-byte information header,
// colour table (black, white), rows bottom-up as given (already padded to
// the stride). `imageSize` is what the header claims.
Bytes BitmapFile(int32_t width, int32_t height, const Bytes& rowsBottomUp, uint32_t imageSize);
// The 8 x 2 picture of the tests: top row 10100101, bottom row 00111100.
Bytes SmallBitmapFile();

struct OldScreenSpec {
  uint16_t number = 1;
  std::string description;
  uint16_t up = 0;
  uint16_t down = 2;
  std::vector<Bytes> components;
};

// Header, each screen record followed by its components, the alarm entries.
Bytes OldFile(const OldHeader& header, const std::vector<OldScreenSpec>& screens,
              const std::vector<std::string>& alarms = {});

// The new file's object tag for the first object of a class: FF FF, schema
// 1, the name's length and the name.
Bytes NewClassTag(const std::string& name);

}  // namespace pv570::import_test
