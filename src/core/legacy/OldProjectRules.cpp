// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/legacy/OldProjectRules.h"

#include <array>

namespace pv570 {

namespace {

// The old tool wrote octal addresses as decimal digits: 1777 meant 01777.
uint32_t ReadDecimalDigitsAsOctal(uint32_t value) {
  uint32_t result = 0;
  uint32_t weight = 1;
  // Only the lowest five decimal digits count; 1777 gives 7 + 7*8 + 7*64 + 1*512 = 1023.
  value %= 100000;
  for (int digit = 0; digit < 5; ++digit) {
    result += (value % 10) * weight;
    value /= 10;
    weight *= 8;
  }
  return result;
}

bool HasSixteenBitWords(uint8_t protocol) {
  switch (protocol) {
    // These protocols split a running bit number into 16-bit words.
    case 5: case 6: case 11: case 12: case 14: case 18: case 22: case 44: return true;
    default: return false;
  }
}

}  // namespace

uint8_t ProtocolForOldType(uint8_t oldType) {
  // Indexed by the old type, and several old types share a code (0, 5, 9 and 13 all give 4).
  static constexpr std::array<uint8_t, 14> kRenumbered = {4, 7, 2, 5, 8, 4, 6, 13, 10, 4, 11, 14, 11, 4};
  return oldType < kRenumbered.size() ? kRenumbered[oldType] : oldType;
}

uint16_t ConvertOldRegister(uint8_t protocol, uint32_t value) {
  // For example, 80 gives register 10.
  if (protocol == 2) return static_cast<uint16_t>(value / 8);
  if (protocol == 7) return static_cast<uint16_t>(ReadDecimalDigitsAsOctal(value));
  return static_cast<uint16_t>(value);
}

OldBitAddress ConvertOldBitAddress(uint8_t protocol, uint32_t value) {
  // For example, protocol 2 turns 21 into word 2 bit 5, while a 16-bit protocol turns 37 into word
  // 2 bit 5.
  if (protocol == 2) return {static_cast<uint16_t>(value / 8), static_cast<uint8_t>(value % 8)};
  if (HasSixteenBitWords(protocol)) return {static_cast<uint16_t>(value / 16), static_cast<uint8_t>(value % 16)};
  if (protocol == 7) return {static_cast<uint16_t>(ReadDecimalDigitsAsOctal(value)), 0};
  return {static_cast<uint16_t>(value), 0};
}

uint8_t BaudIndexForOldCode(uint8_t protocol, uint8_t oldCode) {
  if (protocol == 2) {
    if (oldCode == 5) return 0;
    if (oldCode == 6) return 1;
    // Any code other than 5 or 6 takes index 5.
    return 5;
  }
  switch (oldCode) {
    case 2: return 0;
    case 3: return 1;
    case 4: return 2;
    case 5: return 3;
    case 6: return 4;
    case 8: return 5;
    // Codes 0, 1, 7 and any above 8 pass through unchanged.
    default: return oldCode;
  }
}

uint8_t ConvertOldStatusControl(uint8_t oldByte) {
  // For example, 0x23 becomes 3 + 4 = 7.
  if ((oldByte >> 4) == 2) return static_cast<uint8_t>((oldByte & 0x0F) + 4);
  return oldByte;
}

uint8_t KeyForOldKey(uint8_t oldKey) {
  switch (oldKey) {
    case 1: return 7;
    case 2: return 4;
    case 4: return 2;
    case 5: return 1;
    case 6: return 5;
    case 7: return 6;
    case 8: return 19;
    case 9: return 18;
    default: break;
  }
  // Keys 10..19 move down by 2, so 10 becomes 8; 3, 0 and any key above 19 are kept.
  if (oldKey >= 10 && oldKey <= 19) return static_cast<uint8_t>(oldKey - 2);
  return oldKey;
}

}  // namespace pv570
