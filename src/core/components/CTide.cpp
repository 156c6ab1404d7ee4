#include "core/components/CTide.h"

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"
#include "core/components/RecordBytes.h"

namespace pv570 {

CTide::CTide(const ProtocolProfile& protocol) : CBarTide(protocol) {
  kind = static_cast<uint8_t>(ComponentKind::Trend);
  subAddress = 0;
  width = kDefaultWidth;
}

CTide::CTide(const ProtocolProfile& protocol, Point at) : CTide(protocol) {
  x = PixelsToDots(at.x);
  y = PixelsToDots(at.y);
}

std::unique_ptr<CBase> CTide::Clone() const {
  auto copy = std::make_unique<CTide>(*this);
  copy->ClearRecord();
  copy->trendIndex = 0;
  copy->trendCount = 0;
  return copy;
}

void CTide::Serialize(ArchiveWriter& ar) const {
  CBarTide::Serialize(ar);
  ar.U16(interval);
  ar.U8(points);
  ar.U8(subAddress);
  ar.Zeros(kReservedBytes);
}

void CTide::Serialize(ArchiveReader& ar) {
  CBarTide::Serialize(ar);
  interval = ar.U16();
  points = ar.U8();
  subAddress = ar.U8();
  ar.Skip(kReservedBytes);
}

void CTide::ToJson(Json& j) const {
  CBarTide::ToJson(j);
  j["interval"] = interval;
  j["points"] = points;
  j["subAddress"] = subAddress;
}

void CTide::ReadJson(JsonObjectIn& in) {
  CBarTide::ReadJson(in);
  in.Int("interval", interval);
  in.Int("points", points);
  in.Int("subAddress", subAddress);
}

void CTide::CalcRecordLength() { recordLength = 24; }

void CTide::BuildRecord(RecordContext& context) {
  CBarTide::BuildRecord(context);
  record[19] = points;
  PutU16(record, 20, interval);
  record[22] = trendCount;
  record[23] = trendIndex;
}

}  // namespace pv570
