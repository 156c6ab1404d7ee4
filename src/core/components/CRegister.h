// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CRegister: a numeric register ("寄存器", kind 2). Shows the value of one
// PLC register (or of `regCount` consecutive ones read as one number) as a
// number of `digits` digits with `decimals` after the point, optionally
// signed, and optionally lets the operator enter a value ("设  定") within
// input limits and behind the panel password ("加  密"). The editor draws a
// sample number of the configured width; the panel formats the real value.
//
// File record: base record (kind, x, y), doubleSize, inverse, station,
// areaIndex, address (u16), regCount, digits, decimals, settable, limitsOn,
// inputHigh, inputLow, engHigh, engLow (4 bytes each), passwordProtected,
// decimalMode, signedFlag, dataMode, subAddress, paramIndex, paramType,
// paramAddress (u16), 99 reserved zero bytes. Files of version 10 and lower
// lack paramIndex, paramType and paramAddress, which then keep their
// defaults. The full record is always written.

#include <cstdint>
#include <memory>
#include <string>

#include "core/components/CBase.h"
#include "core/components/DescribedComponent.h"
#include "core/components/RecordVersion.h"

namespace pv570 {

class CRegister final : public DescribedComponent<CRegister, CBase> {
 public:
  static constexpr int kReservedBytes = 99;

  // The archive factory's object: base defaults, and the placing defaults
  // for the register's own fields.
  explicit CRegister(const ProtocolProfile& protocol);
  // A new register at a canvas point (pixels, taken to the nearest dot):
  // 5 digits, no decimals, limits 0 .. 2^(8 x bytes) - 1 for the bytes per
  // element of the first register area (2 for protocol 31), address 0
  // (1024 for protocol 7).
  CRegister(const ProtocolProfile& protocol, Point at);

  static constexpr const char* kClassName = "CRegister";
  static constexpr ComponentKind kKind = ComponentKind::Register;
  bool operator==(const CRegister&) const = default;


  // Cells() character cells wide.
  Rect RectAt(int32_t left, int32_t top) const override;

  // Download record, 11 bytes, 19 with input limits, 27 with input and
  // engineering limits (limitsOn with dataMode 1):
  //   0, 1 x, y;  2 attributes (bit 0 inverse, 1 double size, 2 dataMode,
  //   3 settable, 4 signed, 5 decimal, 6 password, 7 limitsOn);  3 station;
  //   4 area type code (paramType for protocol 31);  5, 6 address
  //   (paramAddress for protocol 31);  7 bytes to read;  8 subAddress;
  //   9 RecordCells();  10 decimals;  11.. inputHigh, inputLow, then engHigh,
  //   engLow, 4 bytes each.
  // BuildRecord sends input limits entered the wrong way round repaired
  // (RepairRange), lists the repair (the component keeps its values), and
  // sets the limit-warning state to 1; a password-protected register marks the
  // password as used. A register has no text.
  void CalcRecordLength(DownloadRecord& out) const override;
  void BuildRecord(DownloadRecord& out, RecordContext& context) const override;

  // Cells the panel reserves (record byte 9): digits + signedFlag, one more
  // for the point when there are decimals, and one more for a leading zero
  // when decimals >= digits. Unlike Cells(), it counts the point also when
  // decimals > digits.
  int32_t RecordCells() const;

  // Character cells on screen: digits + signedFlag + point cells, where the
  // point takes 2 cells when decimals == digits (a leading zero and the
  // point), 1 when 0 < decimals < digits, and 0 when there are no decimals
  // or when decimals > digits (an error, see DecimalsError).
  static int32_t Cells(uint8_t digits, uint8_t decimals, uint8_t signedFlag);
  int32_t Cells() const { return Cells(digits, decimals, signedFlag); }
  // True when decimals > digits: the register cannot be shown as configured
  // ("寄存器出现错误"); its width is then measured without the point.
  bool DecimalsError() const { return decimals > digits; }

  // The number the editor draws (ASCII): the first `digits` digits of
  // 1234567890 1234..., split at `decimals` from the right, with a leading
  // "-" when signed. Digits 5, decimals 2, signed: "-123.45"; digits 3,
  // decimals 3: "0.123". The fraction is written without leading zeros, as
  // the panel's own sample is.
  static std::string SampleText(uint8_t digits, uint8_t decimals, uint8_t signedFlag);
  std::string SampleText() const { return SampleText(digits, decimals, signedFlag); }

  // Largest value of `bytes` bytes (2^(8 x bytes) - 1, all bits set from 4
  // bytes on), as the 32-bit limit fields hold it.
  static int32_t FullScale(int bytes);

  uint8_t decimals = 0;           // digits after the point, 0..10
  uint8_t digits = 5;             // digits shown, 1..10
  uint8_t passwordProtected = 0;  // "加  密"
  uint8_t dataMode = 0;           // 0 raw data, 1 engineering data
  uint8_t settable = 0;           // "设  定"
  uint8_t limitsOn = 0;           // "上下限"
  // Limits: unsigned when signedFlag is 0, signed when it is 1.
  int32_t inputHigh = 0;
  int32_t inputLow = 0;
  int32_t engHigh = 0;
  int32_t engLow = 0;
  uint16_t paramAddress = 0;  // protocol 31: used instead of `address`
  uint8_t paramType = 0;      // protocol 31: used instead of the area's type code
  // The stored fields, in file order (FieldDescription.h).
  template <class Self, class D>
  static void DescribeFields(Self& self, D& d) {
    CBase::DescribeFields(self, d);
    d.Field("doubleSize", self.doubleSize);
    d.Field("inverse", self.inverse);
    d.Field("station", self.station);
    d.Field("areaIndex", self.areaIndex);
    d.Field("address", self.address);
    d.Field("regCount", self.regCount);
    d.Field("digits", self.digits);
    d.Field("decimals", self.decimals);
    d.Field("settable", self.settable);
    d.Field("limitsOn", self.limitsOn);
    d.Limit("inputHigh", self.inputHigh, self.signedFlag);
    d.Limit("inputLow", self.inputLow, self.signedFlag);
    d.Limit("engHigh", self.engHigh, self.signedFlag);
    d.Limit("engLow", self.engLow, self.signedFlag);
    d.Field("passwordProtected", self.passwordProtected);
    d.Field("decimalMode", self.decimalMode);
    d.Field("signedFlag", self.signedFlag);
    d.Field("dataMode", self.dataMode);
    d.Field("subAddress", self.subAddress);
    d.Field("paramIndex", self.paramIndex, kFirstVersionWithParamFields);
    d.Field("paramType", self.paramType, kFirstVersionWithParamFields);
    d.Field("paramAddress", self.paramAddress, kFirstVersionWithParamFields);
    d.Reserved(kReservedBytes);
  }
};

}  // namespace pv570
