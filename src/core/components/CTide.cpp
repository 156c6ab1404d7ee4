#include "core/components/CTide.h"

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"
#include "core/components/RecordBytes.h"

namespace pv570 {

CTide::CTide(const ProtocolProfile& protocol) : DescribedComponent(protocol) {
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

void CTide::CalcRecordLength() { recordLength = 24; }

void CTide::BuildRecord(RecordContext& context) {
  CBarTide::BuildRecord(context);
  record[19] = points;
  PutU16(record, 20, interval);
  record[22] = trendCount;
  record[23] = trendIndex;
}

}  // namespace pv570
