#pragma once
// Display names of the PLC protocols, by protocol code (1..44). The Chinese
// names are what the program shows (PLC list, status bar); the English names
// are kept alongside for a translated interface. Both are UTF-8 constants for
// display, like the texts of core/Messages.h.

#include <cstdint>
#include <string_view>

namespace pv570 {

inline constexpr int kProtocolCount = 44;

// Chinese name of the protocol; empty for a code outside 1..44. Protocol 41
// has an empty name, and protocol 38's name ends in two blanks, as shipped.
std::string_view ProtocolName(int code);

// English name of the protocol; empty for a code outside 1..44.
std::string_view ProtocolEnglishName(int code);

}  // namespace pv570
