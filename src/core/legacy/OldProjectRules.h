// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the settings and addresses of old projects translate into those of
// the current protocol table. The old tool numbered its protocols and baud
// rates differently and wrote some PLC addresses in another numbering; these
// rules are fixed by the files that exist and are never to be changed.

#include <cstdint>

namespace pv570 {

// Protocol code (1..44) for an old protocol type. Types 0..13 were
// renumbered; any other type keeps its value.
uint8_t ProtocolForOldType(uint8_t oldType);

// A register number of the old numbering: protocol 2 divides it by 8;
// protocol 7 wrote octal addresses as decimal digits (the lowest five
// digits are read as octal digits, so 1777 becomes 1023); every other
// protocol keeps the value. The result is cut to 16 bits.
uint16_t ConvertOldRegister(uint8_t protocol, uint32_t value);

// A bit address of the old numbering (a running bit number) as word and bit:
// protocol 2 has 8 bits per word; protocols 5, 6, 11, 12, 14, 18, 22 and 44
// have 16; protocol 7 takes the octal reading above with bit 0; every other
// protocol keeps the value as the word, with bit 0.
struct OldBitAddress {
  uint16_t word = 0;
  uint8_t bit = 0;
};
OldBitAddress ConvertOldBitAddress(uint8_t protocol, uint32_t value);

// Index into the baud list of the protocol for an old baud code. Protocol 2
// offers only two rates (codes 5 and 6) and falls back to its sixth entry.
uint8_t BaudIndexForOldCode(uint8_t protocol, uint8_t oldCode);

// The status control byte. An old byte whose high nibble is 2 becomes its
// low nibble plus 4 (the old tool kept an option up there); any other byte
// is kept as it is.
uint8_t ConvertOldStatusControl(uint8_t oldByte);

// Key number of a function key for the old tool's key number: the old tool
// numbered the keypad in another order; numbers it did not use are kept.
uint8_t KeyForOldKey(uint8_t oldKey);

}  // namespace pv570
