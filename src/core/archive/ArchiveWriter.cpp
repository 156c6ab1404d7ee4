// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/archive/ArchiveWriter.h"

#include "core/archive/ArchiveTags.h"

namespace pv570 {

// Low byte first, so 0x1234 is written as 0x34 0x12.
void ArchiveWriter::U16(uint16_t v) {
  bytes_.push_back(static_cast<uint8_t>(v));
  bytes_.push_back(static_cast<uint8_t>(v >> 8));
}

void ArchiveWriter::U32(uint32_t v) {
  U16(static_cast<uint16_t>(v));
  U16(static_cast<uint16_t>(v >> 16));
}

void ArchiveWriter::Count(size_t n) {
  // 0xFFFF is itself the escape, so only counts up to 0xFFFE fit in a WORD. A count of 70000 is
  // written as FF FF 70 11 01 00.
  if (n < 0xFFFF) {
    U16(static_cast<uint16_t>(n));
  } else {
    U16(0xFFFF);
    U32(static_cast<uint32_t>(n));
  }
}

void ArchiveWriter::String(const std::string& s) {
  const size_t n = s.size();
  // The WORD values 0xFFFE and 0xFFFF mean the wide marker and the DWORD escape to the reader.
  // Lengths from 0xFFFE on therefore take the DWORD form. A 300-byte string starts FF 2C 01.
  if (n < 0xFF) {
    U8(static_cast<uint8_t>(n));
  } else if (n < 0xFFFE) {
    U8(0xFF);
    U16(static_cast<uint16_t>(n));
  } else {
    U8(0xFF);
    U16(0xFFFF);
    U32(static_cast<uint32_t>(n));
  }
  bytes_.insert(bytes_.end(), s.begin(), s.end());
}

void ArchiveWriter::StringList(const std::vector<std::string>& list) {
  Count(list.size());
  for (const auto& s : list) String(s);
}

void ArchiveWriter::ValueList(const std::vector<int32_t>& list) {
  Count(list.size());
  for (int32_t v : list) I32(v);
}

void ArchiveWriter::Index(uint32_t index, bool isClass) {
  // 0x7FFF is the big-form marker, and 0x8000 | 0x7FFF would read back as kNewClass. For that
  // reason, indexes from 0x7FFF on use the DWORD form.
  if (index < archive_tags::kBigObject) {
    U16(static_cast<uint16_t>(isClass ? (archive_tags::kClassFlag | index) : index));
  } else {
    U16(archive_tags::kBigObject);
    U32(isClass ? (archive_tags::kBigClassFlag | index) : index);
  }
}

void ArchiveWriter::ObjectTag(const std::string& className, uint16_t schema) {
  auto it = classIndex_.find(className);
  if (it != classIndex_.end()) {
    Index(it->second, /*isClass=*/true);
  } else {
    U16(archive_tags::kNewClass);
    U16(schema);
    U16(static_cast<uint16_t>(className.size()));
    bytes_.insert(bytes_.end(), className.begin(), className.end());
    // The class name takes this index, and the ++ below gives the object the next one, matching
    // the order in which ArchiveReader fills its table.
    classIndex_[className] = nextIndex_++;
  }
  ++nextIndex_;  // the object itself
}

}  // namespace pv570
