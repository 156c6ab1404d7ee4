// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/simulator/PanelImageReader.h"

#include <utility>

#include "core/simulator/AlarmPoints.h"
#include "core/simulator/SimulatorMessages.h"

namespace pv570 {
namespace {

// Panel addresses start at 0x8000, and image offset = address − 0x8000. Screen table entries are 9
// bytes; directory entries are 3 bytes (kind, then a 16-bit record address).
constexpr uint32_t kBase = 0x8000;
constexpr uint32_t kHeaderSize = 48;
constexpr uint32_t kWideSize = 32;
constexpr uint32_t kNarrowSize = 16;
constexpr uint32_t kScreenEntry = 9;
constexpr uint32_t kDirectoryEntry = 3;

// Header bytes the panel reads.
constexpr size_t kScreenTableAt = 2;
constexpr size_t kProtocolAt = 12;
constexpr size_t kAlarmListAt = 4;
constexpr size_t kAsciiGlyphsAt = 8;
constexpr size_t kScreenCountAt = 16;
constexpr size_t kInitialScreenAt = 18;
constexpr size_t kSaverScreenAt = 20;
constexpr size_t kSaverMinutesAt = 22;
constexpr size_t kControlStationAt = 23;
constexpr size_t kControlAreaAt = 24;
constexpr size_t kControlRegisterAt = 25;
constexpr size_t kStatusStrideAt = 27;
constexpr size_t kStatusControlAt = 29;
constexpr size_t kHasAlarmListAt = 34;
// Four BCD digits, decoded in Settings.
constexpr size_t kPasswordAt = 36;

// Every read goes through here: a panel address and a length are turned
// into an image offset only when the whole run lies inside the image.
class ImageReader {
 public:
  // Keeps only a reference, so the vector must outlive the reader and must not reallocate while
  // the reader is in use.
  explicit ImageReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

  // The image offset of `length` bytes at panel address `address`.
  Result<uint32_t> Locate(uint32_t address, uint32_t length, const std::string& what) const {
    // Written with subtractions so that address + length cannot overflow. An offset equal to the
    // image size passes with length 0, which is how a glyph area may end at the image's end.
    // Example: a 0x1000-byte image, address 0x8FF0, length 0x20 gives offset 0xFF0 with 0x10 bytes
    // left, so it is refused.
    if (address < kBase || address - kBase > bytes_.size() || length > bytes_.size() - (address - kBase)) {
      return Error{msg::PanelImageAddress(what, address)};
    }
    return address - kBase;
  }

  // The readers do not check bounds; callers use only offsets that Locate accepted for enough
  // bytes. Values are big-endian: bytes 0x12 0x34 read as 0x1234.
  uint8_t U8(uint32_t offset) const { return bytes_[offset]; }
  uint16_t U16(uint32_t offset) const { return static_cast<uint16_t>(bytes_[offset] << 8 | bytes_[offset + 1]); }
  int32_t I32(uint32_t offset) const {
    return static_cast<int32_t>(uint32_t{bytes_[offset]} << 24 | uint32_t{bytes_[offset + 1]} << 16 |
                                uint32_t{bytes_[offset + 2]} << 8 | bytes_[offset + 3]);
  }

 private:
  const std::vector<uint8_t>& bytes_;
};

// Where the glyphs lie: the 32-byte glyphs (lamps, key symbols, Chinese)
// from the end of the header up to the ASCII glyphs, which run up to the
// screen table at most.
struct GlyphAreas {
  // All four edges default to the header's end, so the areas are empty and every code is refused.
  uint32_t wideBegin = kHeaderSize;
  uint32_t wideEnd = kHeaderSize;
  uint32_t narrowBegin = kHeaderSize;
  uint32_t narrowEnd = kHeaderSize;

  Result<uint32_t> Wide(uint32_t code, const std::string& what) const {
    // A code must index a whole glyph. Example: a 100-byte wide area holds three 32-byte glyphs,
    // codes 0 to 2, and its last 4 bytes hold none.
    if (code >= (wideEnd - wideBegin) / kWideSize) return Error{msg::PanelImageGlyphCode(what, code)};
    return wideBegin + code * kWideSize;
  }
  Result<uint32_t> Narrow(uint32_t code, const std::string& what) const {
    if (code >= (narrowEnd - narrowBegin) / kNarrowSize) return Error{msg::PanelImageGlyphCode(what, code)};
    return narrowBegin + code * kNarrowSize;
  }
};

// Every record decoder first locates its fixed head and then its variable tail, before reading any
// byte of either.
class Decoder {
 public:
  Decoder(const std::vector<uint8_t>& bytes, const GlyphAreas& glyphs) : image_(bytes), glyphs_(glyphs) {}

