// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/archive/ArchiveReader.h"

#include <string_view>

#include "core/archive/ArchiveTags.h"
#include "core/text/Gbk.h"

namespace pv570 {

// Every read passes through here before it touches data_. A short stream therefore becomes an
// ArchiveError that says what was wanted and at which offset, and nothing is read past the span.
void ArchiveReader::Need(size_t n, const char* what) {
  if (n > remaining()) {
    throw ArchiveError(std::string("unexpected end of file while reading ") + what + " at offset " +
                       std::to_string(pos_));
  }
}

uint8_t ArchiveReader::U8() {
  Need(1, "a byte");
  return data_[pos_++];
}

uint16_t ArchiveReader::U16() {
  Need(2, "a word");
  // Little-endian: the bytes 0x34 0x12 give 0x1234.
  uint16_t v = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
  pos_ += 2;
  return v;
}

uint32_t ArchiveReader::U32() {
  Need(4, "a double word");
  uint32_t v = static_cast<uint32_t>(data_[pos_]) | (static_cast<uint32_t>(data_[pos_ + 1]) << 8) |
               (static_cast<uint32_t>(data_[pos_ + 2]) << 16) |
               (static_cast<uint32_t>(data_[pos_ + 3]) << 24);
  pos_ += 4;
  return v;
}

void ArchiveReader::Skip(size_t n) {
  Need(n, "reserved bytes");
  pos_ += n;
}

std::vector<uint8_t> ArchiveReader::Bytes(size_t n) {
  Need(n, "a block of bytes");
  std::vector<uint8_t> out(data_.begin() + static_cast<std::ptrdiff_t>(pos_),
                           data_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
  pos_ += n;
  return out;
}

// A WORD below 0xFFFF is the count itself, and 0xFFFF says that a DWORD follows. The test divides
// instead of multiplying, so a huge count cannot wrap. With 10 bytes left and elements of at least
// 4 bytes, 10 / 4 = 2, so a count of 2 passes and a count of 3 throws.
size_t ArchiveReader::Count(size_t minElementSize) {
  const size_t at = pos_;
  size_t n = U16();
  if (n == 0xFFFF) n = U32();
  if (minElementSize > 0 && n > remaining() / minElementSize) {
    throw ArchiveError("list count " + std::to_string(n) + " at offset " + std::to_string(at) +
                       " is larger than the file can hold");
  }
  return n;
}

// The prefix is a BYTE below 0xFF. Otherwise a WORD follows, where 0xFFFE marks the wide form and
// starts the prefix over, and 0xFFFF says a DWORD follows. The flag behind the pointer lets the
// marker appear only once.
size_t ArchiveReader::StringLength(bool* wide) {
  size_t n = U8();
  if (n < 0xFF) return n;
  n = U16();
  if (n == 0xFFFE) {
    if (*wide) throw ArchiveError("repeated wide-string marker at offset " + std::to_string(pos_));
    *wide = true;
    return StringLength(wide);
  }
  if (n < 0xFFFF) return n;
  return U32();
}

std::string ArchiveReader::String() {
  const size_t at = pos_;
  bool wide = false;
  size_t chars = StringLength(&wide);
  size_t bytes = wide ? chars * 2 : chars;
  // The first test stops chars * 2 from wrapping before bytes is compared with what remains.
  if ((wide && chars > remaining() / 2) || bytes > remaining()) {
    throw ArchiveError("string length " + std::to_string(chars) + " at offset " + std::to_string(at) +
                       " runs past the end of the file");
  }
  std::string s(reinterpret_cast<const char*>(data_.data() + pos_), bytes);
  pos_ += bytes;
  // Wide strings are UTF-16LE and are converted with loss to GBK, so callers get GBK bytes in both
  // forms.
  return wide ? Utf16LeToGbkLossy(s) : s;
}

std::vector<std::string> ArchiveReader::StringList() {
  // Each string takes at least its one length byte, so 1 is the smallest element size.
  size_t n = Count(1);
  std::vector<std::string> list;
  list.reserve(n);
  for (size_t i = 0; i < n; ++i) list.push_back(String());
  return list;
}

std::vector<int32_t> ArchiveReader::ValueList() {
  // Each value is a 4-byte DWORD.
  size_t n = Count(4);
  std::vector<int32_t> list;
  list.reserve(n);
  for (size_t i = 0; i < n; ++i) list.push_back(I32());
  return list;
}

const std::string& ArchiveReader::ClassAt(uint32_t index) {
  // Index 0 stands for the null tag and never names a class. Indexes at or past the table's end
  // have not been defined yet.
  if (index == 0 || index >= indexed_.size()) {
    throw ArchiveError("reference to undefined class index " + std::to_string(index) + " at offset " +
                       std::to_string(pos_));
  }
  // Empty entries belong to objects. Only entries pushed for a new class hold a name.
  if (indexed_[index].empty()) {
    throw ArchiveError("index " + std::to_string(index) + " names an object, not a class, at offset " +
                       std::to_string(pos_));
  }
  return indexed_[index];
}

std::optional<std::string> ArchiveReader::ObjectTag() {
  using namespace archive_tags;
  const size_t at = pos_;
  uint16_t tag = U16();
  if (tag == kNull) return std::nullopt;

  std::string className;
  // A new class brings its schema, the name length and the name bytes without a terminator. The
  // name must be registered with exactly that schema.
  if (tag == kNewClass) {
    uint16_t schema = U16();
    uint16_t length = U16();
    if (length == 0 || length > kMaxClassName) {
      throw ArchiveError("class name of length " + std::to_string(length) + " at offset " +
                         std::to_string(at));
    }
    Need(length, "a class name");
    className.assign(reinterpret_cast<const char*>(data_.data() + pos_), length);
    pos_ += length;
    int expected = registry_.SchemaOf(className);
    if (expected < 0) throw ArchiveError("unknown class \"" + className + "\" at offset " + std::to_string(at));
    if (schema != expected) {
      throw ArchiveError("class \"" + className + "\" has schema " + std::to_string(schema) + ", expected " +
                         std::to_string(expected) + ", at offset " + std::to_string(at));
    }
    // The class takes the next index and its object takes the one after, as ArchiveWriter counts
    // them. For a first class, the class gets 1 and the object 2, so later objects of that class
    // carry the tag 0x8001.
    indexed_.push_back(className);
  } else {
    uint32_t index;
    bool isClass;
    // The big form is 0x7FFF followed by a DWORD whose top bit marks a class reference.
    if (tag == kBigObject) {
      uint32_t big = U32();
      isClass = (big & kBigClassFlag) != 0;
      index = big & ~kBigClassFlag;
    } else {
      isClass = (tag & kClassFlag) != 0;
      index = tag & static_cast<uint16_t>(~kClassFlag);
    }
    // Only class references may follow. An object index would place an object that was already
    // read a second time.
    if (!isClass) {
      throw ArchiveError("reference to an object already read (index " + std::to_string(index) +
                         ") at offset " + std::to_string(at));
    }
    className = ClassAt(index);
  }
  indexed_.emplace_back();  // the new object takes the next index
  return className;
}

}  // namespace pv570
