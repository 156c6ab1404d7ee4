// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and writing the JSON form of a project, field by field.
//
// People edit this form by hand, so the reader trusts nothing: every value is
// checked against the type, the range of its width and the shape of the field
// that will hold it, and a key that no field reads is refused rather than
// dropped. The first fault is kept as a message naming the field by its path
// ("screens[2].components[0].x"); every read after it does nothing, so a
// reader can go on with its list of fields and look at the outcome once.
// Nothing here throws.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Result.h"
#include "core/archive/JsonForward.h"

namespace pv570 {

// Parses a JSON text. A fault is named by its line and column counted from
// 1: a syntax error where the parser stopped, a number too large for any
// field at its first character.
Result<Json> ParseJsonText(const std::string& text);

// A GBK text as JSON: a UTF-8 string, or {"gbk": "<hex>"} for bytes that are
// not valid GBK, so that every file converts to JSON and back unchanged.
Json TextToJson(const std::string& gbk);

// Bytes as a hex string ("0a1b...").
std::string HexEncode(const std::vector<uint8_t>& bytes);

// The outcome of one read: nothing yet, or the first fault.
class JsonIn {
 public:
  bool ok() const { return !error_.has_value(); }
  // Keeps the first fault only: later ones are mostly its consequences.
  void Fail(std::string message) {
    if (!error_) error_ = std::move(message);
  }
  Status status() const { return error_ ? Status(Error{*error_}) : Status(); }

 private:
  std::optional<std::string> error_;
};

// The path of a member ("screens[2]" + "x" = "screens[2].x") and of a list
// element ("texts" + 3 = "texts[3]").
std::string JsonMemberPath(const std::string& path, const std::string& key);
std::string JsonElementPath(const std::string& path, size_t index);

// Single values at a path. Each returns false (and records the fault) when
// the value does not fit; `out` is then unchanged.
bool ReadJsonInteger(JsonIn& in, const Json& v, const std::string& path, long long min, long long max,
                     long long& out);
template <typename T>
bool ReadJsonInt(JsonIn& in, const Json& v, const std::string& path, T& out) {
  static_assert(std::is_integral_v<T> && sizeof(T) <= 4);
  long long value = 0;
  if (!ReadJsonInteger(in, v, path, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), value)) {
    return false;
  }
  out = static_cast<T>(value);
  return true;
}
// A text: a UTF-8 string whose every character has a GBK form, or the
// {"gbk": "<hex>"} form of raw bytes.
bool ReadJsonText(JsonIn& in, const Json& v, const std::string& path, std::string& out);
// An even number of hex digits.
bool ReadJsonHex(JsonIn& in, const Json& v, const std::string& path, std::vector<uint8_t>& out);

// One JSON object being read. The caller names the fields it takes; Finish()
// refuses the keys nobody took.
class JsonObjectIn {
 public:
  // A value that is not an object is a fault at `path`; the reader then
  // takes nothing.
  JsonObjectIn(JsonIn& state, const Json& value, std::string path);

  JsonIn& State() { return state_; }
  bool ok() const { return state_.ok(); }
  const std::string& Path() const { return path_; }
  std::string PathOf(const std::string& key) const { return JsonMemberPath(path_, key); }
  void Fail(std::string message) { state_.Fail(std::move(message)); }

  // The value of `key`, marked as taken; nullptr when it is absent or the
  // read has already failed.
  const Json* Take(const char* key);
  // As Take, but a missing key is a fault.
  const Json* Require(const char* key);
  bool Has(const char* key) const { return object_ != nullptr && object_->contains(key); }

  // Fields that keep their value when absent.
  template <typename T>
  void Int(const char* key, T& out) {
    if (const Json* v = Take(key)) ReadJsonInt(state_, *v, PathOf(key), out);
  }
  // A 32-bit value written unsigned (0 .. 4294967295) when `asUnsigned`,
  // signed otherwise: the limits of a register follow its sign.
  void Int32As(const char* key, int32_t& out, bool asUnsigned);
  void Text(const char* key, std::string& out);
  void TextList(const char* key, std::vector<std::string>& out);
  void Int32List(const char* key, std::vector<int32_t>& out);

  // Every key not taken is a fault naming it.
  void Finish();

 private:
  // A list at `key`, or nullptr (absent, not a list: a fault, or failed).
  const Json* TakeList(const char* key);

  JsonIn& state_;
  const Json* object_ = nullptr;
  std::string path_;
  std::vector<std::string> taken_;
};

}  // namespace pv570
