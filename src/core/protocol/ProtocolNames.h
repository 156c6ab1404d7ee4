// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Display names of the PLC protocols, by protocol code (1..44). The Chinese
// names are what the program shows (PLC list, status bar) in Chinese; the
// English names are shown in English. Both are UTF-8 constants for display,
// like the texts of the *Messages.h headers.

#include <cstdint>
#include <string_view>

namespace pv570 {

inline constexpr int kProtocolCount = 44;

// Chinese name of the protocol; empty for a code outside 1..44. Protocol 41
// has an empty name, and protocol 38's name ends in two blanks, as shipped.
std::string_view ProtocolName(int code);

// English name of the protocol; empty for a code outside 1..44.
std::string_view ProtocolEnglishName(int code);

// The name the user reads, in the language of the messages: the Chinese or
// the English name. The Chinese name stays the protocol's name wherever it
// is stored or compared.
std::string_view ProtocolShownName(int code);

}  // namespace pv570
