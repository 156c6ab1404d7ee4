// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One description of a component's stored fields, from which its file record
// (every version), its JSON form and the range checks of both follow.
//
// A class lists its fields once, in file order, in a static template that
// takes the component (const or not) and a describer:
//
//   template <class Self, class D>
//   static void DescribeFields(Self& self, D& d) {
//     CBase::DescribeFields(self, d);           // kind, x, y
//     d.Field("doubleSize", self.doubleSize);  // u8: the width is the member's
//     d.Field("paramIndex", self.paramIndex, kFirstVersionWithParamFields);
//     d.Reserved(50);
//   }
//
// The name is the JSON key; the width of the member (uint8_t, uint16_t,
// int32_t) is the width in the file and the range a JSON value must fit;
// `since` is the first file version whose record holds the field (a record
// of an older file ends without it and the field keeps its value). Fields
// that are encoded in a way of their own plug in where they occur:
//
//   Limit      a 32-bit value written unsigned in JSON when `signedFlag` is 0
//   Text       an archive string; JSON text (UTF-8, or raw GBK bytes)
//   TextList   an archive string list; JSON list of texts
//   TextRows, ValueRows
//              the same lists as table rows: JSON leaves out trailing
//              empty rows
//   Special    the class's own encoding of a part (the picture's bitmap):
//              self.WriteSpecial(ArchiveWriter&), self.ReadSpecial(
//              ArchiveReader&), self.SpecialToJson(Json&) and
//              self.ReadSpecialJson(JsonObjectIn&)
//   Reserved   n zero bytes in the file, skipped when read; nothing in JSON
//   AfterRead  a step that readers run at that point (rows brought to one
//              length); writers skip it
//
// The describers below walk such a list: the file writer and reader, the
// JSON writer and reader, and the visitor of the texts.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"
#include "core/archive/JsonFields.h"

namespace pv570 {

namespace field_detail {
template <typename T>
constexpr bool kStoredWidth = std::is_same_v<T, uint8_t> || std::is_same_v<T, uint16_t> || std::is_same_v<T, int32_t>;

// A row list without its trailing empty entries.
template <typename T, typename Convert>
Json TrimmedRows(const std::vector<T>& list, const T& empty, Convert convert) {
  size_t used = list.size();
  while (used > 0 && list[used - 1] == empty) --used;
  Json out = Json::array();
  for (size_t i = 0; i < used; ++i) out.push_back(convert(list[i]));
  return out;
}
}  // namespace field_detail

class FileFieldWriter {
 public:
  explicit FileFieldWriter(ArchiveWriter& ar) : ar_(ar) {}

  template <typename T>
  void Field(const char* /*name*/, const T& v, int /*since*/ = 0) {
    static_assert(field_detail::kStoredWidth<T>);
    // Every record is written whole, in the newest version.
    if constexpr (std::is_same_v<T, uint8_t>) ar_.U8(v);
    else if constexpr (std::is_same_v<T, uint16_t>) ar_.U16(v);
    else ar_.I32(v);
  }
  void Limit(const char* name, const int32_t& v, const uint8_t& /*signedFlag*/) { Field(name, v); }
  void Text(const char* /*name*/, const std::string& v) { ar_.String(v); }
  void TextList(const char* /*name*/, const std::vector<std::string>& v) { ar_.StringList(v); }
  void TextRows(const char* name, const std::vector<std::string>& v) { TextList(name, v); }
  void ValueRows(const char* /*name*/, const std::vector<int32_t>& v) { ar_.ValueList(v); }
  template <typename Self>
  void Special(Self& self) {
    self.WriteSpecial(ar_);
  }
  void Reserved(size_t n) { ar_.Zeros(n); }
  template <typename Fn>
  void AfterRead(Fn&&) {}

 private:
  ArchiveWriter& ar_;
};

class FileFieldReader {
 public:
  explicit FileFieldReader(ArchiveReader& ar) : ar_(ar) {}

  template <typename T>
  void Field(const char* /*name*/, T& v, int since = 0) {
    static_assert(field_detail::kStoredWidth<T>);
    if (ar_.fileVersion < since) return;
    if constexpr (std::is_same_v<T, uint8_t>) v = ar_.U8();
    else if constexpr (std::is_same_v<T, uint16_t>) v = ar_.U16();
    else v = ar_.I32();
  }
  void Limit(const char* name, int32_t& v, const uint8_t& /*signedFlag*/) { Field(name, v); }
  void Text(const char* /*name*/, std::string& v) { v = ar_.String(); }
  void TextList(const char* /*name*/, std::vector<std::string>& v) { v = ar_.StringList(); }
  void TextRows(const char* name, std::vector<std::string>& v) { TextList(name, v); }
  void ValueRows(const char* /*name*/, std::vector<int32_t>& v) { v = ar_.ValueList(); }
  template <typename Self>
  void Special(Self& self) {
    self.ReadSpecial(ar_);
  }
  void Reserved(size_t n) { ar_.Skip(n); }
  template <typename Fn>
  void AfterRead(Fn&& fn) {
    fn();
  }

