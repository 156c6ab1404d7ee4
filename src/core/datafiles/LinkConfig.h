// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The constants of the download link that must agree with the panel's
// firmware (the key constants and the bit permutation of the addresses) and
// the tick that every wait of the link is counted in. They are settings, read
// from link.conf in the data directory:
//
//   # comment
//   ca = 0x3A5C                                  16-bit address constant
//   ck = 0xA7                                    8-bit data constant
//   perm = 7,12,3,14,0,9,5,10,15,1,11,4,13,2,8,6 wire bit of each address bit
//   tick_ms = 15.625                             length of one tick
//
// A key that is left out keeps its built-in value; the built-in values are
// those of the shipped file, so a missing link.conf changes nothing.

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Result.h"

namespace pv570 {

inline constexpr const char* kLinkConfigFileName = "link.conf";

struct LinkConfig {
  uint16_t addressConstant = 0x3A5C;  // CA
  uint8_t dataConstant = 0xA7;        // CK
  // Bit i of an address goes to bit permutation[i] on the wire.
  std::array<uint8_t, 16> permutation{7, 12, 3, 14, 0, 9, 5, 10, 15, 1, 11, 4, 13, 2, 8, 6};
  // 1/64 s: the effective period of the timer the panels were built against.
  double tickMs = 15.625;

  std::chrono::nanoseconds tickLength() const;
  bool operator==(const LinkConfig&) const = default;
};

// Reads the text of a link.conf; `path` only names the file in messages.
// Fails on the first line that is not a known key with a valid value
// (unknown key, repeated key, number out of range, a permutation that is
// not 16 distinct positions 0..15, a tick that is not a positive number of
// milliseconds up to 1000), naming the file and the line.
Result<LinkConfig> ParseLinkConfig(std::string_view text, const std::string& path);

// link.conf of the data directory; the built-in values when there is none.
Result<LinkConfig> LoadLinkConfig(const std::string& dataDir);

}  // namespace pv570
