#include "core/components/CDynamic.h"

#include <algorithm>
#include <utility>

#include "core/Messages.h"
#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"
#include "core/components/RecordBytes.h"
#include "core/components/RecordVersion.h"
#include "core/components/TextEncode.h"
#include "core/components/TextGeometry.h"
#include "core/protocol/AreaTypeCode.h"

namespace pv570 {

namespace {

constexpr int kFirstVersionWithSettable = 13;

// The download record: 12 fixed bytes, then 4 per used row.
constexpr size_t kRowsStart = 12;
constexpr size_t kRowBytes = 4;
// A text block entry: attributes, length, then the text.
constexpr size_t kEntryTextStart = 2;

}  // namespace

CDynamic::CDynamic(const ProtocolProfile& protocol) : DescribedComponent(protocol) {
  kind = static_cast<uint8_t>(ComponentKind::DynamicText);
  NormalizeRows();
}

CDynamic::CDynamic(const ProtocolProfile& protocol, Point at, std::string gbkText) : CDynamic(protocol) {
  x = PixelsToDots(at.x);
  y = PixelsToDots(at.y);
  address = 0;
  texts[0] = std::move(gbkText);
  valueStrings[0] = "1";
  values[0] = 1;
}

std::unique_ptr<CBase> CDynamic::Clone() const {
  auto copy = std::make_unique<CDynamic>(*this);
  copy->ClearRecord();
  copy->attributes = 0;
  copy->textBlockLength = 0;
  copy->textBlock.clear();
  copy->usedTexts.clear();
  copy->usedValues.clear();
  copy->entrySizes.clear();
  return copy;
}

void CDynamic::NormalizeRows() {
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

uint8_t CDynamic::MaxTextLength() const {
  uint8_t longest = 0;
  for (const std::string& t : texts) longest = std::max(longest, TextByteLength(t));
  return longest;
}

Rect CDynamic::RectAt(int32_t left, int32_t top) const {
  return {left, top, left + TextWidthPixels(MaxTextLength(), doubleSize), top + TextHeightPixels(doubleSize)};
}

void CDynamic::CalcRecordLength() {
  usedTexts.clear();
  usedValues.clear();
  entrySizes.clear();
  textBlockLength = 0;
  for (size_t row = 0; row < RowCount(); ++row) {
    if (!RowUsed(row)) continue;
    usedTexts.push_back(texts[row]);
    usedValues.push_back(values[row] & 0xFFFF);
    const auto size = static_cast<uint16_t>(kEntryTextStart + TextByteLength(texts[row]));
    entrySizes.push_back(size);
    textBlockLength += size;
  }
  recordLength = static_cast<uint16_t>(kRowsStart + kRowBytes * usedTexts.size());
}

void CDynamic::BuildRecord(RecordContext& context) {
  CBase::BuildRecord(context);
  const bool byParameter = context.protocol.code == kParamProtocol;
  const uint8_t typeCode = byParameter ? paramType : AreaTypeCode(context.protocol, areaIndex, AreaList::Register);
  attributes = static_cast<uint8_t>(FlagBit(inverse, 0) | FlagBit(doubleSize, 1) | FlagBit(settable, 3) |
                                    FlagBit(signedFlag, 4) | FlagBit(decimalMode, 5));
  record[2] = attributes;
  record[3] = station;
  record[4] = typeCode;
  PutU16(record, 5, byParameter ? paramAddress : address);
  record[7] = ReadByteCount(typeCode, regCount);
  record[8] = subAddress;
  record[10] = static_cast<uint8_t>(usedTexts.size());
  record[11] = MaxTextLength();
}

Status CDynamic::EncodeText(CompileTables& tables) {
  if (usedTexts.size() > kRows) return Error{msg::DynamicTextTooManyRows(usedTexts.size(), kRows)};
  textBlock.assign(static_cast<size_t>(textBlockLength), 0);
  size_t entry = 0;
  for (size_t k = 0; k < usedTexts.size(); ++k) {
    textBlock[entry] = attributes;
    textBlock[entry + 1] = TextByteLength(usedTexts[k]);
    if (Status s = TextEncode(tables, textBlock, usedTexts[k], entry + kEntryTextStart, 0); !s) return s;
    entry += entrySizes[k];
  }
  return {};
}

void CDynamic::RelocateText(uint16_t& offset) {
  size_t entry = 0;
  for (uint16_t size : entrySizes) {
    RelocateEncodedText(textBlock, entry + kEntryTextStart, entry + size, offset);
    entry += size;
  }
}

void CDynamic::FreeRecord() {
  CBase::FreeRecord();
  textBlockLength = 0;
  textBlock.clear();
  usedTexts.clear();
  usedValues.clear();
  entrySizes.clear();
}

void CDynamic::FillTextOffsets(uint16_t& running) {
  for (size_t k = 0; k < entrySizes.size(); ++k) {
    const size_t at = kRowsStart + kRowBytes * k;
    PutU16(record, at, static_cast<uint16_t>(usedValues[k]));
    PutU16(record, at + 2, running);
    running = static_cast<uint16_t>(running + entrySizes[k]);
  }
}

void CDynamic::AppendTextBlock(std::vector<uint8_t>& block) const {
  block.insert(block.end(), textBlock.begin(), textBlock.end());
}

}  // namespace pv570
