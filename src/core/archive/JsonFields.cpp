// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/archive/JsonFields.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "core/archive/JsonMessages.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

namespace pv570 {
namespace {

// Returns -1 for any character that is not a hex digit, and callers test for a negative result.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The line and column, counted from 1, of the byte at `offset`.
std::pair<size_t, size_t> LineAndColumn(const std::string& text, size_t offset) {
  size_t line = 1;
  size_t column = 1;
  for (size_t i = 0; i < std::min(offset, text.size()); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

// The document builder of the library, keeping the place of a fault: its
// own would throw an exception that, for a number too large, has lost it.
class PlacedDomParser : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  explicit PlacedDomParser(Json& j) : json_sax_dom_parser(j, /*allow_exceptions=*/false) {}

  // `position` is the count of bytes read: one past the byte at fault, or
  // the end of the number that overflowed.
  template <class Exception>
  bool parse_error(std::size_t position, const std::string& lastToken, const Exception& /*ex*/) {
    // For a number out of range, lastToken is the number's text, so subtracting its length points
    // at the number's first byte. For other faults, position counts bytes read, so one less is the
    // byte at fault.
    if constexpr (std::is_same_v<Exception, nlohmann::detail::out_of_range>) {
      numberTooLarge_ = true;
      offset_ = position >= lastToken.size() ? position - lastToken.size() : 0;
    } else {
      offset_ = position > 0 ? position - 1 : 0;
    }
    // Returning false ends the parse, and sax_parse then returns false to ParseJsonText.
    return false;
  }

  Error Fault(const std::string& text) const {
    const auto [line, column] = LineAndColumn(text, offset_);
    return Error{numberTooLarge_ ? msg::JsonNumberTooLarge(line, column) : msg::JsonSyntaxError(line, column)};
  }

 private:
  size_t offset_ = 0;
  bool numberTooLarge_ = false;
};

}  // namespace

Result<Json> ParseJsonText(const std::string& text) {
  Json j;
  PlacedDomParser parser(j);
  // With the builder reporting faults itself, the parser throws nothing.
  if (!Json::sax_parse(text, &parser)) return parser.Fault(text);
  return j;
}

Json TextToJson(const std::string& gbk) {
  // GBK text becomes a plain JSON string only when GBK to UTF-8 and back gives the same bytes.
  // Otherwise the bytes are kept as {"gbk": hex}, which ReadJsonText reads back.
  if (auto utf8 = GbkToUtf8(gbk)) {
    // Only when the round trip is exact; otherwise keep the raw bytes.
    auto back = Utf8ToGbk(*utf8);
    if (back && *back == gbk) return *utf8;
  }
  return Json{{"gbk", HexEncode(std::vector<uint8_t>(gbk.begin(), gbk.end()))}};
}

std::string HexEncode(const std::vector<uint8_t>& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    // High nibble first, so the byte 0xA3 becomes "a3".
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

std::string JsonMemberPath(const std::string& path, const std::string& key) {
  // At the top level the key stands alone: ("", "id") gives "id", and ("items", "id") gives
  // "items.id".
  return path.empty() ? key : path + "." + key;
}

std::string JsonElementPath(const std::string& path, size_t index) {
  // ("items", 2) gives "items[2]".
  return path + "[" + std::to_string(index) + "]";
}

bool ReadJsonInteger(JsonIn& in, const Json& v, const std::string& path, long long min, long long max,
                     long long& out) {
  // Once a fault is recorded, every reader here returns false without reading, so the first fault
  // stays the one reported.
  if (!in.ok()) return false;
  bool fits = false;
  long long value = 0;
  if (v.is_number_unsigned()) {
    // Compared as unsigned: a value past the signed 64-bit range must not
    // come back negative.
    const auto u = v.get<unsigned long long>();
    // A negative max admits no unsigned value. With max 2147483647, 3000000000 fails and is not
    // cast to a negative number.
    fits = max >= 0 && u <= static_cast<unsigned long long>(max);
    value = fits ? static_cast<long long>(u) : 0;
  } else if (v.is_number_integer()) {
    value = v.get<long long>();
    fits = value >= min && value <= max;
  } else if (v.is_number_float()) {
    // A whole number too large for 64 bits arrives as a float: that is a
    // range fault, not a type fault.
    const double d = v.get<double>();
    // NaN, infinity and fractions are type faults. A finite whole float leaves fits false and goes
    // on to the range fault below, quoted with its dumped text.
    if (!std::isfinite(d) || d != std::floor(d)) {
      in.Fail(msg::JsonFieldWrongType(path, msg::kJsonInteger));
      return false;
    }
  } else {
    in.Fail(msg::JsonFieldWrongType(path, msg::kJsonInteger));
    return false;
  }
  if (!fits) {
    in.Fail(msg::JsonFieldOutOfRange(path, v.dump(), min, max));
    return false;
  }
  out = value;
  return true;
}

bool ReadJsonHex(JsonIn& in, const Json& v, const std::string& path, std::vector<uint8_t>& out) {
  if (!in.ok()) return false;
  if (!v.is_string()) {
    in.Fail(msg::JsonFieldWrongType(path, msg::kJsonHex));
    return false;
  }
  const auto& hex = v.get_ref<const std::string&>();
  std::vector<uint8_t> bytes;
  bytes.reserve(hex.size() / 2);
  // Decoding stops at the first bad digit. The length test below then catches both a bad digit and
  // an odd length: "a3f" yields one byte against three characters.
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    const int high = HexDigit(hex[i]);
    const int low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) break;
    bytes.push_back(static_cast<uint8_t>(high * 16 + low));
  }
  if (bytes.size() * 2 != hex.size()) {
    in.Fail(msg::JsonFieldWrongType(path, msg::kJsonHex));
    return false;
  }
  out = std::move(bytes);
  return true;
}

bool ReadJsonText(JsonIn& in, const Json& v, const std::string& path, std::string& out) {
  if (!in.ok()) return false;
  if (v.is_object()) {
    // This is the object form written by TextToJson. Finish refuses any key other than "gbk", and
    // it can fail after the hex was read, hence the second in.ok() test.
    JsonObjectIn raw(in, v, path);
    std::vector<uint8_t> bytes;
    const Json* hex = raw.Require("gbk");
    const bool read = hex != nullptr && ReadJsonHex(in, *hex, raw.PathOf("gbk"), bytes);
    raw.Finish();
    if (!read || !in.ok()) return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
  }
  if (!v.is_string()) {
    in.Fail(msg::JsonFieldWrongType(path, msg::kJsonText));
    return false;
  }
  const auto& utf8 = v.get_ref<const std::string&>();
  if (auto gbk = Utf8ToGbk(utf8)) {
    out = std::move(*gbk);
    return true;
  }
  // Name the first character without a GBK form.
  for (size_t i = 0; i < utf8.size();) {
    const size_t length = Utf8CharLength(utf8, i);
    const std::string character = utf8.substr(i, length);
    if (!Utf8ToGbk(character)) {
      in.Fail(msg::JsonCharacterNotGbk(path, character));
      return false;
    }
    i += length;
  }
  in.Fail(msg::JsonFieldWrongType(path, msg::kJsonText));
  return false;
}

JsonObjectIn::JsonObjectIn(JsonIn& state, const Json& value, std::string path)
    : state_(state), path_(std::move(path)) {
  // When the value is not an object, object_ stays null. Take then returns nullptr, and Require
  // reports no missing field on top of the type fault.
  if (!state_.ok()) return;
  if (!value.is_object()) {
    state_.Fail(msg::JsonFieldWrongType(path_.empty() ? std::string(msg::kJsonTopLevel) : path_, msg::kJsonObject));
    return;
  }
  object_ = &value;
}

const Json* JsonObjectIn::Take(const char* key) {
  if (object_ == nullptr || !state_.ok()) return nullptr;
  auto it = object_->find(key);
  if (it == object_->end()) return nullptr;
  // Each key is recorded once, and Finish compares the object's keys against this list.
  if (std::find(taken_.begin(), taken_.end(), key) == taken_.end()) taken_.emplace_back(key);
  return &*it;
}

const Json* JsonObjectIn::Require(const char* key) {
  const Json* v = Take(key);
  // A missing field is reported only for a real object, never after a type fault.
  if (v == nullptr && object_ != nullptr) state_.Fail(msg::JsonFieldMissing(PathOf(key)));
  return v;
}

void JsonObjectIn::Int32As(const char* key, int32_t& out, bool asUnsigned) {
  const Json* v = Take(key);
  if (v == nullptr) return;
  if (!asUnsigned) {
    ReadJsonInt(state_, *v, PathOf(key), out);
    return;
  }
  // The value is read into a uint32_t and its bits are kept as int32_t, so 4294967295 becomes -1.
  uint32_t u = 0;
  if (ReadJsonInt(state_, *v, PathOf(key), u)) out = static_cast<int32_t>(u);
}

void JsonObjectIn::Text(const char* key, std::string& out) {
  if (const Json* v = Take(key)) ReadJsonText(state_, *v, PathOf(key), out);
}

const Json* JsonObjectIn::TakeList(const char* key) {
  const Json* v = Take(key);
  if (v == nullptr) return nullptr;
  if (!v->is_array()) {
    state_.Fail(msg::JsonFieldWrongType(PathOf(key), msg::kJsonList));
    return nullptr;
  }
  return v;
}

void JsonObjectIn::TextList(const char* key, std::vector<std::string>& out) {
  const Json* list = TakeList(key);
  if (list == nullptr) return;
  // Elements are read into a temporary list. The first failing element stops the loop, and out
  // changes only when every element was read.
  std::vector<std::string> read(list->size());
  for (size_t i = 0; i < list->size(); ++i) {
    if (!ReadJsonText(state_, (*list)[i], JsonElementPath(PathOf(key), i), read[i])) return;
  }
  out = std::move(read);
}

void JsonObjectIn::Int32List(const char* key, std::vector<int32_t>& out) {
  const Json* list = TakeList(key);
  if (list == nullptr) return;
  std::vector<int32_t> read(list->size());
  for (size_t i = 0; i < list->size(); ++i) {
    if (!ReadJsonInt(state_, (*list)[i], JsonElementPath(PathOf(key), i), read[i])) return;
  }
  out = std::move(read);
}

// Call this after all the Take, Require and list calls: any key not taken by then is reported as
// unknown. Only the first such key is reported.
void JsonObjectIn::Finish() {
  if (object_ == nullptr || !state_.ok()) return;
  for (const auto& [key, value] : object_->items()) {
    if (std::find(taken_.begin(), taken_.end(), key) == taken_.end()) {
      state_.Fail(msg::JsonFieldUnknown(PathOf(key)));
      return;
    }
  }
}

}  // namespace pv570
