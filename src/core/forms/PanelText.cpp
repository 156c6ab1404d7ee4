#include "core/forms/PanelText.h"

#include "core/components/ComponentMessages.h"
#include "core/forms/FormMessages.h"
#include "core/text/Gbk.h"

namespace pv570 {
namespace {

// Bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte,
// which the conversion then refuses).
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::string HexBytes(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex = "0x";
  for (unsigned char b : bytes) hex += {kDigits[b >> 4], kDigits[b & 15]};
  return hex;
}

}  // namespace

Result<std::string> PanelTextFromUtf8(std::string_view utf8, size_t byteLimit) {
  std::string gbk;
  for (size_t at = 0; at < utf8.size();) {
    const size_t n = std::min(SequenceLength(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
    const std::string_view character = utf8.substr(at, n);
    const auto bytes = Utf8ToGbk(character);
    if (!bytes || !IsPanelText(*bytes)) {
      return Error{msg::CharacterNotOnPanel(std::string(character), bytes ? HexBytes(*bytes) : "-")};
    }
    gbk += *bytes;
    at += n;
  }
  if (gbk.size() > byteLimit) return Error{msg::TextFieldFull(byteLimit)};
  return gbk;
}

}  // namespace pv570
