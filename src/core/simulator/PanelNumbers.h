// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the panel turns what it read from the PLC into what it shows: a
// register's number in its cells, a bar's filled length.

#include <cstdint>
#include <optional>
#include <string>

#include "core/simulator/PanelImageReader.h"

namespace pv570 {

// A register's text for the number the PLC holds, exactly `cells` characters, right-aligned with blanks:
// decimal ("十进制") or hexadecimal digits (HEX/BCD: the word's nibbles are
// the digits, upper case), with a point before the last `decimals` digits
// and at least one digit in front of it. A signed record keeps one cell for
// the sign, so its digits have one cell less. A number that does not fit
// fills every cell with '*' rather than show a cut-off value.
std::string PanelRegisterText(int64_t value, int cells, int decimals, bool signedValue, bool decimal);

// How much of `length` dots a value fills between the zero scale (nothing)
// and the full scale (all), rounded to the nearest dot and kept inside 0 ..
// length. Equal scales fill nothing.
int PanelScaledLength(int64_t value, int64_t zeroScale, int64_t fullScale, int length);

// The number a register shows for the word the PLC holds: the word itself,
// or with engineering data (which needs its limits on) the word scaled from
// the input limits onto the engineering limits, rounded to the nearest.
int64_t PanelShownNumber(const PanelRegisterItem& reg, int64_t word);

// The word a number entered on the keypad becomes (engineering data scaled
// back onto the input limits), or nullopt where the panel refuses it: with
// limits on, a number outside the input limits (the engineering limits for
// engineering data); without, one the register's bytes cannot hold.
std::optional<int64_t> PanelEnteredWord(const PanelRegisterItem& reg, int64_t number);

}  // namespace pv570
