// SPDX-License-Identifier: GPL-3.0-or-later
#include "import_support.h"

namespace pv570::import_test {

// Joins the runs, in the order given, into one new vector.
Bytes Cat(std::initializer_list<Bytes> runs) {
  Bytes out;
  for (const auto& run : runs) out.insert(out.end(), run.begin(), run.end());
  return out;
}

Bytes Zeros(size_t n) { return Bytes(n, 0); }

// Copies the string's bytes as they are, with no encoding and no terminator.
Bytes Ascii(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Low byte first; bits above 16 are dropped, so Le16(0x12345) gives 45 23.
Bytes Le16(uint32_t v) { return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}; }

Bytes Le32(uint32_t v) {
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
          static_cast<uint8_t>(v >> 24)};
}

// at() makes a write past the end throw std::out_of_range instead of growing the fixture. Only the
// low 8 bits of v are kept.
void Put8(Bytes& b, size_t at, uint32_t v) { b.at(at) = static_cast<uint8_t>(v); }

// Little-endian: Put16(b, 0, 0x1234) stores 34, then 12.
void Put16(Bytes& b, size_t at, uint32_t v) {
  Put8(b, at, v);
  Put8(b, at + 1, v >> 8);
}

// Built from two 16-bit writes with the low half first, so Put32(b, 0, 0x11223344) stores 44 33 22
// 11.
void Put32(Bytes& b, size_t at, uint32_t v) {
  Put16(b, at, v);
  Put16(b, at + 2, v >> 16);
}

namespace {

// A zeroed record with its position and kind.
Bytes RecordStart(size_t length, int32_t x, int32_t y, uint8_t kind) {
  Bytes r(length, 0);
  // Negative coordinates are written as their two's complement bytes.
  Put32(r, 0, static_cast<uint32_t>(x));
  Put32(r, 4, static_cast<uint32_t>(y));
  Put8(r, 10, kind);
  return r;
}

// A text slot: length byte at `at`, the text from `textAt`.
void PutText(Bytes& r, size_t at, size_t textAt, const std::string& text) {
  Put8(r, at, static_cast<uint32_t>(text.size()));
  // Only one length byte is written. A text that runs past the record's end throws from at(): the
  // 39-byte text record has its text from 15, so it holds at most 24 bytes.
  for (size_t i = 0; i < text.size(); ++i) Put8(r, textAt + i, static_cast<uint8_t>(text[i]));
}

// Shared by BarRecord and TrendRecord, which differ only in record length, kind and the trend's
// interval at 52.
Bytes GraphRecord(const OldGraph& f, size_t length, uint8_t kind) {
  Bytes r = RecordStart(length, f.x, f.y, kind);
  Put8(r, 14, f.station);
  Put8(r, 18, f.area);
  Put32(r, 22, f.address);
  Put8(r, 26, f.regCount);
  Put8(r, 30, f.decimalMode);
  Put8(r, 31, f.unsignedFlag);
  Put8(r, 32, f.width);
  Put8(r, 36, f.height);
  Put32(r, 40, f.zero);
  Put32(r, 44, f.full);
  Put8(r, 48, f.directionOrPoints);
  return r;
}

}  // namespace

Bytes Record(const OldText& f) {
  Bytes r = RecordStart(39, f.x, f.y, 1);
  Put8(r, 8, f.doubleSize);
  Put8(r, 9, f.inverse);
  PutText(r, 14, 15, f.text);
  return r;
}

Bytes Record(const OldRegister& f) {
  Bytes r = RecordStart(51, f.x, f.y, 2);
  Put8(r, 8, f.doubleSize);
  Put8(r, 9, f.inverse);
  // Station and area take four bytes here, unlike the one-byte slots of the other kinds, so the
  // high bytes of a wide value reach the file.
  Put32(r, 14, f.station);
  Put32(r, 18, f.area);
  Put32(r, 22, f.address);
  Put32(r, 26, f.regCount);
  Put32(r, 30, f.digits);
  Put32(r, 34, f.decimals);
  Put8(r, 38, f.decimalMode);
  Put8(r, 39, f.unsignedFlag);
  Put8(r, 40, f.settable);
  Put8(r, 41, f.password);
  Put8(r, 42, f.limitsOn);
  Put32(r, 43, f.high);
  Put32(r, 47, f.low);
  return r;
}

Bytes Record(const OldLight& f) {
  Bytes r = RecordStart(31, f.x, f.y, 3);
  Put8(r, 8, f.doubleSize);
  Put8(r, 14, f.face);
  Put8(r, 18, f.station);
  Put8(r, 22, f.area);
  Put32(r, 26, f.bitAddress);
  Put8(r, 30, f.positive);
  return r;
}

Bytes Record(const OldKey& f) {
  Bytes r = RecordStart(41, f.x, f.y, 4);
  Put8(r, 8, f.doubleSize);
  Put8(r, 9, f.inverse);
  Put8(r, 14, f.key);
  Put8(r, 18, f.hidden);
  Put8(r, 19, f.hand);
  Put8(r, 20, f.password);
  Put8(r, 21, f.action);
  Put8(r, 22, f.station);
  Put8(r, 26, f.area);
  Put32(r, 30, f.bitAddress);
  Put8(r, 34, f.coilOp);
  Put8(r, 35, f.jumpTarget);
  Put16(r, 36, f.screenNo);
  return r;
}

