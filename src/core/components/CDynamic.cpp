// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/components/CDynamic.h"

#include <algorithm>
#include <utility>

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"
#include "core/components/ComponentMessages.h"
#include "core/components/RecordBytes.h"
#include "core/components/RecordVersion.h"
#include "core/components/TextEncode.h"
#include "core/components/TextGeometry.h"
#include "core/protocol/AreaTypeCode.h"

namespace pv570 {

namespace {

// The download record: 12 fixed bytes, then 4 per used row.
constexpr size_t kRowsStart = 12;
// For each used row: its value (u16), then the address of its text block entry (u16), both written
// by FillTextOffsets.
constexpr size_t kRowBytes = 4;
// A text block entry: attributes, length, then the text.
constexpr size_t kEntryTextStart = 2;

}  // namespace

CDynamic::CDynamic(const ProtocolProfile& protocol) : DescribedComponent(protocol) {
  kind = static_cast<uint8_t>(ComponentKind::DynamicText);
  // Gives the three row lists a common length of at least kRows.
  NormalizeRows();
}

CDynamic::CDynamic(const ProtocolProfile& protocol, Point at, std::string gbkText) : CDynamic(protocol) {
  x = PixelsToDots(at.x);
  y = PixelsToDots(at.y);
  // Address 0 whatever the protocol default; row 0 gets the dropped text, the value 1 and its
  // string "1".
  address = 0;
  texts[0] = std::move(gbkText);
  valueStrings[0] = "1";
  values[0] = 1;
}

void CDynamic::NormalizeRows() {
  // Pads the three lists to the longest, at least kRows, then drops trailing rows past kRows whose
  // text, value and value string are all empty; rows within kRows are never trimmed.
  size_t rows = std::max({kRows, texts.size(), values.size(), valueStrings.size()});
  texts.resize(rows);
  values.resize(rows, 0);
  valueStrings.resize(rows);
  while (rows > kRows && texts[rows - 1].empty() && values[rows - 1] == 0 && valueStrings[rows - 1].empty()) {
    --rows;
  }
  texts.resize(rows);
  values.resize(rows);
  valueStrings.resize(rows);
}

void CDynamic::DeriveSign() {
  bool isSigned = false;
  // With decimalMode 0 no row is looked at, and the component is unsigned.
  for (size_t row = 0; row < RowCount() && decimalMode != 0; ++row) {
    if (!RowUsed(row)) continue;
    const char first = valueStrings[row].front();
    // Any used row whose value string starts with a sign, or whose value is negative, makes it
    // signed.
    isSigned = isSigned || first == '+' || first == '-' || values[row] < 0;
  }
  signedFlag = isSigned ? 1 : 0;
}

uint8_t CDynamic::MaxTextLength() const {
  uint8_t longest = 0;
  // Empty texts count 0; the widest text sets both the canvas width and record byte 11.
  for (const std::string& t : texts) longest = std::max(longest, TextByteLength(t));
  return longest;
}

Rect CDynamic::RectAt(int32_t left, int32_t top) const {
  return {left, top, left + TextWidthPixels(MaxTextLength(), doubleSize), top + TextHeightPixels(doubleSize)};
}

void CDynamic::CalcRecordLength(DownloadRecord& out) const {
  // Cleared so that another call rebuilds the lists instead of appending to them.
  out.usedTexts.clear();
  out.usedValues.clear();
  out.entrySizes.clear();
  out.textBlockLength = 0;
  for (size_t row = 0; row < RowCount(); ++row) {
    if (!RowUsed(row)) continue;
    out.usedTexts.push_back(texts[row]);
    // Only the low 16 bits go to the panel: -1 becomes 0xFFFF.
    out.usedValues.push_back(values[row] & 0xFFFF);
    const auto size = static_cast<uint16_t>(kEntryTextStart + TextByteLength(texts[row]));
    out.entrySizes.push_back(size);
    out.textBlockLength += size;
  }
  // Example: 3 used rows with texts of 6, 0 and 4 bytes give a 24-byte record and a text block of
  // 8 + 2 + 6 = 16 bytes.
  out.recordLength = static_cast<uint16_t>(kRowsStart + kRowBytes * out.usedTexts.size());
}

void CDynamic::BuildRecord(DownloadRecord& out, RecordContext& context) const {
  CBase::BuildRecord(out, context);
  const bool byParameter = context.protocol.code == kParamProtocol;
  const uint8_t typeCode = byParameter ? paramType : AreaTypeCode(context.protocol, areaIndex, AreaList::Register);
  // Kept in out because EncodeText repeats this byte at the head of every text entry.
  out.attributes = static_cast<uint8_t>(FlagBit(inverse, 0) | FlagBit(doubleSize, 1) | FlagBit(settable, 3) |
                                        FlagBit(signedFlag, 4) | FlagBit(decimalMode, 5));
  out.record[2] = out.attributes;
  out.record[3] = station;
  out.record[4] = typeCode;
  PutU16(out.record, 5, byParameter ? paramAddress : address);
  out.record[7] = ReadByteCount(typeCode, regCount);
  out.record[8] = subAddress;
  out.record[10] = static_cast<uint8_t>(out.usedTexts.size());
  out.record[11] = MaxTextLength();
}

Status CDynamic::EncodeText(DownloadRecord& out, CompileTables& tables) const {
  // Too many used rows fail here, before any text block is built.
  if (out.usedTexts.size() > kRows) return Error{msg::DynamicTextTooManyRows(out.usedTexts.size(), kRows)};
  out.textBlock.assign(static_cast<size_t>(out.textBlockLength), 0);
  size_t entry = 0;
  for (size_t k = 0; k < out.usedTexts.size(); ++k) {
    out.textBlock[entry] = out.attributes;
    out.textBlock[entry + 1] = TextByteLength(out.usedTexts[k]);
    if (Status s = TextEncode(tables, out.textBlock, out.usedTexts[k], entry + kEntryTextStart, 0); !s) return s;
    entry += out.entrySizes[k];
  }
  return {};
}

void CDynamic::RelocateText(DownloadRecord& out, uint16_t& offset) const {
  size_t entry = 0;
  for (uint16_t size : out.entrySizes) {
    // Relocates the text bytes of each entry, skipping its attribute and length bytes.
    RelocateEncodedText(out.textBlock, entry + kEntryTextStart, entry + size, offset);
    entry += size;
  }
}

void CDynamic::FillTextOffsets(DownloadRecord& out, uint16_t& running) const {
  for (size_t k = 0; k < out.entrySizes.size(); ++k) {
    // Example: running 0x0200 and entry sizes 8 and 2 give the addresses 0x0200 and 0x0208,
    // leaving running at 0x020A.
    const size_t at = kRowsStart + kRowBytes * k;
    PutU16(out.record, at, static_cast<uint16_t>(out.usedValues[k]));
    PutU16(out.record, at + 2, running);
    running = static_cast<uint16_t>(running + out.entrySizes[k]);
  }
}

void CDynamic::AppendTextBlock(const DownloadRecord& out, std::vector<uint8_t>& block) const {
  // The entries go in the order in which FillTextOffsets gave them addresses.
  block.insert(block.end(), out.textBlock.begin(), out.textBlock.end());
}

}  // namespace pv570
