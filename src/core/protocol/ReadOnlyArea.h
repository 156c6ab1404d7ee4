// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Modbus areas a master can only read: discrete inputs ("1x") and input
// registers ("3x"). A PLC takes no write there, so a value the panel writes
// into one of them (an entry, a key, its screen report) never arrives.

#include <string_view>

namespace pv570 {

inline bool IsReadOnlyArea(std::string_view area) { return area == "1x" || area == "3x"; }

}  // namespace pv570