Bytes BarRecord(const OldGraph& f) { return GraphRecord(f, 52, 6); }

Bytes TrendRecord(const OldGraph& f) {
  Bytes r = GraphRecord(f, 56, 5);
  Put32(r, 52, f.interval);
  return r;
}

Bytes Record(const OldDynamic& f) {
  // Each row takes a 25-byte slot, so two rows give 35 + 50 = 85 bytes. A row's text has room for
  // 24 bytes after its length byte.
  Bytes r = RecordStart(35 + 25 * f.rows.size(), f.x, f.y, 8);
  Put8(r, 8, f.doubleSize);
  Put8(r, 9, f.inverse);
  Put8(r, 14, f.station);
  Put8(r, 18, f.area);
  Put32(r, 22, f.address);
  Put8(r, 26, f.decimalMode);
  Put8(r, 27, static_cast<uint32_t>(f.rows.size()));
  for (size_t i = 0; i < f.rows.size(); ++i) PutText(r, 31 + 25 * i, 32 + 25 * i, f.rows[i]);
  return r;
}

Bytes PictureRecord(int32_t x, int32_t y, const Bytes& bitmapFile) {
  Bytes r = RecordStart(26, x, y, 7);
  // The length at 22 counts only the appended bitmap file, so the whole record is 26 + file bytes
  // long.
  Put32(r, 22, static_cast<uint32_t>(bitmapFile.size()));
  r.insert(r.end(), bitmapFile.begin(), bitmapFile.end());
  return r;
}

Bytes BitmapFile(int32_t width, int32_t height, const Bytes& rowsBottomUp, uint32_t imageSize) {
  // The 14-byte file header, the 40-byte information header and the 8-byte colour table put the
  // rows at offset 62. That value is also written as the data offset right after the file size.
  const uint32_t fileSize = 14 + 40 + 8 + static_cast<uint32_t>(rowsBottomUp.size());
  return Cat({
      Ascii("BM"), Le32(fileSize), Zeros(4), Le32(62),                     // file header
      Le32(40), Le32(static_cast<uint32_t>(width)), Le32(static_cast<uint32_t>(height)),
      Le16(1), Le16(1), Le32(0), Le32(imageSize), Zeros(16),               // information header
      {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00},                    // black, white
      rowsBottomUp,
  });
}

Bytes SmallBitmapFile() {
  // Rows are stored bottom-up, 4 bytes each (8 dots and padding).
  return BitmapFile(8, 2, {0x3C, 0, 0, 0, 0xA5, 0, 0, 0}, 8);
}

Bytes OldFile(const OldHeader& h, const std::vector<OldScreenSpec>& screens, const std::vector<std::string>& alarms) {
  // The 80-byte header starts with the byte 3 and the letters Q, R, M. Every field not set below
  // stays zero.
  Bytes file(80, 0);
  Put8(file, 0, 3);
  Put8(file, 1, 'Q');
  Put8(file, 2, 'R');
  Put8(file, 3, 'M');
  Put8(file, 13, h.protocolType);
  Put8(file, 17, h.plcStation);
  Put16(file, 21, h.initialScreen);
  Put16(file, 25, h.password);
  Put8(file, 29, static_cast<uint32_t>(alarms.size()));
  Put8(file, 33, h.alarmStation);
  Put32(file, 41, h.alarmStart);
  Put8(file, 45, h.baudCode);
  Put8(file, 46, h.parity);
  Put8(file, 47, h.dataBitsFlag);
  Put8(file, 48, h.stopBitsFlag);
  Put8(file, 49, h.statusControl);
  Put8(file, 50, h.controlStation);
  Put16(file, 58, h.controlRegister);
  Put8(file, 67, h.saverDelay);
  Put8(file, 71, h.saverFlag);
  Put16(file, 72, h.saverScreen);
  // The screen count takes two bytes, but the alarm count at 29 takes only one.
  Put16(file, 76, static_cast<uint32_t>(screens.size()));

  for (const auto& s : screens) {
    // Each screen record is 57 bytes. Its description from 5 has room for 40 bytes before the up
    // screen at 45, and the component count at 53 comes from the list, whose records follow
    // directly.
    Bytes record(57, 0);
    Put16(record, 0, s.number);
    PutText(record, 2, 5, s.description);
    Put16(record, 45, s.up);
    Put16(record, 47, s.down);
    Put16(record, 53, static_cast<uint32_t>(s.components.size()));
    file.insert(file.end(), record.begin(), record.end());
    for (const auto& c : s.components) file.insert(file.end(), c.begin(), c.end());
  }
  for (const auto& text : alarms) {
    // Each alarm entry is 25 bytes: a length byte and up to 24 bytes of text.
    Bytes entry(25, 0);
    PutText(entry, 0, 1, text);
    file.insert(file.end(), entry.begin(), entry.end());
  }
  return file;
}

Bytes NewClassTag(const std::string& name) {
  // The name's length is two little-endian bytes after FF FF 01 00, so "CChars" gives FF FF 01 00
  // 06 00 and then its six letters.
  return Cat({{0xFF, 0xFF, 0x01, 0x00}, Le16(static_cast<uint32_t>(name.size())), Ascii(name)});
}

}  // namespace pv570::import_test
