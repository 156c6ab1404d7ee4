// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/components/CTide.h"

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"
#include "core/components/RecordBytes.h"

namespace pv570 {

// The kind code is set here, so a trend read from a file and a trend placed on the canvas both
// carry it; the width, points and interval defaults come from the class.
CTide::CTide(const ProtocolProfile& protocol) : DescribedComponent(protocol) {
  kind = static_cast<uint8_t>(ComponentKind::Trend);
  subAddress = 0;
  width = kDefaultWidth;
}

// Delegates to the archive constructor, so a placed trend differs from a read one only in its
// position.
CTide::CTide(const ProtocolProfile& protocol, Point at) : CTide(protocol) {
  x = PixelsToDots(at.x);
  y = PixelsToDots(at.y);
}

void CTide::CalcRecordLength(DownloadRecord& out) const { out.recordLength = 24; }

void CTide::BuildRecord(DownloadRecord& out, RecordContext& context) const {
  // The shared bar and trend part writes the bytes before 19 first; the trend's own bytes follow,
  // and bytes 22 and 23 are taken from the DownloadRecord.
  CBarTide::BuildRecord(out, context);
  out.record[19] = points;
  PutU16(out.record, 20, interval);
  out.record[22] = out.trendCount;
  out.record[23] = out.trendIndex;
}

}  // namespace pv570
