// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace pv570::archive_tags {

inline constexpr uint16_t kNull = 0x0000;
inline constexpr uint16_t kNewClass = 0xFFFF;
inline constexpr uint16_t kClassFlag = 0x8000;
inline constexpr uint16_t kBigObject = 0x7FFF;
inline constexpr uint32_t kBigClassFlag = 0x80000000u;
// Longest class name we accept from a stream; ours are all far shorter.
inline constexpr uint16_t kMaxClassName = 64;

}  // namespace pv570::archive_tags
