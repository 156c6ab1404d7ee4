// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/image/ImageMap.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "core/components/ComponentKind.h"
#include "core/components/ComponentMessages.h"
#include "core/datafiles/Glyphs.h"
#include "core/image/ImageLayout.h"
#include "core/image/ImageMapMessages.h"

namespace pv570 {
namespace {

// At least four hex digits after "0x"; larger values get more digits.
std::string Hex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%04x", static_cast<unsigned>(value));
  return text;
}

// Bounds-checked reads by panel address.
class ImageBytes {
 public:
  // Holds a span only, so the image's bytes must outlive this object.
  explicit ImageBytes(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t size() const { return bytes_.size(); }
  // Image offset of an address, when the address lies in the image's space.
  static std::optional<size_t> Offset(uint32_t address) {
    // Addresses below 0x8000 have no offset, so every read of them fails Holds.
    if (address < kImageBaseAddress) return std::nullopt;
    return address - kImageBaseAddress;
  }
  // True when `size` bytes from `address` lie inside the image.
  bool Holds(uint32_t address, size_t size) const {
    const auto offset = Offset(address);
    // Compares size with the bytes left after offset rather than adding the two, so a huge size
    // cannot wrap; an empty range ending exactly at the image end holds.
    return offset && *offset <= bytes_.size() && size <= bytes_.size() - *offset;
  }
  // Reads outside the image give 0 rather than failing; the alarm-list check counts on that.
  uint8_t U8(uint32_t address) const { return Holds(address, 1) ? bytes_[*Offset(address)] : 0; }
  uint16_t U16(uint32_t address) const {
    // High byte first; address + 1 is computed in 32 bits, so 0xFFFF does not wrap to 0.
    return static_cast<uint16_t>(U8(address) << 8 | U8(address + 1));
  }
  // Header fields by image offset (the header is known to be there).
  uint8_t At(size_t offset) const { return bytes_[offset]; }
  uint16_t At16(size_t offset) const { return static_cast<uint16_t>(bytes_[offset] << 8 | bytes_[offset + 1]); }
  uint32_t EndAddress() const { return kImageBaseAddress + static_cast<uint32_t>(bytes_.size()); }

 private:
  std::span<const uint8_t> bytes_;
};

// Reads every header field at its offset from ImageLayout.h, within the first 48 bytes.
ImageHeaderFields ReadHeader(const ImageBytes& b) {
  namespace at = image_header;
  ImageHeaderFields h;
  h.mark = {b.At(at::kMark), b.At(at::kMark + 1)};
  h.screenTableAddress = b.At16(at::kScreenTable);
  h.alarmListAddress = b.At16(at::kAlarmList);
  h.dataAddress = b.At16(at::kDataStart);
  h.asciiGlyphAddress = b.At16(at::kAsciiGlyphs);
  h.plcStation = b.At(at::kPlcStation);
  h.protocol = b.At(at::kProtocol);
  h.driverVersion = b.At(at::kDriverVersion);
  h.fileVersion = b.At(at::kFileVersion);
  h.screenCount = b.At16(at::kScreenCount);
  h.initialScreen = b.At16(at::kInitialScreen);
  h.saverScreen = b.At16(at::kSaverScreen);
  h.saverMinutes = b.At(at::kSaverMinutes);
  h.controlStation = b.At(at::kControlStation);
  h.controlType = b.At(at::kControlType);
  h.controlRegister = b.At16(at::kControlRegister);
  h.statusStride = b.At(at::kStatusStride);
  h.statusControl = b.At(at::kStatusControl);
  h.baudCode = b.At(at::kBaudCode);
  h.dataBits = b.At(at::kDataBits);
  h.stopBits = b.At(at::kStopBits);
  h.parity = b.At(at::kParity);
  h.alarmFlag = b.At(at::kAlarmFlag);
  h.passwordFlag = b.At(at::kPasswordFlag);
  h.passwordBcd = {b.At(at::kPassword), b.At(at::kPassword + 1)};
  h.linkType = b.At(at::kLinkType);
  h.timeout = b.At16(at::kTimeout);
  return h;
}

// A record's length as the panel reads it: fixed per kind, or given by
// the record's own bytes. 0 for an unknown kind.
size_t RecordSize(const ImageBytes& b, uint8_t kind, uint16_t address) {
  // Text is 4 plus its length byte at +3 (length 10 gives 14); Register is 11, 19 with limits (bit
  // 0x80), 27 with engineering bit 0x04 as well; FunctionKey is 18 when byte +15 is 4; DynamicText
  // is 12 plus 4 per entry counted at +10 (3 gives 24).
  switch (static_cast<ComponentKind>(kind)) {
    case ComponentKind::Text: return 4 + size_t{b.U8(address + 3u)};
    case ComponentKind::Register: {
      const uint8_t attributes = b.U8(address + 2u);
      const bool limits = attributes & 0x80, engineering = attributes & 0x04;
      return 11 + (limits ? (engineering ? 16 : 8) : 0);
    }
    case ComponentKind::Light: return 12;
    case ComponentKind::FunctionKey: return b.U8(address + 15u) == 4 ? 18 : 17;
    case ComponentKind::Picture: return 9;
    case ComponentKind::Bar: return 20;
    case ComponentKind::Trend: return 24;
    case ComponentKind::DynamicText: return 12 + 4 * size_t{b.U8(address + 10u)};
  }
  return 0;
}

// The layout's sizes in the width of the decoder's address arithmetic.
constexpr uint32_t kWide = kWideGlyphSize;
constexpr uint32_t kScreenEntry = kScreenEntrySize;
constexpr uint32_t kDirectoryEntry = kDirectoryEntrySize;

class Decoder {
 public:
  // Enough to show what is wrong; a garbage file would give one per entry.
  static constexpr size_t kMaxProblems = 100;

