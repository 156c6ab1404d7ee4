// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/components/CChars.h"

#include <utility>

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"
#include "core/components/RecordBytes.h"
#include "core/components/TextEncode.h"

namespace pv570 {

namespace {
// The download record: x, y, attributes, length, then the text.
constexpr size_t kTextStart = 4;
}  // namespace

// Only the kind is set; the text stays empty and the other fields are base defaults.
CChars::CChars(const ProtocolProfile& protocol) : DescribedComponent(protocol) {
  kind = static_cast<uint8_t>(ComponentKind::Text);
}

CChars::CChars(const ProtocolProfile& protocol, Point at, std::string gbkText) : CChars(protocol) {
  x = PixelsToDots(at.x);
  y = PixelsToDots(at.y);
  text = std::move(gbkText);
}

Rect CChars::RectAt(int32_t left, int32_t top) const {
  // Example: a 2-byte text is 36 by 36 pixels, or 72 by 72 with double size.
  return {left, top, left + TextWidthPixels(TextLength(), doubleSize), top + TextHeightPixels(doubleSize)};
}

void CChars::CalcRecordLength(DownloadRecord& out) const {
  // Example: a 5-byte text makes a 9-byte record; TextLength stops at 255, so a record has at most
  // 259 bytes.
  out.recordLength = static_cast<uint16_t>(kTextStart + TextLength());
}

void CChars::BuildRecord(DownloadRecord& out, RecordContext& context) const {
  CBase::BuildRecord(out, context);
  out.record[2] = static_cast<uint8_t>(FlagBit(inverse, 0) | FlagBit(doubleSize, 1));
  out.record[3] = TextLength();
}

Status CChars::EncodeText(DownloadRecord& out, CompileTables& tables) const {
  // The text goes in from byte 4 to the record's end, with base 0 until RelocateText runs.
  return TextEncode(tables, out.record, text, kTextStart, 0);
}

void CChars::RelocateText(DownloadRecord& out, uint16_t& offset) const {
  // Moves the encoded bytes from byte 4 to the record's end by `offset`.
  RelocateEncodedText(out.record, kTextStart, out.record.size(), offset);
}

}  // namespace pv570