 private:
  ArchiveReader& ar_;
};

class JsonFieldWriter {
 public:
  explicit JsonFieldWriter(Json& j) : j_(j) {}

  template <typename T>
  void Field(const char* name, const T& v, int /*since*/ = 0) {
    static_assert(field_detail::kStoredWidth<T>);
    j_[name] = v;
  }
  // Unsigned for an unsigned value, so that a 32-bit full scale reads
  // 4294967295 rather than -1.
  void Limit(const char* name, const int32_t& v, const uint8_t& signedFlag) {
    if (signedFlag != 0) j_[name] = v;
    else j_[name] = static_cast<uint32_t>(v);
  }
  void Text(const char* name, const std::string& v) { j_[name] = TextToJson(v); }
  void TextList(const char* name, const std::vector<std::string>& v) {
    Json list = Json::array();
    for (const std::string& text : v) list.push_back(TextToJson(text));
    j_[name] = std::move(list);
  }
  // A hand-written project lists only the rows it uses; the reader pads the
  // rest back.
  void TextRows(const char* name, const std::vector<std::string>& v) {
    j_[name] = field_detail::TrimmedRows(v, std::string(), [](const std::string& s) { return TextToJson(s); });
  }
  void ValueRows(const char* name, const std::vector<int32_t>& v) {
    j_[name] = field_detail::TrimmedRows(v, 0, [](int32_t value) { return Json(value); });
  }
  template <typename Self>
  void Special(Self& self) {
    self.SpecialToJson(j_);
  }
  void Reserved(size_t) {}
  template <typename Fn>
  void AfterRead(Fn&&) {}

 private:
  Json& j_;
};

// Reads the fields present; absent ones keep their value. Faults are
// recorded in the object reader. Call Done() after the description: the
// range of a limit depends on a sign flag that may come after it.
class JsonFieldReader {
 public:
  explicit JsonFieldReader(JsonObjectIn& in) : in_(in) {}

  template <typename T>
  void Field(const char* name, T& v, int /*since*/ = 0) {
    static_assert(field_detail::kStoredWidth<T>);
    in_.Int(name, v);
  }
  void Limit(const char* name, int32_t& v, const uint8_t& signedFlag) { limits_.push_back({name, &v, &signedFlag}); }
  void Text(const char* name, std::string& v) { in_.Text(name, v); }
  void TextList(const char* name, std::vector<std::string>& v) { in_.TextList(name, v); }
  void TextRows(const char* name, std::vector<std::string>& v) { in_.TextList(name, v); }
  void ValueRows(const char* name, std::vector<int32_t>& v) { in_.Int32List(name, v); }
  template <typename Self>
  void Special(Self& self) {
    self.ReadSpecialJson(in_);
  }
  void Reserved(size_t) {}
  template <typename Fn>
  void AfterRead(Fn&& fn) {
    fn();
  }

  void Done() {
    for (const PendingLimit& limit : limits_) in_.Int32As(limit.name, *limit.value, *limit.signedFlag == 0);
    limits_.clear();
  }

 private:
  struct PendingLimit {
    const char* name;
    int32_t* value;
    const uint8_t* signedFlag;
  };
  JsonObjectIn& in_;
  std::vector<PendingLimit> limits_;
};

// Calls fn(name, text) for every text of the description, list entries one
// by one; skips everything else. For the limits readers hold texts to.
template <typename Fn>
class TextFieldVisitor {
 public:
  explicit TextFieldVisitor(Fn& fn) : fn_(fn) {}

  template <typename T>
  void Field(const char* /*name*/, const T& /*v*/, int /*since*/ = 0) {}
  void Limit(const char* /*name*/, const int32_t& /*v*/, const uint8_t& /*signedFlag*/) {}
  void Text(const char* name, const std::string& v) { fn_(name, v); }
  void TextList(const char* name, const std::vector<std::string>& v) {
    for (const std::string& text : v) fn_(name, text);
  }
  void TextRows(const char* name, const std::vector<std::string>& v) { TextList(name, v); }
  void ValueRows(const char* /*name*/, const std::vector<int32_t>& /*v*/) {}
  template <typename Self>
  void Special(Self& /*self*/) {}
  void Reserved(size_t) {}
  template <typename F>
  void AfterRead(F&&) {}

 private:
  Fn& fn_;
};

}  // namespace pv570