  // Meant for one Run: the notes gathered while reading screens feed the regions.
  explicit Decoder(std::span<const uint8_t> image) : b_(image) {}

  // Header problems are only reported, never fatal; screens must be read before regions, because
  // AddRegions sizes the glyph, picture and record regions from what NoteRecord saw.
  ImageMap Run() {
    map_.size = b_.size();
    map_.header = ReadHeader(b_);
    const ImageHeaderFields& h = map_.header;
    if (h.mark != kImageCompiledMark && h.mark != kImageCompleteMark) {
      Problem(msg::kImageMarkMissing.str());
    }
    if (h.dataAddress != kImageDataAddress) Problem(msg::kImageDataAddressWrong.str());
    if (b_.size() >= kImageCapacity) Problem(msg::ImageTooLong(b_.size()));
    ReadScreens();
    AddRegions();
    return std::move(map_);
  }

 private:
  // Keeps the first kMaxProblems messages and only counts the rest in problemsLeftOut.
  void Problem(std::string text) {
    if (map_.problems.size() < kMaxProblems) {
      map_.problems.push_back(std::move(text));
    } else {
      ++map_.problemsLeftOut;
    }
  }

  void ReadScreens() {
    const ImageHeaderFields& h = map_.header;
    // The header count may be up to 65535; the first entry outside the image stops the loop, and
    // the screens after it are left out.
    for (uint32_t i = 0; i < h.screenCount; ++i) {
      const uint32_t entry = h.screenTableAddress + kScreenEntry * i;
      if (!b_.Holds(entry, kScreenEntrySize)) {
        Problem(msg::ScreenTableCut(i, h.screenCount));
        return;
      }
      ImageScreen screen;
      // Entry layout: number (2), component count (1), up (2), down (2), directory address (2), 9
      // bytes in all.
      screen.number = b_.U16(entry);
      screen.componentCount = b_.U8(entry + 2);
      screen.upScreen = b_.U16(entry + 3);
      screen.downScreen = b_.U16(entry + 5);
      screen.directoryAddress = b_.U16(entry + 7);
      ReadDirectory(screen);
      map_.screens.push_back(std::move(screen));
    }
  }

  void ReadDirectory(ImageScreen& screen) {
    for (uint32_t j = 0; j < screen.componentCount; ++j) {
      const uint32_t entry = screen.directoryAddress + kDirectoryEntry * j;
      if (!b_.Holds(entry, kDirectoryEntrySize)) {
        Problem(msg::DirectoryCut(screen.number));
        return;
      }
      ImageDirectoryEntry e;
      e.kind = b_.U8(entry);
      e.recordAddress = b_.U16(entry + 1);
      e.recordSize = RecordSize(b_, e.kind, e.recordAddress);
      // An unknown kind or a record outside the image still gets its entry, with size 0, but is
      // not noted for the regions.
      if (e.recordSize == 0) {
        Problem(msg::RecordKindUnknown(ImageKindName(e.kind), Hex(e.recordAddress), screen.number));
      } else if (!b_.Holds(e.recordAddress, e.recordSize)) {
        Problem(msg::RecordOutside(ImageKindName(e.kind), Hex(e.recordAddress), screen.number));
        e.recordSize = 0;
      } else {
        NoteRecord(e);
      }
      screen.entries.push_back(e);
    }
  }

