// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/Gbk.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace pv570 {
namespace {

// One iconv conversion. `lossy` replaces each unconvertible input unit of
// `unit` bytes with `replacement`; otherwise the first one fails the call.
std::optional<std::string> Convert(const char* to, const char* from, std::string_view in,
                                   bool lossy, size_t unit, std::string_view replacement) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  // Room for several output bytes per input byte; if even this fills, iconv reports E2BIG and the
  // loop drains the buffer and goes on.
  std::vector<char> buffer(4 * in.size() + 16);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  bool failed = false;
  while (srcLeft > 0) {
    char* dst = buffer.data();
    size_t dstLeft = buffer.size();
    size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    // Appended before the result is checked, so what converted before a bad unit is kept in lossy
    // mode.
    out.append(buffer.data(), static_cast<size_t>(dst - buffer.data()));
    // A result other than -1 means iconv consumed all remaining input.
    if (rc != static_cast<size_t>(-1)) break;
    // Only the buffer was full: it is reused from its start on the next pass.
    if (errno == E2BIG) continue;
    if (!lossy) {
      failed = true;
      break;
    }
    // EILSEQ or EINVAL: skip one unit of input and mark it.
    size_t skip = std::min(unit, srcLeft);
    // "\\x" asks for the skipped bytes themselves in hex: one byte 0x81 becomes "\x81".
    if (replacement == "\\x") {
      for (size_t i = 0; i < skip; ++i) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(src[i]));
        out += hex;
      }
    } else {
      out += replacement;
    }
    src += skip;
    srcLeft -= skip;
  }
  // Closed on every path after a successful open, before either return.
  iconv_close(cd);
  if (failed) return std::nullopt;
  return out;
}

}  // namespace

size_t CharLength(std::string_view text, size_t pos) {
  if (pos >= text.size()) return 0;
  // A lead byte at the very end counts as one character, so a cut-off pair never reads past the
  // text.
  if (IsLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size()) return 2;
  return 1;
}

size_t CharCount(std::string_view text) {
  size_t n = 0;
  for (size_t i = 0; i < text.size(); i += CharLength(text, i)) ++n;
  return n;
}

std::optional<size_t> FirstNonPanelChar(std::string_view gbk) {
  for (size_t i = 0; i < gbk.size(); i += CharLength(gbk, i)) {
    auto b1 = static_cast<unsigned char>(gbk[i]);
    if (!IsLeadByte(b1)) continue;
    if (i + 1 >= gbk.size()) return i;
    auto b2 = static_cast<unsigned char>(gbk[i + 1]);
    // The panel's glyphs need both bytes in A1 to FE; a pair outside that range, or a lead byte
    // with nothing after it, yields its position.
    if (b1 < 0xA1 || b1 > 0xFE || b2 < 0xA1 || b2 > 0xFE) return i;
  }
  return std::nullopt;
}

bool IsPanelText(std::string_view gbk) { return !FirstNonPanelChar(gbk).has_value(); }

std::optional<std::string> GbkToUtf8(std::string_view gbk) {
  return Convert("UTF-8", "GBK", gbk, false, 1, "");
}

std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
  return Convert("GBK", "UTF-8", utf8, false, 1, "");
}

std::string Utf16LeToGbkLossy(std::string_view utf16le) {
  // A UTF-16LE code unit is two bytes, so each one iconv rejects becomes a single "?"; if iconv
  // cannot open, the result is empty.
  return Convert("GBK", "UTF-16LE", utf16le, true, 2, "?").value_or(std::string());
}

std::string GbkToUtf8Lossy(std::string_view gbk) {
  return Convert("UTF-8", "GBK", gbk, true, 1, "\\x").value_or(std::string());
}

}  // namespace pv570
