// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forms/PanelText.h"

#include "core/components/ComponentMessages.h"
#include "core/forms/FormMessages.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

namespace pv570 {
namespace {

// Each byte becomes two uppercase hex digits after "0x": the bytes B0 A1 give "0xB0A1".
std::string HexBytes(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex = "0x";
  for (unsigned char b : bytes) hex += {kDigits[b >> 4], kDigits[b & 15]};
  return hex;
}

}  // namespace

Result<std::string> PanelTextFromUtf8(std::string_view utf8, size_t byteLimit) {
  std::string gbk;
  // Each character is converted on its own, so the error names the first one the panel cannot
  // show, with its bytes, or "-" when it has no GBK form.
  for (size_t at = 0; at < utf8.size();) {
    const size_t n = Utf8CharLength(utf8, at);
    const std::string_view character = utf8.substr(at, n);
    const auto bytes = Utf8ToGbk(character);
    if (!bytes || !IsPanelText(*bytes)) {
      return Error{msg::CharacterNotOnPanel(std::string(character), bytes ? HexBytes(*bytes) : "-")};
    }
    gbk += *bytes;
    at += n;
  }
  // The limit counts GBK bytes and is checked only after every character passed; a GB2312
  // character uses two bytes.
  if (gbk.size() > byteLimit) return Error{msg::TextFieldFull(byteLimit)};
  return gbk;
}

}  // namespace pv570
