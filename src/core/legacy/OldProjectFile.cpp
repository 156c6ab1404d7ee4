// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/legacy/OldProjectFile.h"

#include <algorithm>
#include <string_view>

#include "core/files/FileMessages.h"
#include "core/legacy/ImportMessages.h"

namespace pv570 {

using namespace old_layout;

namespace {

// Compared with the first four bytes of the header, as its size excludes the terminating zero; a
// file shorter than the header fails before this comparison.
constexpr std::string_view kMagic = "\x03QRM";
// The screen count is a u16 in the header; the alarm count below is a single byte of the header,
// so there are at most 255 alarms.
constexpr size_t kScreenCountOffset = 76;
constexpr size_t kAlarmCountOffset = 29;
// The component count sits in the screen record, not the header: a u16 at offset 53 of each
// 57-byte screen record.
constexpr size_t kComponentCountOffset = 53;

// Length of the part of a component record that does not depend on its
// contents; pictures and dynamic texts add their bitmap or rows to it.
size_t FixedLength(OldKind kind) {
  switch (kind) {
    // The fixed part must cover every field read before the length is known, so the dynamic text's
    // 35 bytes include its row count at 27.
    case OldKind::Text: return 39;
    case OldKind::Register: return 51;
    case OldKind::Light: return 31;
    case OldKind::FunctionKey: return 41;
    case OldKind::Trend: return 56;
    case OldKind::Bar: return 52;
    // The picture's fixed part ends where its bitmap begins, so a bitmap of L = 318 bytes gives a
    // record of 26 + 318 = 344 bytes.
    case OldKind::Picture: return kPictureFileOffset;
    case OldKind::DynamicText: return 35;
  }
  // Unreached for kinds 1..8, and TakeComponent rejects every other kind before calling this.
  return 0;
}

// Walks the file front to back, handing out checked runs of bytes.
class Cursor {
 public:
  explicit Cursor(std::span<const uint8_t> file) : file_(file) {}

  // The next n bytes, without moving on.
  OldBytes Peek(uint64_t n, const char* what) const {
    // pos_ only grows by amounts checked here, so it never passes the end and this cannot wrap.
    const size_t left = file_.size() - pos_;
    // n is 64-bit, so a 32-bit picture length plus its fixed part is compared without overflowing.
    if (n > left) {
      throw OldFileError(std::string(what) + " at offset " + std::to_string(pos_) + " needs " + std::to_string(n) +
                         " bytes, the file has " + std::to_string(left) + " left");
    }
    return OldBytes(file_.subspan(pos_, static_cast<size_t>(n)), pos_);
  }
  OldBytes Take(uint64_t n, const char* what) {
    OldBytes run = Peek(n, what);
    pos_ += run.size();
    return run;
  }

