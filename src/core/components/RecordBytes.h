// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing fields into a download record. The panel reads every multi-byte
// value high byte first, and every flag as one bit of an attribute byte.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pv570 {

inline void PutU16(std::vector<uint8_t>& record, size_t at, uint16_t value) {
  record.at(at) = static_cast<uint8_t>(value >> 8);
  record.at(at + 1) = static_cast<uint8_t>(value);
}

inline void PutU32(std::vector<uint8_t>& record, size_t at, uint32_t value) {
  PutU16(record, at, static_cast<uint16_t>(value >> 16));
  PutU16(record, at + 2, static_cast<uint16_t>(value));
}

inline void PutI32(std::vector<uint8_t>& record, size_t at, int32_t value) {
  PutU32(record, at, static_cast<uint32_t>(value));
}

inline uint16_t GetU16(const std::vector<uint8_t>& record, size_t at) {
  return static_cast<uint16_t>(record.at(at) << 8 | record.at(at + 1));
}

// Bit `bit` of an attribute byte for a flag field. Any non-zero byte counts
// as set, so a damaged file cannot spill a flag into its neighbours' bits.
inline uint8_t FlagBit(uint8_t flag, int bit) { return flag != 0 ? static_cast<uint8_t>(1u << bit) : 0; }

// Bytes to read for an area type code: bytes per element (its low nibble)
// times the element count, as one byte.
inline uint8_t ReadByteCount(uint8_t typeCode, uint8_t count) {
  return static_cast<uint8_t>((typeCode & 0x0F) * count);
}

}  // namespace pv570
