// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/components/CBarTide.h"

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"
#include "core/components/RangeRepair.h"
#include "core/components/RecordBytes.h"
#include "core/components/RecordVersion.h"
#include "core/protocol/AreaTypeCode.h"

namespace pv570 {

namespace {

// The largest unsigned value of an element of `bytes` bytes, in 32 bits:
// 0 for a bit area, 255, 65535, and all bits set for 4 bytes or more.
int32_t FullScaleOfBytes(int bytes) {
  if (bytes <= 0) return 0;
  if (bytes >= 4) return -1;  // all 32 bits set
  return static_cast<int32_t>((uint32_t{1} << (8 * bytes)) - 1);
}

// The limit-warning state of repaired scales.
constexpr uint8_t kScaleWarning = 3;

}  // namespace

CBarTide::CBarTide(const ProtocolProfile& protocol) : CBase(protocol) {
  signedFlag = 0;
  regCount = 1;
  address = 0;
  const int bytes = protocol.code == kParamProtocol ? 4 : AreaBytes(protocol, 0, AreaList::Register);
  fullScale = FullScaleOfBytes(bytes);
  if (protocol.code == kParamProtocol) {
    paramWord = 0x0101;  // group "RC", address 1
    address = 1;
    subAddress = 5;
  }
}

Rect CBarTide::RectAt(int32_t left, int32_t top) const {
  return {left, top, static_cast<int32_t>(left + width * 2.25 + 0.5),
          static_cast<int32_t>(top + height * 2.25 + 0.5)};
}

void CBarTide::BuildRecord(DownloadRecord& out, RecordContext& context) const {
  CBase::BuildRecord(out, context);
  int32_t full = fullScale, zero = zeroScale;
  if (RepairRangeForRecord(full, zero, signedFlag != 0, "fullScale", "zeroScale", context.repairs)) {
    context.flags.limitWarning = kScaleWarning;
  }

  const bool byParameter = context.protocol.code == kParamProtocol;
  const uint8_t typeCode = byParameter ? paramType : AreaTypeCode(context.protocol, areaIndex, AreaList::Register);
  out.record[2] = static_cast<uint8_t>(FlagBit(signedFlag, 4) | FlagBit(decimalMode, 5));
  out.record[3] = station;
  out.record[4] = typeCode;
  PutU16(out.record, 5, byParameter ? paramWord : address);
  out.record[7] = ReadByteCount(typeCode, regCount);
  out.record[8] = subAddress;
  out.record[9] = width;
  out.record[10] = height;
  PutI32(out.record, 11, full);
  PutI32(out.record, 15, zero);
}

}  // namespace pv570