  // What the records tell of the regions in front of them: lights need the
  // lamp glyphs, keys name their key-symbol glyphs, pictures their data.
  void NoteRecord(const ImageDirectoryEntry& e) {
    const uint32_t a = e.recordAddress;
    // Keeps the furthest record end, which bounds the records region.
    recordsEnd_ = std::max(recordsEnd_, a + static_cast<uint32_t>(e.recordSize));
    switch (static_cast<ComponentKind>(e.kind)) {
      case ComponentKind::Light:
        lamps_ = true;
        break;
      case ComponentKind::FunctionKey: {
        // Byte +15 halved is the number of key-symbol codes, capped by the bytes after +16: 4
        // gives 2 codes in an 18-byte record, 2 gives 1 in 17 bytes.
        const size_t images = std::min<size_t>(b_.U8(a + 15) / 2, e.recordSize - 16);
        for (size_t k = 0; k < images; ++k) highestKeyCode_ = std::max<int>(highestKeyCode_, b_.U8(a + 16 + uint32_t(k)));
        break;
      }
      case ComponentKind::Picture:
        // The lowest picture data address marks where the ASCII glyphs end.
        pictureStart_ = std::min<uint32_t>(pictureStart_, b_.U16(a + 5));
        break;
      default:
        break;
    }
  }

  // Adds a region from `start` to `end` (panel addresses); a region that
  // runs backwards or past the image is reported and left out.
  // Returns the region added, or nullptr.
  ImageRegion* Region(const std::string& name, uint32_t start, uint32_t end, size_t unit) {
    // Backwards or outside: reported and dropped. Empty: dropped silently, with nullptr, so no
    // count is set. Not a whole number of units: reported but still added. A unit of 0 means no
    // count.
    if (end < start || !b_.Holds(start, end - start)) {
      Problem(msg::RegionOutside(name, Hex(start), Hex(end)));
      return nullptr;
    }
    if (end == start) return nullptr;
    if (unit > 1 && (end - start) % unit != 0) {
      Problem(msg::RegionNotWhole(name, unit));
    }
    map_.regions.push_back({name, static_cast<uint16_t>(start), end - start, unit ? (end - start) / unit : 0});
    return &map_.regions.back();
  }

  void AddRegions() {
    const ImageHeaderFields& h = map_.header;
    Region(msg::kRegionHeader.str(), kImageBaseAddress, kImageDataAddress, 0);

    // Wide glyphs: lamps (when a light needs them), the key symbols the keys
    // name, and the Chinese glyphs after them.
    const uint32_t wideEnd = std::max<uint32_t>(h.asciiGlyphAddress, kImageDataAddress);
    const uint32_t wideCount = (wideEnd - kImageDataAddress) / kWide;
    const uint32_t lampCount = lamps_ ? std::min<uint32_t>(kLampCodeCount, wideCount) : 0;
    // Key codes follow the lamp codes: with lamps and highest code 5, 6 - 4 = 2 key glyphs; with
    // no key (-1) and lamps, -3, so 0.
    const int keyCodes = highestKeyCode_ + 1 - static_cast<int>(lampCount);
    const uint32_t keyCount = std::min<uint32_t>(keyCodes > 0 ? static_cast<uint32_t>(keyCodes) : 0,
                                                 wideCount - lampCount);
    uint32_t at = kImageDataAddress;
    Region(msg::kRegionLampGlyphs.str(), at, at + lampCount * kWide, kWide);
    at += lampCount * kWide;
    Region(msg::kRegionKeyGlyphs.str(), at, at + keyCount * kWide, kWide);
    at += keyCount * kWide;
    // Chinese glyphs take whatever wide space is left; an ASCII address before this point is
    // reported as backwards.
    Region(msg::kRegionChineseGlyphs.str(), at, h.asciiGlyphAddress, kWide);

    // ASCII glyphs up to the first picture's data, the picture data up to
    // the screen table.
    const uint32_t pictures = std::clamp<uint32_t>(pictureStart_, h.asciiGlyphAddress,
                                                   std::max(h.asciiGlyphAddress, h.screenTableAddress));
    Region(msg::kRegionAsciiGlyphs.str(), h.asciiGlyphAddress, pictures, kNarrowGlyphSize);
    Region(msg::kRegionPictures.str(), pictures, h.screenTableAddress, 0);

    // The directory follows the screen table directly, 9 bytes per counted screen.
    const uint32_t directory = h.screenTableAddress + uint32_t{h.screenCount} * kScreenEntry;
    Region(msg::kRegionScreenTable.str(), h.screenTableAddress, directory, kScreenEntrySize);
    uint32_t entries = 0;
    // Counts only the screens actually read, so a cut table shortens the directory.
    for (const ImageScreen& s : map_.screens) entries += s.componentCount;
    const uint32_t records = directory + entries * kDirectoryEntry;
    Region(msg::kRegionDirectory.str(), directory, records, kDirectoryEntrySize);
    // At least the directory's end, so an image without readable records gives an empty region
    // rather than a backwards one.
    const uint32_t recordsEnd = std::max(recordsEnd_, records);
    if (ImageRegion* r = Region(msg::kRegionRecords.str(), records, recordsEnd, 0)) r->count = entries;
    // Dynamic texts fill the gap up to the alarm list; without a list, that address must equal the
    // image end.
    Region(msg::kRegionDynamicText.str(), recordsEnd, h.alarmListAddress, 0);

    if (h.alarmFlag) {
      if (ImageRegion* r = Region(msg::kRegionAlarmList.str(), h.alarmListAddress, b_.EndAddress(), 0)) {
        // The list's first byte is its text count.
        r->count = b_.U8(h.alarmListAddress);
      }
      CheckAlarmList(h.alarmListAddress);
    } else if (h.alarmListAddress != b_.EndAddress()) {
      Problem(msg::ImageEndsElsewhere(Hex(h.alarmListAddress)));
    }
  }

