// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces of download records for the record tests, written out by hand.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pv570::test {

// Bytes [from, to) of a record.
inline std::vector<uint8_t> Slice(const std::vector<uint8_t>& bytes, size_t from, size_t to) {
  return std::vector<uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to));
}

// 中 in GBK.
inline const std::string kZhong = "\xD6\xD0";

}  // namespace pv570::test
