// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/components/TextEncode.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/components/ComponentMessages.h"
#include "core/components/RecordBytes.h"
#include "core/text/Gbk.h"

namespace pv570 {

namespace {

// How much of a refused text its message shows.
constexpr size_t kPreviewChars = 16;

// Two upper-case hex digits per byte after "0x": the bytes 0x81 0x40 give "0x8140".
std::string HexBytes(std::string_view bytes) {
  std::string out = "0x";
  for (unsigned char c : bytes) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", c);
    out += digits;
  }
  return out;
}

}  // namespace

std::string TextPreview(const std::string& gbk) {
  size_t end = 0;
  // Steps by CharLength, so the cut falls between characters and a double-byte character is never
  // split.
  for (size_t chars = 0; end < gbk.size() && chars < kPreviewChars; ++chars) end += CharLength(gbk, end);
  std::string preview = GbkToUtf8Lossy(std::string_view(gbk).substr(0, end));
  if (end < gbk.size()) preview += "…";
  return preview;
}

Status CheckPanelText(const std::string& gbk, size_t limit) {
  // The character check runs before the length check, so a long text that also holds a character
  // the panel cannot show reports the character.
  if (auto bad = FirstNonPanelChar(gbk)) {
    const std::string_view character = std::string_view(gbk).substr(*bad, CharLength(gbk, *bad));
    return Error{msg::CharacterNotOnPanel(GbkToUtf8Lossy(character), HexBytes(character))};
  }
  if (gbk.size() > limit) return Error{msg::TextTooLong(TextPreview(gbk), gbk.size(), limit)};
  return Status::Ok();
}

namespace {

// Returns the index of the first equal entry and appends the entry only when it is absent, so each
// distinct character gets one position and repeats reuse it.
template <typename Table, typename Entry>
size_t PositionOf(Table& table, const Entry& entry) {
  auto it = std::find(table.begin(), table.end(), entry);
  if (it != table.end()) return static_cast<size_t>(it - table.begin());
  table.push_back(entry);
  return table.size() - 1;
}

}  // namespace

Status TextEncode(CompileTables& tables, std::vector<uint8_t>& record, const std::string& gbk, size_t offset,
                  uint16_t base) {
  // An offset past the record's end leaves no room, so any non-empty text fails the length check
  // instead of being written out of range. An empty text passes and writes nothing.
  const size_t room = offset <= record.size() ? record.size() - offset : 0;
  if (Status st = CheckPanelText(gbk, std::min(kMaxEncodedTextBytes, room)); !st) return st;

  for (size_t i = 0; i < gbk.size();) {
    const auto b1 = static_cast<uint8_t>(gbk[i]);
    if (!IsLeadByte(b1)) {
      record[offset + i] = static_cast<uint8_t>(PositionOf(tables.ascii, b1));
      ++i;
      continue;
    }
    // A panel text has no broken trailing lead byte, so the pair is whole.
    const std::array<uint8_t, 2> pair = {b1, static_cast<uint8_t>(gbk[i + 1])};
    const size_t position = PositionOf(tables.chinese, pair);
    // For example, base 0 and table position 2 give 0x8002, written over the two GBK bytes, so the
    // encoded text keeps its GBK length.
    PutU16(record, offset + i, static_cast<uint16_t>(0x8000 + base + position));
    i += 2;
  }
  return {};
}

void RelocateEncodedText(std::vector<uint8_t>& bytes, size_t from, size_t to, uint16_t offset) {
  to = std::min(to, bytes.size());
  for (size_t i = from; i < to;) {
    // A byte with bit 7 set in the last place before `to` has no partner and is left unchanged.
    // Code 0x8002 moved by 0x10 becomes 0x8012.
    if ((bytes[i] & 0x80) != 0 && i + 1 < to) {
      PutU16(bytes, i, static_cast<uint16_t>(GetU16(bytes, i) + offset));
      i += 2;
    } else {
      ++i;
    }
  }
}

}  // namespace pv570
