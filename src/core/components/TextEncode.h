// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How texts travel in a download record. The panel has no fonts of its own:
// every distinct character of the download gets one glyph, and a text is sent
// as the numbers of its glyphs, byte for byte in place of the GBK bytes.
//
//  - A single-byte character becomes one byte: its position in the ASCII
//    character table.
//  - A double-byte character becomes two bytes, high byte first:
//    0x8000 + base + its position in the Chinese character table.
//
// Both tables belong to one compile run and collect characters in the order
// in which texts are encoded, so every text, dynamic text and alarm text of a
// download shares them. Texts encoded before the glyph counts are known use
// base 0 and are moved later with RelocateEncodedText.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Result.h"
#include "core/components/CompileTables.h"

namespace pv570 {

// Every record gives the length of its text in one byte.
inline constexpr size_t kMaxEncodedTextBytes = 255;

// Writes the encoded `gbk` into record[offset .. offset + gbk.size()),
// adding new characters to the tables. Fails, changing nothing, when the
// text holds a character the panel cannot show (not ASCII, not GB2312: the
// message names it in UTF-8 and in GBK hex), or when it is longer than
// kMaxEncodedTextBytes or than the room the record leaves from `offset`.
Status TextEncode(CompileTables& tables, std::vector<uint8_t>& record, const std::string& gbk, size_t offset,
                  uint16_t base);

// The start of a text (its first 16 characters, "…" when there are more),
// in UTF-8, for a message about it.
std::string TextPreview(const std::string& gbk);

// Refuses a text with a character the panel cannot show (the message names
// it in UTF-8 and in GBK hex), or one longer than `limit` bytes.
Status CheckPanelText(const std::string& gbk, size_t limit);

// Adds `offset` (modulo 65536) to every double-byte glyph code in
// bytes[from .. to): a byte with bit 7 set starts a two-byte code, any other
// byte is a single-byte one. Positions past the end of `bytes` are ignored.
void RelocateEncodedText(std::vector<uint8_t>& bytes, size_t from, size_t to, uint16_t offset);

}  // namespace pv570
