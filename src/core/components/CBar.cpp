#include "core/components/CBar.h"

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"

namespace pv570 {

CBar::CBar(const ProtocolProfile& protocol) : CBarTide(protocol) {
  kind = static_cast<uint8_t>(ComponentKind::Bar);
  direction = static_cast<uint8_t>(BarDirection::Up);
  subAddress = 0;
  width = kDefaultWidth;
}

CBar::CBar(const ProtocolProfile& protocol, Point at) : CBar(protocol) {
  x = PixelsToDots(at.x);
  y = PixelsToDots(at.y);
}

std::unique_ptr<CBase> CBar::Clone() const {
  auto copy = std::make_unique<CBar>(*this);
  copy->ClearRecord();
  return copy;
}

void CBar::Serialize(ArchiveWriter& ar) const {
  CBarTide::Serialize(ar);
  ar.U8(direction);
  ar.U8(subAddress);
  ar.Zeros(kReservedBytes);
}

void CBar::Serialize(ArchiveReader& ar) {
  CBarTide::Serialize(ar);
  direction = ar.U8();
  subAddress = ar.U8();
  ar.Skip(kReservedBytes);
}

void CBar::ToJson(Json& j) const {
  CBarTide::ToJson(j);
  j["direction"] = direction;
  j["subAddress"] = subAddress;
}

void CBar::ReadJson(JsonObjectIn& in) {
  CBarTide::ReadJson(in);
  in.Int("direction", direction);
  in.Int("subAddress", subAddress);
}

void CBar::CalcRecordLength() { recordLength = 20; }

void CBar::BuildRecord(RecordContext& context) {
  CBarTide::BuildRecord(context);
  // A direction past "right" (a damaged file) has no bit.
  record[19] = direction < 8 ? static_cast<uint8_t>(1u << direction) : 0;
}

}  // namespace pv570
