// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key-symbol glyphs that function keys put on the panel: one 16 x 16
// glyph per key of the keypad and one for the pointing hand, in the panel's
// glyph format (Glyphs.h). They are drawn as text art in data/keys.txt and
// compiled in, so the program needs no data file for them.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/datafiles/Glyphs.h"

namespace pv570 {

// Numbers 0..19 are the keys in the order of the function key page's key
// list ("ESC", left, right, down, up, "SET", "ENT", "ALM", "0" to "9", "+/-",
// "CLR"); 20 is the hand.
inline constexpr size_t kKeySymbolCount = 21;
inline constexpr uint8_t kHandSymbol = 20;

// The glyph of a key symbol; nullopt for a number outside 0..20, which a
// damaged project can carry in a function key's key number.
std::optional<WideGlyph> KeySymbolGlyph(size_t number);

}  // namespace pv570
