#include "core/archive/JsonFields.h"

#include <cstdio>

#include "core/text/Gbk.h"

namespace pv570 {

Json TextToJson(const std::string& gbk) {
  if (auto utf8 = GbkToUtf8(gbk)) {
    // Only when the round trip is exact; otherwise keep the raw bytes.
    auto back = Utf8ToGbk(*utf8);
    if (back && *back == gbk) return *utf8;
  }
  return Json{{"gbk", HexEncode(std::vector<uint8_t>(gbk.begin(), gbk.end()))}};
}

std::string TextFromJson(const Json& j, const char* field) {
  if (j.is_object() && j.contains("gbk") && j["gbk"].is_string()) {
    auto bytes = HexDecode(j["gbk"].get<std::string>(), field);
    return std::string(bytes.begin(), bytes.end());
  }
  if (!j.is_string()) throw JsonFieldError(std::string("field \"") + field + "\" must be a text");
  const std::string utf8 = j.get<std::string>();
  if (auto gbk = Utf8ToGbk(utf8)) return *gbk;
  // Find the first character without a GBK form, to name it.
  for (size_t i = 0; i < utf8.size();) {
    size_t len = 1;
    auto c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0xF0) len = 4;
    else if (c >= 0xE0) len = 3;
    else if (c >= 0xC0) len = 2;
    std::string ch = utf8.substr(i, len);
    if (!Utf8ToGbk(ch)) {
      throw JsonFieldError(std::string("field \"") + field + "\": the character \"" + ch +
                           "\" has no GBK form");
    }
    i += len;
  }
  throw JsonFieldError(std::string("field \"") + field + "\" is not valid UTF-8");
}

std::string HexEncode(const std::vector<uint8_t>& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

std::vector<uint8_t> HexDecode(const std::string& hex, const char* field) {
  auto nibble = [&](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw JsonFieldError(std::string("field \"") + field + "\" holds a character that is not hex");
  };
  if (hex.size() % 2 != 0) throw JsonFieldError(std::string("field \"") + field + "\" has an odd number of hex digits");
  std::vector<uint8_t> out;
  out.reserve(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(nibble(hex[i]) * 16 + nibble(hex[i + 1])));
  return out;
}

}  // namespace pv570
