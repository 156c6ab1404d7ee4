// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Walking UTF-8 text one character at a time, where a text typed or read
// from JSON is taken apart to name or drop the characters GBK or the panel
// cannot hold.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace pv570 {

// Bytes of the UTF-8 character that starts at `pos`, from its lead byte: 1
// for ASCII and for a stray byte (which a conversion then refuses), never
// past the end of the text.
inline size_t Utf8CharLength(std::string_view utf8, size_t pos) {
  const auto lead = static_cast<unsigned char>(utf8[pos]);
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return std::min(length, utf8.size() - pos);
}

}  // namespace pv570
