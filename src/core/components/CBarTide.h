// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CBarTide: the common part of the bar graph (CBar) and the trend graph
// (CTide). Both read one register, or a group of consecutive registers, from
// the protocol's register area list and scale the value between zeroScale
// and fullScale inside a width x height dot rectangle.
//
// File record: base record (kind, x, y), width, height, decimalMode,
// signedFlag, fullScale (i32), zeroScale (i32), station, areaIndex,
// address (u16), regCount, paramIndex, paramWord (u16), paramType. Files of
// version 10 and lower end this part at regCount. The derived class
// continues the record.

#include <cstdint>

#include "core/components/CBase.h"
#include "core/components/RecordVersion.h"

namespace pv570 {

class CBarTide : public CBase {
 public:
  // Height of a new graph in dots.
  static constexpr uint8_t kDefaultHeight = 48;

  // The shared first part of the derived records, in file order
  // (FieldDescription.h).
  template <class Self, class D>
  static void DescribeFields(Self& self, D& d) {
    CBase::DescribeFields(self, d);
    d.Field("width", self.width);
    d.Field("height", self.height);
    d.Field("decimalMode", self.decimalMode);
    d.Field("signedFlag", self.signedFlag);
    d.Field("fullScale", self.fullScale);
    d.Field("zeroScale", self.zeroScale);
    d.Field("station", self.station);
    d.Field("areaIndex", self.areaIndex);
    d.Field("address", self.address);
    d.Field("regCount", self.regCount);
    d.Field("paramIndex", self.paramIndex, kFirstVersionWithParamFields);
    d.Field("paramWord", self.paramWord, kFirstVersionWithParamFields);
    d.Field("paramType", self.paramType, kFirstVersionWithParamFields);
  }

  // (left, top, left + width x 2.25, top + height x 2.25), each
  // corner rounded half up as the canvas geometry does.
  Rect RectAt(int32_t left, int32_t top) const override;

  // Download record bytes 0..18, shared by bar and trend:
  //   0, 1 x, y;  2 attributes (bit 4 signed, bit 5 decimal);  3 station;
  //   4 area type code (paramType for protocol 31);  5, 6 address (paramWord
  //   for protocol 31);  7 bytes to read;  8 subAddress;  9 width;
  //   10 height;  11..14 fullScale;  15..18 zeroScale.
  // Scales entered the wrong way round are sent repaired (RepairRange,
  // compared as signed or unsigned numbers by signedFlag), listed as
  // repairs (the component keeps its values), and set the limit-warning
  // state to 3.
  void BuildRecord(DownloadRecord& out, RecordContext& context) const override;

  // Value drawn as a full bar / the top of the trend ("满额度值").
  int32_t fullScale = 0;
  // Value drawn as an empty bar / the bottom of the trend ("零额度值").
  int32_t zeroScale = 0;
  uint8_t height = kDefaultHeight;  // dots ("高:")
  uint8_t width = 0;                // dots ("宽:"), set by the derived class
  // Protocol 31: area group in the high byte, low byte of `address` below.
  uint16_t paramWord = 0;
  // Protocol 31: type code of the chosen parameter.
  uint8_t paramType = 0;

 protected:
  // Base defaults of the protocol, then: unsigned, one register at address 0,
  // and a full scale of all bits of one element of the first register area
  // (4 bytes for protocol 31).
  explicit CBarTide(const ProtocolProfile& protocol);
  CBarTide(const CBarTide&) = default;
  CBarTide& operator=(const CBarTide&) = default;

 public:
  // For the classes' defaulted comparisons; compare components with SameFields.
  bool operator==(const CBarTide&) const = default;
};

}  // namespace pv570
