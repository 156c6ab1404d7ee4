// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes the byte format of the framework archive that project files have
// always used: little-endian integers, length-prefixed strings, counted lists
// and objects tagged by class name on first use and by class index after that.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace pv570 {

class ArchiveWriter {
 public:
  void U8(uint8_t v) { bytes_.push_back(v); }
  void U16(uint16_t v);
  void U32(uint32_t v);
  void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
  void Zeros(size_t n) { bytes_.insert(bytes_.end(), n, 0); }
  void Bytes(std::span<const uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }

  // Element count of a list: WORD below 0xFFFF, else 0xFFFF and a DWORD.
  void Count(size_t n);
  // String (GBK bytes): BYTE length below 255; else 0xFF and a WORD below
  // 0xFFFE; else 0xFF, 0xFFFF and a DWORD; then the bytes, no terminator.
  void String(const std::string& s);
  void StringList(const std::vector<std::string>& list);
  void ValueList(const std::vector<int32_t>& list);

  // Tag of a new object of the named class (schema 1 for every class of ours).
  // The first object of a class writes the class name; later ones refer to
  // the class by its index. Every object takes an index of its own.
  void ObjectTag(const std::string& className, uint16_t schema = 1);
  void NullObject() { U16(0); }

  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  void Index(uint32_t index, bool isClass);

  std::vector<uint8_t> bytes_;
  std::map<std::string, uint32_t> classIndex_;
  uint32_t nextIndex_ = 1;
};

}  // namespace pv570
