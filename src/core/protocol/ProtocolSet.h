// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A set of protocol codes, written as a list in the tables that say "for
// protocols 3, 16 and 34". Codes 1..63 can be members; any other code
// (0, 45..255) is a member only of Any().

#include <cstdint>
#include <initializer_list>

namespace pv570 {

class ProtocolSet {
 public:
  constexpr ProtocolSet() = default;
  constexpr ProtocolSet(std::initializer_list<int> codes) {
    for (int c : codes) {
      if (c > 0 && c < 64) bits_ |= uint64_t{1} << c;
    }
  }
  // Every code, including those that name no protocol.
  static constexpr ProtocolSet Any() {
    ProtocolSet s;
    s.any_ = true;
    return s;
  }

  constexpr bool Contains(int code) const {
    if (any_) return true;
    return code > 0 && code < 64 && (bits_ >> code & 1) != 0;
  }

 private:
  uint64_t bits_ = 0;
  bool any_ = false;
};

}  // namespace pv570
