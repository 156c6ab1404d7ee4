// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/components/CBar.h"

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"

namespace pv570 {

// Defaults after CBarTide's: kind Bar, growing up, subAddress 0 and 16 dots wide; the 48-dot
// height comes from CBarTide.
CBar::CBar(const ProtocolProfile& protocol) : DescribedComponent(protocol) {
  kind = static_cast<uint8_t>(ComponentKind::Bar);
  direction = static_cast<uint8_t>(BarDirection::Up);
  subAddress = 0;
  width = kDefaultWidth;
}

CBar::CBar(const ProtocolProfile& protocol, Point at) : CBar(protocol) {
  x = PixelsToDots(at.x);
  y = PixelsToDots(at.y);
}

void CBar::CalcRecordLength(DownloadRecord& out) const { out.recordLength = 20; }

void CBar::BuildRecord(DownloadRecord& out, RecordContext& context) const {
  // Fills bytes 0..18 into a record sized by CalcRecordLength, which must run first; byte 19 is
  // then set below.
  CBarTide::BuildRecord(out, context);
  // A direction past "right" (a damaged file) has no bit.
  out.record[19] = direction < 8 ? static_cast<uint8_t>(1u << direction) : 0;
}

}  // namespace pv570
