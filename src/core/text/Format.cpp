// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/Format.h"

namespace pv570::detail {

// Scans left to right, copying text and replacing each well-formed placeholder; `next` counts only
// the unnumbered ones.
std::string FormatWith(std::string_view pattern, const std::string* values, size_t count) {
  std::string out;
  out.reserve(pattern.size() + 16 * count);
  size_t next = 0;  // the value `{}` takes
  for (size_t i = 0; i < pattern.size();) {
    if (pattern[i] == '{') {
      size_t end = i + 1;
      size_t index = 0;
      // At most three digits are read: "{12}" takes values[12], but in "{1234}" a digit stands
      // where '}' must be, so the brace is copied.
      while (end < pattern.size() && pattern[end] >= '0' && pattern[end] <= '9' && end - i <= 3) {
        index = index * 10 + static_cast<size_t>(pattern[end] - '0');
        ++end;
      }
      if (end < pattern.size() && pattern[end] == '}') {
        const bool numbered = end > i + 1;
        const size_t which = numbered ? index : next++;
        if (which < count) {
          out += values[which];
          i = end + 1;
          continue;
        }
      }
    }
    // A brace that forms no usable placeholder is copied alone and scanning resumes after it, so
    // "{{}" writes "{" then a value.
    out += pattern[i++];
  }
  return out;
}

}  // namespace pv570::detail
