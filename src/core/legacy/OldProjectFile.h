// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The old project file (.qrm) of the earlier tool generation, as far as the
// import reads it. All multi-byte values are little-endian.
//
//   header      80 bytes: 3, "QRM", the settings at fixed offsets, the
//               number of screens (u16 at 76)
//   screens     one after another: a 57-byte screen record (number, a
//               description of at most 40 bytes, up and down screens, the
//               number of component records at 53), then its component
//               records, whose length depends on their kind (byte 10)
//   alarms      after the last screen: one 25-byte entry each (a length
//               byte and at most 24 text bytes), as many as the header says
//
// ParseOldProject checks the structure before anything is converted: every
// record must lie inside the file, with counts the file and the new project
// can hold and known component kinds. The field readers of OldBytes check
// the rest as it is read (a text must fit its slot). Any failed check
// refuses the file as a whole ("文件格式非法!"), so an import never writes a
// project made from a damaged file.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Result.h"

namespace pv570 {

// Kinds of old component records. Pictures, bars and trends are numbered
// differently from ComponentKind.
enum class OldKind : uint8_t {
  Text = 1,
  Register = 2,
  Light = 3,
  FunctionKey = 4,
  Trend = 5,
  Bar = 6,
  Picture = 7,
  DynamicText = 8,
};

namespace old_layout {
inline constexpr size_t kHeaderSize = 80;
inline constexpr size_t kScreenRecordSize = 57;
inline constexpr size_t kAlarmEntrySize = 25;
// Offset of the kind byte in every component record.
inline constexpr size_t kKindOffset = 10;
// A text slot: a length byte and room for 24 bytes (descriptions: 40).
inline constexpr size_t kTextCapacity = 24;
inline constexpr size_t kDescriptionCapacity = 40;
// A picture record holds a bitmap file image of L bytes (the u32 at 22)
// from offset 26: a 14-byte file header, the 48-byte information header
// with its two-colour table, then the rows.
inline constexpr size_t kPictureLengthOffset = 22;
inline constexpr size_t kPictureFileOffset = 26;
inline constexpr size_t kBitmapFileHeaderSize = 14;
// A dynamic text holds n rows (the byte at 27), 25 bytes each from 31.
inline constexpr size_t kDynamicCountOffset = 27;
inline constexpr size_t kDynamicRowsOffset = 31;
inline constexpr size_t kDynamicRowSize = 25;
// Rows a dynamic text of the new format holds.
inline constexpr size_t kMaxDynamicRows = 64;
}  // namespace old_layout

// Thrown by OldBytes when a read would leave its run. It never leaves the
// core: the parser and the converter catch it and return the error.
class OldFileError : public std::runtime_error {
 public:
  explicit OldFileError(const std::string& what) : std::runtime_error(what) {}
};

// A run of bytes of the old file, checked to lie inside it. Fields
// are read at offsets from its start; each read is checked once more and
// throws OldFileError if it would leave the run, so a mistake in a record
// length can never read outside the file.
class OldBytes {
 public:
  OldBytes() = default;
  OldBytes(std::span<const uint8_t> bytes, size_t fileOffset) : bytes_(bytes), fileOffset_(fileOffset) {}

  uint8_t B(size_t at) const;   // byte
  uint16_t W(size_t at) const;  // 16-bit value
  uint32_t D(size_t at) const;  // 32-bit value
  std::span<const uint8_t> Span(size_t at, size_t n) const;
  // A text slot: the length byte at `lengthAt`, the text from `textAt`; a
  // length beyond the slot's `capacity` is damage, not a longer text.
  std::string Text(size_t lengthAt, size_t textAt, size_t capacity) const;

  size_t size() const { return bytes_.size(); }
  // Where the run starts in the file, for messages.
  size_t fileOffset() const { return fileOffset_; }

 private:
  void Need(size_t at, size_t n) const;

  std::span<const uint8_t> bytes_;
  size_t fileOffset_ = 0;
};

struct OldComponent {
  OldKind kind = OldKind::Text;
  OldBytes record;
};

struct OldScreen {
  OldBytes record;  // the 57-byte screen record
  std::vector<OldComponent> components;  // in file order
};

struct OldProject {
  OldBytes header;  // the 80-byte header
  std::vector<OldScreen> screens;
  std::vector<OldBytes> alarms;  // 25-byte entries
};

// Splits an old file into its records and checks them (see above). The
// result refers to `file`, which must outlive it. Errors: "文件格式非法!"
// with what was wrong and where.
Result<OldProject> ParseOldProject(std::span<const uint8_t> file);

}  // namespace pv570