  // An encoded text: a byte below 0x80 is an ASCII glyph code, a byte of
  // 0x80 or more and the next one a 32-byte glyph code plus 0x8000.
  Result<std::vector<PanelGlyph>> Text(uint32_t offset, uint32_t length, const std::string& what) const {
    // Example: bytes 0x41 0x80 0x05 give narrow glyph 0x41, then wide glyph code 5. A lead byte of
    // 0x80 or more in the last position fails, because its second byte would lie outside the text.
    std::vector<PanelGlyph> out;
    for (uint32_t i = 0; i < length; ++i) {
      const uint8_t lead = image_.U8(offset + i);
      if (lead < 0x80) {
        auto at = glyphs_.Narrow(lead, what);
        if (!at) return Error{at.error()};
        out.push_back({false, *at});
        continue;
      }
      if (i + 1 >= length) return Error{msg::PanelImageGlyphCode(what, lead)};
      const uint32_t code = image_.U16(offset + i) - 0x8000u;
      auto at = glyphs_.Wide(code, what);
      if (!at) return Error{at.error()};
      out.push_back({true, *at});
      ++i;
    }
    return out;
  }

  // One record of the directory; `what` names it in a message.
  Result<PanelItem> Record(uint8_t kind, uint16_t address, const std::string& what) const {
    // Locating 4 bytes here guarantees every record's head is inside the image, which TextRecord
    // relies on when it dereferences without a check.
    auto head = image_.Locate(address, 4, what);
    if (!head) return Error{head.error()};
    switch (kind) {
      case 1: return TextRecord(address, what);
      case 2: return RegisterRecord(address, what);
      case 3: return LightRecord(address, what);
      case 4: return KeyRecord(address, what);
      case 5: return PictureRecord(address, what);
      case 6:
      case 7: return GraphRecord(address, kind == 7, what);
      case 8: return DynamicRecord(address, what);
      default: return Error{msg::PanelImageKind(what, kind)};
    }
  }

  Result<std::vector<PanelAlarm>> AlarmList(uint16_t address, int protocol) const {
    const std::string what = msg::kPanelImageAlarmList.str();
    auto head = image_.Locate(address, 10, what);
    if (!head) return Error{head.error()};
    const uint32_t h = *head;
    // Byte 0 is the alarm count. The header is 10 bytes, then 3 bytes per alarm; an alarm's text
    // address is the entry's bytes 1 and 2, at h + 11 + 3j.
    const uint8_t count = image_.U8(h);
    if (auto all = image_.Locate(address, 10 + 3u * count, what); !all) return Error{all.error()};
    // Header bytes 3, 4, 5–6, 8 and 9; byte 7 is not read.
    const AlarmStart start{image_.U8(h + 3), image_.U8(h + 4), image_.U16(h + 5), image_.U8(h + 8), image_.U8(h + 9)};
    std::vector<PanelAlarm> alarms;
    for (uint32_t j = 0; j < count; ++j) {
      const uint16_t textAddress = image_.U16(h + 11 + 3 * j);
      // Each alarm text record is 18 bytes with the length in byte 0, followed by its glyph codes.
      auto record = image_.Locate(textAddress, 18, what);
      if (!record) return Error{record.error()};
      const uint8_t length = image_.U8(*record);
      if (auto whole = image_.Locate(textAddress, 18u + length, what); !whole) return Error{whole.error()};
      auto text = Text(*record + 18, length, what);
      if (!text) return Error{text.error()};
      alarms.push_back({AlarmPoint(protocol, start, static_cast<int>(j)), std::move(*text)});
    }
    return alarms;
  }

 private:
  // Fills PanelLook in member order from bytes 0 and 1 and the low two attribute bits of byte 2.
  PanelLook Look(uint32_t r) const {
    const uint8_t attributes = image_.U8(r + 2);
    return {image_.U8(r), image_.U8(r + 1), (attributes & 1) != 0, (attributes & 2) != 0};
  }
  // Station, area code, address and sub-address at record bytes 3 to 8.
  PlcPoint Point(uint32_t r, bool bit) const {
    // The bit offset starts at 0; lights overwrite it from byte 9.
    return {image_.U8(r + 3), image_.U8(r + 4), image_.U16(r + 5), image_.U8(r + 8), bit, 0};
  }