 private:
  std::span<const uint8_t> file_;
  size_t pos_ = 0;
};

OldComponent TakeComponent(Cursor& cursor) {
  // Peeks only the 11 bytes up to the kind byte, so a record cut short before it still gets a
  // message naming its offset.
  const OldBytes head = cursor.Peek(kKindOffset + 1, "component record");
  const uint8_t kindByte = head.B(kKindOffset);
  if (kindByte < 1 || kindByte > 8) {
    throw OldFileError("component record at offset " + std::to_string(head.fileOffset()) + " has the unknown kind " +
                       std::to_string(kindByte));
  }
  const auto kind = static_cast<OldKind>(kindByte);
  // A second peek makes sure the whole fixed part is there before any length field in it is read;
  // the cursor still has not moved.
  const OldBytes fixed = cursor.Peek(FixedLength(kind), "component record");
  uint64_t length = fixed.size();
  if (kind == OldKind::Picture) {
    // The u32 is added in 64 bits, so even 0xFFFFFFFF cannot wrap; Take then refuses any length
    // past the end of the file.
    length += fixed.D(kPictureLengthOffset);
  } else if (kind == OldKind::DynamicText) {
    const uint8_t rows = fixed.B(kDynamicCountOffset);
    if (rows > kMaxDynamicRows) {
      throw OldFileError("dynamic text at offset " + std::to_string(fixed.fileOffset()) + " has " +
                         std::to_string(rows) + " rows, at most " + std::to_string(kMaxDynamicRows) +
                         " can be converted");
    }
    // Three rows, for example, give 35 + 3 * 25 = 110 bytes.
    length += uint64_t{rows} * kDynamicRowSize;
  }
  // The only step that advances the cursor, and it does so by the whole record at once.
  return OldComponent{kind, cursor.Take(length, "component record")};
}

}  // namespace

void OldBytes::Need(size_t at, size_t n) const {
  // Checking at first and then comparing n with what is left avoids the overflow that at + n could
  // cause.
  if (at > bytes_.size() || n > bytes_.size() - at) {
    throw OldFileError("field at offset " + std::to_string(fileOffset_ + at) + " lies outside its record");
  }
}

uint8_t OldBytes::B(size_t at) const {
  Need(at, 1);
  return bytes_[at];
}

uint16_t OldBytes::W(size_t at) const {
  Need(at, 2);
  // Little-endian: the bytes 0x34 0x12 give 0x1234.
  return static_cast<uint16_t>(bytes_[at] | (bytes_[at + 1] << 8));
}

uint32_t OldBytes::D(size_t at) const {
  Need(at, 4);
  // The four-byte check comes first, so the two word reads cannot fail halfway through.
  return static_cast<uint32_t>(W(at)) | (static_cast<uint32_t>(W(at + 2)) << 16);
}

std::span<const uint8_t> OldBytes::Span(size_t at, size_t n) const {
  Need(at, n);
  return bytes_.subspan(at, n);
}

std::string OldBytes::Text(size_t lengthAt, size_t textAt, size_t capacity) const {
  const uint8_t length = B(lengthAt);
  if (length > capacity) {
    throw OldFileError("text of " + std::to_string(length) + " bytes at offset " +
                       std::to_string(fileOffset_ + lengthAt) + " is longer than its slot of " +
                       std::to_string(capacity) + " bytes");
  }
  const auto text = Span(textAt, length);
  // The bytes are copied as they are, with no conversion of their encoding.
  return std::string(text.begin(), text.end());
}

Result<OldProject> ParseOldProject(std::span<const uint8_t> file) {
  try {
    Cursor cursor(file);
    OldProject project;
    project.header = cursor.Take(kHeaderSize, "header");
    const auto magic = project.header.Span(0, kMagic.size());
    if (!std::equal(magic.begin(), magic.end(), kMagic.begin())) {
      throw OldFileError("the file does not start with 3 and \"QRM\"");
    }

    const uint16_t screenCount = project.header.W(kScreenCountOffset);
    // Each screen record is followed at once by its component records, so a wrong length in any
    // record shifts every later read.
    for (uint32_t s = 0; s < screenCount; ++s) {
      OldScreen screen;
      screen.record = cursor.Take(kScreenRecordSize, "screen record");
      const uint16_t componentCount = screen.record.W(kComponentCountOffset);
      for (uint32_t c = 0; c < componentCount; ++c) screen.components.push_back(TakeComponent(cursor));
      project.screens.push_back(std::move(screen));
    }

    const uint8_t alarmCount = project.header.B(kAlarmCountOffset);
    // The alarm entries start right after the last component of the last screen.
    for (uint32_t a = 0; a < alarmCount; ++a) project.alarms.push_back(cursor.Take(kAlarmEntrySize, "alarm entry"));
    // Whatever follows the alarm entries was never read by anyone.
    return project;
  } catch (const OldFileError& e) {
    // Any failed check drops the partly built project and returns a single error with the reason.
    return Error{msg::WithReason(msg::kOldFileInvalid.str(), e.what())};
  }
}

}  // namespace pv570
