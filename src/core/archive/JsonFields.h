#pragma once
// Helpers for the JSON form of a project: fields by name, texts as UTF-8.
// Field errors throw JsonFieldError, which the project's JSON reader turns
// into a message naming the screen and component.

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace pv570 {

using Json = nlohmann::ordered_json;

class JsonFieldError : public std::runtime_error {
 public:
  explicit JsonFieldError(const std::string& what) : std::runtime_error(what) {}
};

// A GBK text as JSON: a UTF-8 string, or {"gbk": "<hex>"} for bytes that are
// not valid GBK, so that every file converts to JSON and back unchanged.
Json TextToJson(const std::string& gbk);
// Back to GBK. A character with no GBK form is an error naming it.
std::string TextFromJson(const Json& j, const char* field);

// Bytes as a hex string ("0a1b..."), and back (throws on bad hex).
std::string HexEncode(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> HexDecode(const std::string& hex, const char* field);

// Reads an integer field when present, checking that it fits the target.
template <typename T>
void JsonGet(const Json& j, const char* key, T& out) {
  static_assert(std::is_integral_v<T>);
  auto it = j.find(key);
  if (it == j.end()) return;
  if (!it->is_number_integer()) throw JsonFieldError(std::string("field \"") + key + "\" must be an integer");
  long long v = it->template get<long long>();
  if (v < static_cast<long long>(std::numeric_limits<T>::min()) ||
      v > static_cast<long long>(std::numeric_limits<T>::max())) {
    // 32-bit values may be written unsigned (e.g. 4294967295 for all bits set).
    if constexpr (std::is_same_v<T, int32_t>) {
      if (v >= 0 && v <= 0xFFFFFFFFLL) {
        out = static_cast<int32_t>(static_cast<uint32_t>(v));
        return;
      }
    }
    throw JsonFieldError(std::string("field \"") + key + "\" is out of range: " + std::to_string(v));
  }
  out = static_cast<T>(v);
}

// Reads a text field when present.
inline void JsonGetText(const Json& j, const char* key, std::string& out) {
  auto it = j.find(key);
  if (it != j.end()) out = TextFromJson(*it, key);
}

}  // namespace pv570
