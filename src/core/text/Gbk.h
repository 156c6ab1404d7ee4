// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GBK text helpers. Project texts are GBK bytes in memory and in files; they
// are converted to UTF-8 only where they meet a person (widgets, JSON, the
// terminal).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pv570 {

// A byte of 0x80 or more starts a double-byte character.
inline bool IsLeadByte(unsigned char c) { return c >= 0x80; }

// Length in bytes of the character that starts at `pos`: 1 or 2. A lead byte
// in the last position is a broken character of length 1; nothing past the
// end is ever read.
size_t CharLength(std::string_view text, size_t pos);

// Number of characters (single-byte, double-byte or broken) in the text.
size_t CharCount(std::string_view text);

// True when the panel has a glyph for every character: ASCII bytes and
// GB2312 pairs (both bytes 0xA1..0xFE). A broken trailing lead byte is not.
bool IsPanelText(std::string_view gbk);

// Position of the first character the panel cannot show, or nullopt.
std::optional<size_t> FirstNonPanelChar(std::string_view gbk);

// Conversions through iconv. Fail (nullopt) on text that has no form in the
// target encoding or is not valid in the source encoding.
std::optional<std::string> GbkToUtf8(std::string_view gbk);
std::optional<std::string> Utf8ToGbk(std::string_view utf8);

// UTF-16LE code units (as raw bytes) to GBK; characters with no GBK form
// become '?'. Used for the wide-string form that old archives may contain.
std::string Utf16LeToGbkLossy(std::string_view utf16le);

// For messages: GBK to UTF-8, with undecodable bytes shown as \xNN.
std::string GbkToUtf8Lossy(std::string_view gbk);

}  // namespace pv570
