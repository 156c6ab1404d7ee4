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

// Files before this version end the record before `settable`.
constexpr int kFirstVersionWithSettable = 13;

// The download record: 12 fixed bytes, then 4 per used row.
constexpr size_t kRowsStart = 12;
constexpr size_t kRowBytes = 4;
// A text block entry: attributes, length, then the text.
constexpr size_t kEntryTextStart = 2;

// A row list as JSON, without its trailing empty entries (the reader pads
// them back), so that a hand-written project lists only the rows it uses.
template <typename T, typename Convert>
Json TrimmedList(const std::vector<T>& list, const T& empty, Convert convert) {
  size_t used = list.size();
  while (used > 0 && list[used - 1] == empty) --used;
  Json out = Json::array();
  for (size_t i = 0; i < used; ++i) out.push_back(convert(list[i]));
  return out;
}

}  // namespace

CDynamic::CDynamic(const ProtocolProfile& protocol) : CBase(protocol) {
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
  editValue = 1;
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
  copy->editText.clear();
  copy->editValue = 0;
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

void CDynamic::Serialize(ArchiveWriter& ar) const {
  CBase::Serialize(ar);
  ar.U8(doubleSize);
  ar.U8(inverse);
  ar.U8(station);
  ar.U8(areaIndex);
  ar.U16(address);
  ar.U8(regCount);
  ar.U8(decimalMode);
  ar.StringList(texts);
  ar.ValueList(values);
  ar.StringList(valueStrings);
  ar.U8(subAddress);
  ar.U8(paramIndex);
  ar.U8(paramType);
  ar.U16(paramAddress);
  ar.U8(settable);
  ar.Zeros(kReservedBytes);
}

void CDynamic::Serialize(ArchiveReader& ar) {
  CBase::Serialize(ar);
  doubleSize = ar.U8();
  inverse = ar.U8();
  station = ar.U8();
  areaIndex = ar.U8();
  address = ar.U16();
  regCount = ar.U8();
  decimalMode = ar.U8();
  texts = ar.StringList();
  values = ar.ValueList();
  valueStrings = ar.StringList();
  NormalizeRows();
  subAddress = ar.U8();
  if (HasParamFields(ar.fileVersion)) {
    paramIndex = ar.U8();
    paramType = ar.U8();
    paramAddress = ar.U16();
  }
  if (ar.fileVersion >= kFirstVersionWithSettable) settable = ar.U8();
  ar.Skip(kReservedBytes);
}

void CDynamic::ToJson(Json& j) const {
  CBase::ToJson(j);
  const auto text = [](const std::string& s) { return TextToJson(s); };
  j["doubleSize"] = doubleSize;
  j["inverse"] = inverse;
  j["station"] = station;
  j["areaIndex"] = areaIndex;
  j["address"] = address;
  j["regCount"] = regCount;
  j["decimalMode"] = decimalMode;
  j["texts"] = TrimmedList(texts, std::string(), text);
  j["values"] = TrimmedList(values, 0, [](int32_t v) { return Json(v); });
  j["valueStrings"] = TrimmedList(valueStrings, std::string(), text);
  j["subAddress"] = subAddress;
  j["paramIndex"] = paramIndex;
  j["paramType"] = paramType;
  j["paramAddress"] = paramAddress;
  j["settable"] = settable;
}

void CDynamic::ReadJson(JsonObjectIn& in) {
  CBase::ReadJson(in);
  in.Int("doubleSize", doubleSize);
  in.Int("inverse", inverse);
  in.Int("station", station);
  in.Int("areaIndex", areaIndex);
  in.Int("address", address);
  in.Int("regCount", regCount);
  in.Int("decimalMode", decimalMode);
  in.TextList("texts", texts);
  in.Int32List("values", values);
  in.TextList("valueStrings", valueStrings);
  NormalizeRows();
  in.Int("subAddress", subAddress);
  in.Int("paramIndex", paramIndex);
  in.Int("paramType", paramType);
  in.Int("paramAddress", paramAddress);
  in.Int("settable", settable);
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
