// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/components/CAlarmList.h"

#include <algorithm>

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"
#include "core/archive/JsonFields.h"
#include "core/components/CBase.h"
#include "core/components/AlarmStartCoil.h"
#include "core/components/ComponentMessages.h"
#include "core/components/RecordBytes.h"
#include "core/components/TextEncode.h"

namespace pv570 {

namespace {

// The header: 10 fixed bytes, then 3 per text.
constexpr size_t kHeaderFixed = 10;
// Each entry holds the text's index in byte 0 and its 16-bit offset in bytes 1 and 2;
// AssignOffsets fills in the offset.
constexpr size_t kHeaderEntry = 3;
// A text record: length, 17 zero bytes, then the text.
constexpr size_t kTextStart = 18;

}  // namespace

// Only the station comes from the profile here, and from newAlarmStation; Reset takes newStation
// and newAlarmAddress instead.
CAlarmList::CAlarmList(const ProtocolProfile& protocol) : station(protocol.newAlarmStation) {}

void CAlarmList::Reset(const ProtocolProfile& protocol) {
  texts.clear();
  station = protocol.newStation;
  address = protocol.newAlarmAddress;
  bitOffset = 0;
  subAddress = 0;
  // The area index of the previous project may not exist in the new
  // protocol's area list.
  areaIndex = 0;
}

// The field order and the reserved gap must match the reader below byte for byte, or every later
// field of the archive shifts.
void CAlarmList::Serialize(ArchiveWriter& ar) const {
  ar.U8(station);
  ar.U16(address);
  ar.U8(subAddress);
  ar.U8(areaIndex);
  ar.U8(bitOffset);
  ar.Zeros(kReservedBytes);
  ar.StringList(texts);
}

void CAlarmList::Serialize(ArchiveReader& ar) {
  station = ar.U8();
  address = ar.U16();
  subAddress = ar.U8();
  areaIndex = ar.U8();
  bitOffset = ar.U8();
  ar.Skip(kReservedBytes);
  texts = ar.StringList();
}

void CAlarmList::ToJson(Json& j) const {
  j["station"] = station;
  j["address"] = address;
  j["subAddress"] = subAddress;
  j["areaIndex"] = areaIndex;
  j["bitOffset"] = bitOffset;
  Json list = Json::array();
  for (const auto& text : texts) list.push_back(TextToJson(text));
  j["texts"] = std::move(list);
}

void CAlarmList::ReadJson(JsonObjectIn& in) {
  in.Int("station", station);
  in.Int("address", address);
  in.Int("subAddress", subAddress);
  in.Int("areaIndex", areaIndex);
  in.Int("bitOffset", bitOffset);
  in.TextList("texts", texts);
}

// Finish runs before the status is read, so whatever it reports becomes part of the result.
Status CAlarmList::FromJson(const Json& j, const std::string& path) {
  JsonIn state;
  JsonObjectIn in(state, j, path);
  ReadJson(in);
  in.Finish();
  return state.status();
}

bool CAlarmList::operator==(const CAlarmList& other) const {
  return texts == other.texts && subAddress == other.subAddress && station == other.station &&
         address == other.address && areaIndex == other.areaIndex && bitOffset == other.bitOffset;
}

// With texts of 5 and 10 bytes, headerLength is 10 + 2 * 3 = 16, the sizes are 23 and 28, and
// textTotal is 51. The casts to 16 bits wrap for very long lists.
void CAlarmList::CalcSizes(AlarmRecords& out) const {
  out.headerLength = static_cast<uint16_t>(kHeaderFixed + kHeaderEntry * texts.size());
  out.textSizes.clear();
  out.textTotal = 0;
  for (const std::string& text : texts) {
    // A text too long to send still gets a size that holds its length byte;
    // BuildRecords refuses it.
    const size_t length = std::min(text.size(), kMaxEncodedTextBytes);
    out.textSizes.push_back(static_cast<uint16_t>(kTextStart + length));
    out.textTotal += out.textSizes.back();
  }
}

Status CAlarmList::BuildRecords(AlarmRecords& out, CompileTables& tables, uint16_t textBase,
                                const ProtocolProfile& protocol) const {
  // The count is checked before sizing, so the header bytes and the index bytes below are written
  // only for a list within kMaxTexts.
  if (texts.size() > kMaxTexts) return Error{msg::AlarmListTooLong(texts.size())};
  CalcSizes(out);
  std::vector<uint8_t>& header = out.header;
  header.assign(out.headerLength, 0);
  out.textRecords.assign(out.textTotal, 0);

  const AlarmStartCoil coil = EncodeAlarmStartCoil(*this, protocol);
  header[0] = static_cast<uint8_t>(texts.size());
  // Byte 1 is always 1 and byte 2 stays zero from the assign above.
  header[1] = 1;
  header[3] = station;
  header[4] = coil.typeCode;
  PutU16(header, 5, coil.word);
  header[7] = coil.widthCode;
  header[8] = coil.firstValue;
  header[9] = coil.secondValue;

  size_t at = 0;
  for (size_t j = 0; j < texts.size(); ++j) {
    header[kHeaderFixed + kHeaderEntry * j] = static_cast<uint8_t>(j);
    // Stores min(text size, kMaxEncodedTextBytes), the length CalcSizes kept.
    out.textRecords[at] = static_cast<uint8_t>(out.textSizes[j] - kTextStart);
    // The first text that fails to encode stops the build and leaves out partly filled; texts
    // after it are not encoded.
    if (Status s = TextEncode(tables, out.textRecords, texts[j], at + kTextStart, textBase); !s) return s;
    at += out.textSizes[j];
  }
  return {};
}

// Needs the header from BuildRecords already sized, since it writes into it. With running 100,
// headerLength 16 and sizes 23 and 28, the texts start at 116 and 139 and running ends at 167;
// every sum wraps modulo 65536.
void CAlarmList::AssignOffsets(AlarmRecords& out, uint16_t& running) const {
  uint16_t next = static_cast<uint16_t>(running + out.headerLength);
  for (size_t j = 0; j < out.textSizes.size(); ++j) {
    PutU16(out.header, kHeaderFixed + kHeaderEntry * j + 1, next);
    next = static_cast<uint16_t>(next + out.textSizes[j]);
  }
  running = next;
}

// Texts follow the header directly, which is the layout the offsets from AssignOffsets assume.
void CAlarmList::AppendRecords(const AlarmRecords& built, std::vector<uint8_t>& image) {
  image.insert(image.end(), built.header.begin(), built.header.end());
  image.insert(image.end(), built.textRecords.begin(), built.textRecords.end());
}

}  // namespace pv570