  // The alarm list is the image's last region: its text records, as its
  // header addresses them, must end where the image ends.
  void CheckAlarmList(uint32_t start) {
    // Head 10 bytes, then 3-byte entries holding a record address at +1; each text record is 18
    // bytes plus its length byte: 2 texts put the entries' end at start + 16, and a text of length
    // 5 ends at record + 23.
    constexpr uint32_t kHeadSize = 10, kEntrySize = 3, kTextHeadSize = 18;
    // Bytes outside the image read as 0, so a list cut short ends past it.
    const uint32_t texts = b_.U8(start);
    uint32_t end = start + kHeadSize + kEntrySize * texts;
    for (uint32_t j = 0; j < texts; ++j) {
      const uint32_t entry = start + kHeadSize + kEntrySize * j;
      // An entry cut by the image end stops the scan; the entries' computed end then already lies
      // past the image.
      if (!b_.Holds(entry, kEntrySize)) break;
      const uint32_t record = b_.U16(entry + 1);
      end = std::max(end, record + kTextHeadSize + b_.U8(record));
    }
    if (end != b_.EndAddress()) {
      Problem(msg::AlarmTextsEndElsewhere(Hex(end), Hex(b_.EndAddress())));
    }
  }

  ImageBytes b_;
  ImageMap map_;
  bool lamps_ = false;
  // -1 while no function key names a code.
  int highestKeyCode_ = -1;
  // Above any 32-bit address until a picture is seen.
  uint32_t pictureStart_ = 0xFFFFFFFF;
  uint32_t recordsEnd_ = 0;
};

}  // namespace

// Codes from Text to DynamicText get the component label; every other code gets the unknown-kind
// text.
std::string ImageKindName(uint8_t kind) {
  if (kind >= static_cast<uint8_t>(ComponentKind::Text) && kind <= static_cast<uint8_t>(ComponentKind::DynamicText)) {
    return msg::ComponentKindLabel(kind);
  }
  return msg::UnknownKind(kind);
}

// Header-level checks only, in order: length, capacity, mark, data address; returns the first
// failure, or nullopt.
std::optional<std::string> NotAnImageReason(std::span<const uint8_t> bytes) {
  if (bytes.size() < kImageHeaderSize) return msg::ImageShorterThanHeader(bytes.size());
  if (bytes.size() >= kImageCapacity) return msg::ImageTooLong(bytes.size());
  const ImageHeaderFields h = ReadHeader(ImageBytes(bytes));
  if (h.mark != kImageCompiledMark && h.mark != kImageCompleteMark) return std::string(msg::kImageMarkMissing);
  if (h.dataAddress != kImageDataAddress) return std::string(msg::kImageDataAddressWrong);
  return std::nullopt;
}

// Only an input shorter than the header is refused; anything longer decodes, its faults listed as
// problems in the map.
Result<ImageMap> DecodeImage(std::span<const uint8_t> image) {
  if (image.size() < kImageHeaderSize) {
    return Error{"the image is " + std::to_string(image.size()) + " bytes long, shorter than its " +
                 std::to_string(kImageHeaderSize) + "-byte header"};
  }
  return Decoder(image).Run();
}

}  // namespace pv570
