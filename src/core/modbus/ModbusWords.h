// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A value of one or two registers: a 32-bit value takes two, in the word
// order the PLC keeps (low word first unless set otherwise).

#include <array>
#include <cstdint>
#include <span>

#include "core/modbus/ModbusLinkSettings.h"

namespace pv570 {

// The value `words` (one or two registers) hold, sign-extended when signed.
inline int64_t ValueOfWords(std::span<const uint16_t> words, WordOrder order, bool signedValue) {
  if (words.size() == 1) return signedValue ? int64_t{static_cast<int16_t>(words[0])} : int64_t{words[0]};
  const uint32_t low = order == WordOrder::LowFirst ? words[0] : words[1];
  const uint32_t high = order == WordOrder::LowFirst ? words[1] : words[0];
  const uint32_t value = high << 16 | low;
  return signedValue ? int64_t{static_cast<int32_t>(value)} : int64_t{value};
}

// The registers of `value` cut to `count` (1 or 2) words.
inline std::array<uint16_t, 2> WordsOfValue(int64_t value, int count, WordOrder order) {
  const auto low = static_cast<uint16_t>(value);
  const auto high = static_cast<uint16_t>(static_cast<uint64_t>(value) >> 16);
  if (count == 1) return {low, 0};
  return order == WordOrder::LowFirst ? std::array<uint16_t, 2>{low, high} : std::array<uint16_t, 2>{high, low};
}

}  // namespace pv570
