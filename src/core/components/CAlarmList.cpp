#include "core/components/CAlarmList.h"

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"

namespace pv570 {

CAlarmList::CAlarmList(const ProtocolProfile& protocol) {
  switch (protocol.code) {
    case 2: station = 2; break;
    case 5: station = 0; break;
    default: station = 1; break;
  }
}

void CAlarmList::Reset(const ProtocolProfile& protocol) {
  texts.clear();
  switch (protocol.code) {
    case 2: station = 2; break;
    case 5: case 11: case 17: case 18: case 22: case 36: station = 0; break;
    default: station = 1; break;
  }
  address = protocol.code == 5 ? 16 : 0;
  bitOffset = 0;
  subAddress = 0;
  // The area index of the previous project may not exist in the new
  // protocol's area list.
  areaIndex = 0;
}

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

void CAlarmList::FromJson(const Json& j) {
  JsonGet(j, "station", station);
  JsonGet(j, "address", address);
  JsonGet(j, "subAddress", subAddress);
  JsonGet(j, "areaIndex", areaIndex);
  JsonGet(j, "bitOffset", bitOffset);
  auto it = j.find("texts");
  if (it == j.end()) return;
  if (!it->is_array()) throw JsonFieldError("field \"texts\" must be an array of texts");
  std::vector<std::string> read;
  read.reserve(it->size());
  for (const auto& text : *it) read.push_back(TextFromJson(text, "texts"));
  texts = std::move(read);
}

}  // namespace pv570