  Result<PanelItem> TextRecord(uint16_t address, const std::string& what) const {
    // Safe to dereference because Record already located these 4 bytes.
    const uint32_t r = *image_.Locate(address, 4, what);
    const uint8_t length = image_.U8(r + 3);
    if (auto all = image_.Locate(address, 4u + length, what); !all) return Error{all.error()};
    auto text = Text(r + 4, length, what);
    if (!text) return Error{text.error()};
    return PanelItem{PanelTextItem{Look(r), std::move(*text)}};
  }

  Result<PanelItem> RegisterRecord(uint16_t address, const std::string& what) const {
    auto head = image_.Locate(address, 11, what);
    if (!head) return Error{head.error()};
    const uint8_t attributes = image_.U8(*head + 2);
    PanelRegisterItem item;
    item.engineering = (attributes & 0x04) != 0;
    item.limitsOn = (attributes & 0x80) != 0;
    // The limits follow only when the attributes say so: 11, 19 or 27 bytes.
    const uint32_t length = item.limitsOn ? (item.engineering ? 27 : 19) : 11;
    auto at = image_.Locate(address, length, what);
    if (!at) return Error{at.error()};
    const uint32_t r = *at;
    item.look = Look(r);
    item.point = Point(r, false);
    item.bytes = image_.U8(r + 7);
    item.settable = (attributes & 0x08) != 0;
    item.signedValue = (attributes & 0x10) != 0;
    item.decimal = (attributes & 0x20) != 0;
    item.password = (attributes & 0x40) != 0;
    item.cells = image_.U8(r + 9);
    item.decimals = image_.U8(r + 10);
    if (item.limitsOn) {
      item.inputHigh = Limit(r + 11, item.signedValue);
      item.inputLow = Limit(r + 15, item.signedValue);
    }
    if (item.limitsOn && item.engineering) {
      item.engHigh = Limit(r + 19, item.signedValue);
      item.engLow = Limit(r + 23, item.signedValue);
    }
    return PanelItem{item};
  }

  // A 32-bit limit or scale, signed or unsigned as its register is.
  int64_t Limit(uint32_t offset, bool signedValue) const {
    // The same four bytes read two ways: FF FF FF FF is −1 when signed and 4294967295 when
    // unsigned.
    const int32_t v = image_.I32(offset);
    return signedValue ? int64_t{v} : int64_t{static_cast<uint32_t>(v)};
  }

  Result<PanelItem> LightRecord(uint16_t address, const std::string& what) const {
    auto at = image_.Locate(address, 12, what);
    if (!at) return Error{at.error()};
    const uint32_t r = *at;
    // Byte 10 holds the off glyph and byte 11 the on glyph, each a wide-glyph code; a code outside
    // the wide area fails the whole image.
    auto off = glyphs_.Wide(image_.U8(r + 10), what);
    if (!off) return Error{off.error()};
    auto on = glyphs_.Wide(image_.U8(r + 11), what);
    if (!on) return Error{on.error()};
    PanelLightItem item{image_.U8(r), image_.U8(r + 1), (image_.U8(r + 2) & 2) != 0, Point(r, true), *off, *on};
    item.point.bitOffset = image_.U8(r + 9);
    return PanelItem{item};
  }

  Result<PanelItem> KeyRecord(uint16_t address, const std::string& what) const {
    auto at = image_.Locate(address, 16, what);
    if (!at) return Error{at.error()};
    const uint32_t r = *at;
    // Byte 15 halved is the number of one-byte glyph codes from byte 16. Example: 6 gives three
    // codes at bytes 16 to 18.
    const uint32_t glyphCount = image_.U8(r + 15) / 2u;
    if (auto all = image_.Locate(address, 16 + glyphCount, what); !all) return Error{all.error()};
    PanelKeyItem item;
    item.look = Look(r);
    item.hidden = (image_.U8(r + 2) & 4) != 0;
    item.password = (image_.U8(r + 2) & 0x40) != 0;
    item.keyCode = image_.U8(r + 9);
    const uint8_t action = image_.U8(r + 10);
    item.value = image_.I32(r + 11);
    item.bytes = image_.U8(r + 7);
    item.screen = image_.U16(r + 13);
    item.point = Point(r, true);
    // Codes 1 to 4 map in order onto the first four actions. Code 5 writes a word, so the point
    // stops being a bit. Any other code leaves the default action.
    if (action >= 1 && action <= 4) {
      item.action = static_cast<PanelKeyAction>(action - 1);
    } else if (action == 5) {
      item.action = PanelKeyAction::SetRegister;
      item.point.bit = false;
    } else if (action == 0x80) {
      item.action = PanelKeyAction::JumpScreen;
    } else if (action == 0x81) {
      item.action = PanelKeyAction::JumpAlarmList;
    } else if (action == 0x82) {
      item.action = PanelKeyAction::JumpTimeDate;
    }
    for (uint32_t i = 0; i < glyphCount; ++i) {
      auto glyph = glyphs_.Wide(image_.U8(r + 16 + i), what);
      if (!glyph) return Error{glyph.error()};
      item.glyphs.push_back(*glyph);
    }
    return PanelItem{item};
  }

