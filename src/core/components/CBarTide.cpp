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

void CBarTide::BuildRecord(RecordContext& context) {
  CBase::BuildRecord(context);
  if (RepairRange(fullScale, zeroScale, signedFlag != 0)) context.flags.limitWarning = kScaleWarning;

  const bool byParameter = context.protocol.code == kParamProtocol;
  const uint8_t typeCode = byParameter ? paramType : AreaTypeCode(context.protocol, areaIndex, AreaList::Register);
  record[2] = static_cast<uint8_t>(FlagBit(signedFlag, 4) | FlagBit(decimalMode, 5));
  record[3] = station;
  record[4] = typeCode;
  PutU16(record, 5, byParameter ? paramWord : address);
  record[7] = ReadByteCount(typeCode, regCount);
  record[8] = subAddress;
  record[9] = width;
  record[10] = height;
  PutI32(record, 11, fullScale);
  PutI32(record, 15, zeroScale);
}

}  // namespace pv570
