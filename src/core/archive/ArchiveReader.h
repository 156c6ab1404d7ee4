// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the archive byte format written by ArchiveWriter (and by every tool
// that has written project files before). Damaged input never hurts: every
// read checks the bytes left first, every count or length is checked against
// the bytes that remain before anything is allocated, and any fault throws
// ArchiveError, which the file readers turn into a Result.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/archive/ArchiveError.h"
#include "core/archive/ClassRegistry.h"

namespace pv570 {

class ArchiveReader {
 public:
  ArchiveReader(std::span<const uint8_t> data, const ClassRegistry& registry)
      : data_(data), registry_(registry) {}

  uint8_t U8();
  uint16_t U16();
  uint32_t U32();
  int32_t I32() { return static_cast<int32_t>(U32()); }
  void Skip(size_t n);
  std::vector<uint8_t> Bytes(size_t n);

  // Element count of a list whose elements take at least `minElementSize`
  // bytes each; a count the remaining bytes cannot hold is an error.
  size_t Count(size_t minElementSize);
  // String in GBK bytes; the wide form is converted to GBK.
  std::string String();
  std::vector<std::string> StringList();
  std::vector<int32_t> ValueList();

  // Reads an object tag and returns the class name of the new object, or
  // nullopt for the null object. A class the registry does not know, a
  // schema other than the registered one, a reference to an index not yet
  // defined, and a reference to an object already read (which would make one
  // object belong to two lists) are errors.
  std::optional<std::string> ObjectTag();

  size_t position() const { return pos_; }
  size_t remaining() const { return data_.size() - pos_; }
  bool AtEnd() const { return pos_ == data_.size(); }

  // The project file's format version, which decides what some records hold.
  int fileVersion = 13;

 private:
  void Need(size_t n, const char* what);
  size_t StringLength(bool* wide);
  const std::string& ClassAt(uint32_t index);

  std::span<const uint8_t> data_;
  size_t pos_ = 0;
  const ClassRegistry& registry_;
  // What each index names: a class name, or empty for an object.
  std::vector<std::string> indexed_{std::string()};  // index 0 is the null tag
};

}  // namespace pv570
