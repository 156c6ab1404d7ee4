// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts as the panel shows them, dot for dot: every byte of a GBK text takes
// one 8 x 16 cell; a byte of 0x80 or more starts a double-byte character
// that takes two cells and its 16 x 16 glyph (the same walk as the download
// encoding, so a text is as wide here as on the panel). "&" is a character
// like any other.
//
// A double-byte character without a glyph (outside GB2312), or a lead byte
// with nothing after it, shows as a hollow box: it stays visible and is never
// mistaken for another character. The compiler refuses such texts.

#include <string>
#include <string_view>

#include "core/components/CBase.h"
#include "core/datafiles/DotImage.h"
#include "render/GlyphSource.h"

namespace pv570 {

// The dots of a text, 8 dots per byte wide and 16 high; unlit where no glyph
// dot is lit. Double size is DotImage::Scaled(2). Only the first
// kMaxEncodedTextBytes bytes are drawn, as many as a component's width
// counts: a longer text (a damaged file) would ask for an image wider than
// can be made, and no panel shows it whole anyway.
DotImage TextDots(const GlyphSource& glyphs, std::string_view gbk);

// The text a component shows on the canvas and the panel, GBK: a static
// text's text, a register's sample number, a dynamic text's first non-empty
// row padded with spaces to its width (the longest row). Empty for the other
// kinds.
std::string ShownText(const CBase& component);

// Whether the component draws itself as text (text, register, dynamic text).
bool IsTextComponent(const CBase& component);

}  // namespace pv570