  Result<PanelItem> PictureRecord(uint16_t address, const std::string& what) const {
    auto at = image_.Locate(address, 9, what);
    if (!at) return Error{at.error()};
    const uint32_t r = *at;
    PanelPictureItem item{image_.U8(r), image_.U8(r + 1), image_.U8(r + 3), image_.U8(r + 4), 0};
    // One byte per column per band of 8 rows. Example: 20 × 10 dots give 2 bands × 20 = 40 bytes,
    // read from the address in bytes 5–6.
    const uint32_t length = static_cast<uint32_t>((item.height + 7) / 8 * item.width);
    auto data = image_.Locate(image_.U16(r + 5), length, what);
    if (!data) return Error{data.error()};
    item.dataOffset = *data;
    return PanelItem{item};
  }

  Result<PanelItem> GraphRecord(uint16_t address, bool trend, const std::string& what) const {
    // A trend record is 24 bytes and a bar record 20.
    auto at = image_.Locate(address, trend ? 24 : 20, what);
    if (!at) return Error{at.error()};
    const uint32_t r = *at;
    PanelGraphItem item;
    item.trend = trend;
    item.x = image_.U8(r);
    item.y = image_.U8(r + 1);
    item.point = Point(r, false);
    item.signedValue = (image_.U8(r + 2) & 0x10) != 0;
    item.width = image_.U8(r + 9);
    item.height = image_.U8(r + 10);
    // Scales compare as the register's values do: signed or unsigned 32 bits.
    item.fullScale = Limit(r + 11, item.signedValue);
    item.zeroScale = Limit(r + 15, item.signedValue);
    item.direction = image_.U8(r + 19);
    if (trend) {
      // For a trend, byte 19 is its point count; it also lands in `direction`, which is drawn only
      // for bars.
      item.points = image_.U8(r + 19);
      item.interval = image_.U16(r + 20);
    }
    return PanelItem{item};
  }

  Result<PanelItem> DynamicRecord(uint16_t address, const std::string& what) const {
    auto at = image_.Locate(address, 12, what);
    if (!at) return Error{at.error()};
    const uint32_t r = *at;
    // The row count is in byte 10. Each row is 4 bytes: a 16-bit value, then the address of a text
    // whose byte 1 is its length and whose glyphs start at byte 2.
    const uint8_t rows = image_.U8(r + 10);
    if (auto all = image_.Locate(address, 12 + 4u * rows, what); !all) return Error{all.error()};
    PanelDynamicItem item;
    item.look = Look(r);
    item.point = Point(r, false);
    const uint8_t attributes = image_.U8(r + 2);
    item.settable = (attributes & 0x08) != 0;
    item.signedValue = (attributes & 0x10) != 0;
    item.bytes = image_.U8(r + 7);
    item.cells = image_.U8(r + 11);
    for (uint32_t k = 0; k < rows; ++k) {
      const uint32_t row = r + 12 + 4 * k;
      const uint16_t entryAddress = image_.U16(row + 2);
      auto entry = image_.Locate(entryAddress, 2, what);
      if (!entry) return Error{entry.error()};
      const uint8_t length = image_.U8(*entry + 1);
      if (auto whole = image_.Locate(entryAddress, 2u + length, what); !whole) return Error{whole.error()};
      auto text = Text(*entry + 2, length, what);
      if (!text) return Error{text.error()};
      item.rows.push_back({image_.U16(row), std::move(*text)});
    }
    return PanelItem{item};
  }

