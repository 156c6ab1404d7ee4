// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ranges and bases of the fields that every component page shares: the
// position, a register address and a coil address. Each answers from the
// protocol profile alone, so the pages cannot disagree on them.

#include <cstdint>
#include <string_view>

#include "core/forms/FieldState.h"
#include "core/protocol/ProtocolProfile.h"

namespace pv570 {

// The panel is 192 x 64 dots: a component `widthDots` wide is placed at
// 0 .. 192 - width, and likewise down.
NumField PositionXField(int x, int widthDots);
NumField PositionYField(int y, int heightDots);

// True for the protocols whose addresses count from 1 (3, 16, 19, 21, 25,
// 31, 33 and 34): their address fields start there.
bool AddressFromOne(uint8_t protocolCode);

// A register address (register, dynamic text, bar and trend): 0 (or 1)
// .. wordAddressMax, octal under protocol 7; hexadecimal as well when
// `hexByProfile` and the profile's addresses are hexadecimal.
NumField WordAddressField(const ProtocolProfile& profile, int64_t value, bool hexByProfile);

// The PLC station: stationMin .. stationMax, hexadecimal when the
// profile's addresses are.
NumField StationField(const ProtocolProfile& profile, int64_t value);

// Which page a coil address belongs to.
enum class CoilAddressPage : uint8_t { Light, SetCoil, SetRegister };

// A coil address (the light page and the function key's coil/register
// sub-page): 0 .. bitAddressMax, hexadecimal when the profile says so (on
// the sub-page for every protocol but 32); from 1 for the protocols that
// count from 1; octal under protocol 7 and under protocol 20 for the areas
// "X" and "Y"; 1 .. wordAddressMax under protocol 31; and under protocol 32
// the sub-page's set register takes 0 .. wordAddressMax.
NumField CoilAddressField(const ProtocolProfile& profile, CoilAddressPage page, std::string_view area,
                          int64_t value);

}  // namespace pv570
