#include "core/components/CLightFunc.h"

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"
#include "core/protocol/ProtocolSet.h"

namespace pv570 {

void CLightFunc::Serialize(ArchiveWriter& ar) const {
  CBase::Serialize(ar);
  ar.U8(doubleSize);
  ar.U8(inverse);
  ar.U8(subAddress);
  ar.U8(face);
  ar.U8(station);
  ar.U8(areaIndex);
  ar.U16(address);
}

void CLightFunc::Serialize(ArchiveReader& ar) {
  CBase::Serialize(ar);
  doubleSize = ar.U8();
  inverse = ar.U8();
  subAddress = ar.U8();
  face = ar.U8();
  station = ar.U8();
  areaIndex = ar.U8();
  address = ar.U16();
}

void CLightFunc::ToJson(Json& j) const {
  CBase::ToJson(j);
  j["doubleSize"] = doubleSize;
  j["inverse"] = inverse;
  j["subAddress"] = subAddress;
  j["face"] = face;
  j["station"] = station;
  j["areaIndex"] = areaIndex;
  j["address"] = address;
}

void CLightFunc::ReadJson(JsonObjectIn& in) {
  CBase::ReadJson(in);
  in.Int("doubleSize", doubleSize);
  in.Int("inverse", inverse);
  in.Int("subAddress", subAddress);
  in.Int("face", face);
  in.Int("station", station);
  in.Int("areaIndex", areaIndex);
  in.Int("address", address);
}

void CLightFunc::BuildRecord(RecordContext& context) {
  CBase::BuildRecord(context);
  record[3] = station;
  record[8] = subAddress;
}

uint16_t CLightFunc::CoilAddress(const ProtocolProfile& protocol, uint16_t paramWord) const {
  constexpr ProtocolSet kWordAndBit = {11, 12, 18, 22};
  if (kWordAndBit.Contains(protocol.code)) return static_cast<uint16_t>(address * 16 + subAddress);
  if (protocol.code == kParamProtocol) return paramWord;
  return address;
}

}  // namespace pv570
