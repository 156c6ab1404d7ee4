// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text typed into a page field, taken as the panel will show it: GBK bytes
// of ASCII and GB2312 characters only, within the field's byte limit. What
// the panel could not show is refused where it is typed, never turned into a
// wrong glyph later.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/Result.h"

namespace pv570 {

// The GBK bytes of `utf8`. Fails naming the first character the panel has no
// glyph for (msg::CharacterNotOnPanel), or, when every character can be
// shown, with msg::TextFieldFull when the text is longer than `byteLimit`.
Result<std::string> PanelTextFromUtf8(std::string_view utf8, size_t byteLimit);

}  // namespace pv570
