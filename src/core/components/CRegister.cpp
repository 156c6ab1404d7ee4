// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/components/CRegister.h"

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"
#include "core/components/RangeRepair.h"
#include "core/components/RecordBytes.h"
#include "core/components/RecordVersion.h"
#include "core/components/TextGeometry.h"
#include "core/protocol/AreaTypeCode.h"

namespace pv570 {

namespace {

// The download record: 11 fixed bytes, then up to two pairs of limits.
constexpr size_t kLimitsStart = 11;
// Each pair holds two 32-bit limits, high first.
constexpr size_t kLimitPairBytes = 8;
// The limit-warning state of repaired register limits.
constexpr uint8_t kRegisterLimitWarning = 1;

// Protocol 31 defaults to 2 bytes; other protocols use the width of register area 0.
int DefaultBytes(const ProtocolProfile& protocol) {
  if (protocol.code == kParamProtocol) return 2;
  return AreaBytes(protocol, 0, AreaList::Register);
}


}  // namespace

// The result is the largest unsigned value of `bytes` bytes: 1 gives 255 and 2 gives 65535. Four
// or more give -1, all bits set, and zero or fewer give 0.
int32_t CRegister::FullScale(int bytes) {
  if (bytes <= 0) return 0;
  if (bytes >= 4) return -1;  // all 32 bits set
  return static_cast<int32_t>((1u << (8 * bytes)) - 1);
}

CRegister::CRegister(const ProtocolProfile& protocol) : DescribedComponent(protocol) {
  kind = static_cast<uint8_t>(ComponentKind::Register);
  // The input and engineering high limits both start at the full scale of the default width, so
  // 65535 for 2 bytes.
  inputHigh = engHigh = FullScale(DefaultBytes(protocol));
}

CRegister::CRegister(const ProtocolProfile& protocol, Point at) : CRegister(protocol) {
  x = PixelsToDots(at.x);
  y = PixelsToDots(at.y);
  // Only a placed register takes the protocol's new-register address; the factory object keeps the
  // base default.
  address = protocol.newRegisterAddress;
}

int32_t CRegister::Cells(uint8_t digits, uint8_t decimals, uint8_t signedFlag) {
  int32_t pointCells = 0;
  // If `decimals` equals `digits`, "0." needs two cells. For example, 3 digits, 3 decimals, signed
  // gives 3 + 1 + 2 = 6 cells. More decimals than digits adds no point cells here.
  if (decimals > 0 && decimals < digits) pointCells = 1;
  else if (decimals > 0 && decimals == digits) pointCells = 2;
  return digits + signedFlag + pointCells;
}

Rect CRegister::RectAt(int32_t left, int32_t top) const {
  return {left, top, left + TextWidthPixels(Cells(), doubleSize), top + TextHeightPixels(doubleSize)};
}

std::string CRegister::SampleText(uint8_t digits, uint8_t decimals, uint8_t signedFlag) {
  // Built from the digit string rather than as an integer, so that no
  // number of digits can overflow.
  std::string sample;
  // The digits cycle 1..9, 0, so 5 digits give "12345".
  for (int i = 0; i < digits; ++i) sample += static_cast<char>('0' + (i + 1) % 10);
  const size_t split = decimals < digits ? size_t{digits} - decimals : 0;
  std::string whole = sample.substr(0, split);
  std::string fraction = sample.substr(split);
  // Leading zeros of the fraction are dropped. For example, 10 digits with 1 decimal split into
  // "123456789" and "0". That "0" is emptied here and then shown as "123456789.0".
  fraction.erase(0, fraction.find_first_not_of('0'));  // npos erases everything

  std::string out = signedFlag != 0 ? "-" : "";
  out += whole.empty() ? "0" : whole;
  if (decimals > 0) out += "." + (fraction.empty() ? std::string("0") : fraction);
  return out;
}

// Unlike Cells, more decimals than digits still count two point cells. For example, 2 digits with
// 3 decimals give 4 cells here but 2 in Cells.
int32_t CRegister::RecordCells() const {
  int32_t cells = digits + (signedFlag != 0 ? 1 : 0);
  if (decimals > 0) {
    ++cells;
    if (decimals >= digits) ++cells;
  }
  return cells;
}

void CRegister::CalcRecordLength(DownloadRecord& out) const {
  // With limits on there is one pair (input), or two with dataMode (engineering added), so the
  // record is 11, 19 or 27 bytes.
  const int limitBlocks = limitsOn != 0 ? (dataMode != 0 ? 2 : 1) : 0;
  out.recordLength = static_cast<uint16_t>(kLimitsStart + kLimitPairBytes * limitBlocks);
}

void CRegister::BuildRecord(DownloadRecord& out, RecordContext& context) const {
  CBase::BuildRecord(out, context);
  int32_t high = inputHigh, low = inputLow;
  // Copies are repaired, so the stored limits are left as they are. Any repair raises the limit
  // warning for the compile.
  if (RepairRangeForRecord(high, low, signedFlag != 0, "inputHigh", "inputLow", context.repairs)) {
    context.flags.limitWarning = kRegisterLimitWarning;
  }
  if (passwordProtected != 0) context.flags.passwordUsed = true;

  const bool byParameter = context.protocol.code == kParamProtocol;
  const uint8_t typeCode = byParameter ? paramType : AreaTypeCode(context.protocol, areaIndex, AreaList::Register);
  out.record[2] = static_cast<uint8_t>(FlagBit(inverse, 0) | FlagBit(doubleSize, 1) | FlagBit(dataMode, 2) |
                                   FlagBit(settable, 3) | FlagBit(signedFlag, 4) | FlagBit(decimalMode, 5) |
                                   FlagBit(passwordProtected, 6) | FlagBit(limitsOn, 7));
  out.record[3] = station;
  out.record[4] = typeCode;
  // Under protocol 31 paramAddress takes the place of `address`, as paramType does for the area's
  // type code.
  PutU16(out.record, 5, byParameter ? paramAddress : address);
  out.record[7] = ReadByteCount(typeCode, regCount);
  out.record[8] = subAddress;
  out.record[9] = static_cast<uint8_t>(RecordCells());
  out.record[10] = decimals;
  // Each limit pair is written only when the record length from CalcRecordLength left room for it.
  if (out.record.size() >= kLimitsStart + kLimitPairBytes) {
    PutI32(out.record, kLimitsStart, high);
    PutI32(out.record, kLimitsStart + 4, low);
  }
  if (out.record.size() >= kLimitsStart + 2 * kLimitPairBytes) {
    PutI32(out.record, kLimitsStart + kLimitPairBytes, engHigh);
    PutI32(out.record, kLimitsStart + kLimitPairBytes + 4, engLow);
  }
}

}  // namespace pv570
