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

const Json* ListField(const Json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end()) return nullptr;
  if (!it->is_array()) throw JsonFieldError(std::string("field \"") + key + "\" must be an array");
  return &*it;
}

std::vector<std::string> TextsFromJson(const Json& list, const char* key) {
  std::vector<std::string> out;
  for (const Json& t : list) out.push_back(TextFromJson(t, key));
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

void CDynamic::FromJson(const Json& j) {
  CBase::FromJson(j);
  JsonGet(j, "doubleSize", doubleSize);
  JsonGet(j, "inverse", inverse);
  JsonGet(j, "station", station);
  JsonGet(j, "areaIndex", areaIndex);
  JsonGet(j, "address", address);
  JsonGet(j, "regCount", regCount);
  JsonGet(j, "decimalMode", decimalMode);
  // Parsed in full before anything changes, so a field error leaves the
  // rows as they were.
  std::vector<std::string> newTexts = texts;
  std::vector<int32_t> newValues = values;
  std::vector<std::string> newValueStrings = valueStrings;
  if (const Json* list = ListField(j, "texts")) newTexts = TextsFromJson(*list, "texts");
  if (const Json* list = ListField(j, "values")) {
    newValues.clear();
    for (const Json& v : *list) {
      int32_t value = 0;
      JsonGet(Json{{"values", v}}, "values", value);  // the range checks of a field
      newValues.push_back(value);
    }
  }
  if (const Json* list = ListField(j, "valueStrings")) newValueStrings = TextsFromJson(*list, "valueStrings");
  texts = std::move(newTexts);
  values = std::move(newValues);
  valueStrings = std::move(newValueStrings);
  NormalizeRows();
  JsonGet(j, "subAddress", subAddress);
  JsonGet(j, "paramIndex", paramIndex);
  JsonGet(j, "paramType", paramType);
  JsonGet(j, "paramAddress", paramAddress);
  JsonGet(j, "settable", settable);
}

uint8_t CDynamic::MaxTextLength() const {
  uint8_t longest = 0;
  for (const std::string& t : texts) longest = std::max(longest, TextByteLength(t));
  return longest;
}

Rect CDynamic::RectAt(int32_t left, int32_t top) const {
  return {left, top, left + TextWidthPixels(MaxTextLength(), doubleSize), top + TextHeightPixels(doubleSize)};
}

void CDynamic::CalcRecordLength(DownloadRecord& out) const {
  out.usedTexts.clear();
  out.usedValues.clear();
  out.entrySizes.clear();
  out.textBlockLength = 0;
  for (size_t row = 0; row < RowCount(); ++row) {
    if (!RowUsed(row)) continue;
    out.usedTexts.push_back(texts[row]);
    out.usedValues.push_back(values[row] & 0xFFFF);
    const auto size = static_cast<uint16_t>(kEntryTextStart + TextByteLength(texts[row]));
    out.entrySizes.push_back(size);
    out.textBlockLength += size;
  }
  out.recordLength = static_cast<uint16_t>(kRowsStart + kRowBytes * out.usedTexts.size());
}

void CDynamic::BuildRecord(DownloadRecord& out, RecordContext& context) const {
  CBase::BuildRecord(out, context);
  const bool byParameter = context.protocol.code == kParamProtocol;
  const uint8_t typeCode = byParameter ? paramType : AreaTypeCode(context.protocol, areaIndex, AreaList::Register);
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
    RelocateEncodedText(out.textBlock, entry + kEntryTextStart, entry + size, offset);
    entry += size;
  }
}

void CDynamic::FillTextOffsets(DownloadRecord& out, uint16_t& running) const {
  for (size_t k = 0; k < out.entrySizes.size(); ++k) {
    const size_t at = kRowsStart + kRowBytes * k;
    PutU16(out.record, at, static_cast<uint16_t>(out.usedValues[k]));
    PutU16(out.record, at + 2, running);
    running = static_cast<uint16_t>(running + out.entrySizes[k]);
  }
}

void CDynamic::AppendTextBlock(const DownloadRecord& out, std::vector<uint8_t>& block) const {
  block.insert(block.end(), out.textBlock.begin(), out.textBlock.end());
}

}  // namespace pv570