  ImageReader image_;
  GlyphAreas glyphs_;
};

PanelSettings Settings(const ImageReader& header) {
  PanelSettings s;
  const uint16_t bcd = header.U16(kPasswordAt);
  // BCD to decimal: 0x1234 gives 1234.
  s.password = (bcd >> 12 & 0xF) * 1000 + (bcd >> 8 & 0xF) * 100 + (bcd >> 4 & 0xF) * 10 + (bcd & 0xF);
  s.saverMinutes = header.U8(kSaverMinutesAt);
  s.saverScreen = header.U16(kSaverScreenAt);
  s.control = {header.U8(kControlStationAt), header.U8(kControlAreaAt), header.U16(kControlRegisterAt), 0, false, 0};
  s.statusStride = header.U8(kStatusStrideAt);
  const uint8_t status = header.U8(kStatusControlAt);
  s.autoScreen = (status & 1) != 0;
  s.reportScreen = (status & 2) != 0;
  return s;
}

}  // namespace

// Checks the size and the mark, reads the header, bounds the screen table and the glyph areas,
// then decodes every screen and the alarm list. The first failure aborts the whole read.
Result<PanelImage> ReadPanelImage(std::vector<uint8_t> bytes) {
  if (bytes.size() < kHeaderSize) return Error{msg::PanelImageTooShort(bytes.size())};
  // Either of two two-byte marks is accepted; anything else is refused before any other field is
  // read.
  const bool compiled = bytes[0] == 0xFF && bytes[1] == 0xFF;
  const bool downloaded = bytes[0] == 0x5A && bytes[1] == 0xA5;
  if (!compiled && !downloaded) return Error{msg::kPanelImageNoMark.str()};

  PanelImage image;
  // The reader and decoder point at image.bytes after the move, so they see the same bytes that
  // are returned.
  image.bytes = std::move(bytes);
  const ImageReader reader(image.bytes);
  const uint16_t screenTable = reader.U16(kScreenTableAt);
  const uint16_t asciiGlyphs = reader.U16(kAsciiGlyphsAt);
  const int screenCount = reader.U16(kScreenCountAt);
  image.protocol = reader.U8(kProtocolAt);
  image.initialScreen = reader.U16(kInitialScreenAt);
  image.hasAlarmList = reader.U8(kHasAlarmListAt) != 0;
  image.settings = Settings(reader);

  // The glyphs lie between the header and the screen table.
  const std::string tableName = msg::kPanelImageScreenTable.str();
  auto table = reader.Locate(screenTable, kScreenEntry * static_cast<uint32_t>(screenCount), tableName);
  if (!table) return Error{table.error()};
  // The table must not overlap the header, since the glyph areas lie between the two.
  if (*table < kHeaderSize) return Error{msg::PanelImageAddress(tableName, screenTable)};
  // Located with length 0, so the ASCII glyphs may start exactly at the image's end.
  auto ascii = reader.Locate(asciiGlyphs, 0, msg::kPanelImageGlyphs.str());
  if (!ascii) return Error{ascii.error()};
  if (*ascii < kHeaderSize || *ascii > *table) return Error{msg::PanelImageAddress(msg::kPanelImageGlyphs.str(), asciiGlyphs)};
  // Example: ASCII glyphs at offset 0x430 and the table at 0xC30 give a 1024-byte wide area (32
  // glyphs) and a 2048-byte narrow area (128 glyphs).
  const GlyphAreas glyphs{kHeaderSize, *ascii, *ascii, *table};
  const Decoder decoder(image.bytes, glyphs);

  for (int s = 0; s < screenCount; ++s) {
    // Entry layout: number at bytes 0–1, component count at byte 2, up screen at 3–4, down screen
    // at 5–6, directory address at 7–8.
    const uint32_t entry = *table + kScreenEntry * static_cast<uint32_t>(s);
    PanelScreen screen;
    screen.number = reader.U16(entry);
    const uint8_t count = reader.U8(entry + 2);
    screen.up = reader.U16(entry + 3);
    screen.down = reader.U16(entry + 5);
    const uint16_t directory = reader.U16(entry + 7);
    auto at = reader.Locate(directory, kDirectoryEntry * count, msg::PanelImageScreen(screen.number));
    if (!at) return Error{at.error()};
    for (uint32_t c = 0; c < count; ++c) {
      const uint32_t d = *at + kDirectoryEntry * c;
      // Components are numbered from 1 in error messages.
      auto item = decoder.Record(reader.U8(d), reader.U16(d + 1), msg::PanelImageComponent(screen.number, c + 1));
      if (!item) return Error{item.error()};
      screen.items.push_back(std::move(*item));
    }
    image.screens.push_back(std::move(screen));
  }

  if (image.hasAlarmList) {
    // The list's address is header bytes 4–5, and the header's protocol decides how alarm points
    // are decoded.
    auto alarms = decoder.AlarmList(reader.U16(kAlarmListAt), reader.U8(kProtocolAt));
    if (!alarms) return Error{alarms.error()};
    image.alarms = std::move(*alarms);
  }
  return image;
}

}  // namespace pv570
