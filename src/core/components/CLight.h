// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CLight: the indicator light ("指示灯", kind 3). Shows one PLC coil, or one
// bit of a word, as a round or square lamp of 16 x 16 dots (32 x 32 with
// "倍角"); `inverse` is the logic (0 positive: unlit while the bit is 0,
// 1 negative). Its areas come from the protocol's third area list.
//
// File record: the CLightFunc part, then bitOffset, paramIndex, paramType,
// paramWord (u16) and 50 reserved zero bytes. Files of version 10 and lower
// hold only bitOffset before the reserved bytes.

#include <cstdint>
#include <memory>

#include "core/components/CLightFunc.h"
#include "core/components/DescribedComponent.h"
#include "core/components/RecordVersion.h"

namespace pv570 {

class CLight final : public DescribedComponent<CLight, CLightFunc> {
 public:
  static constexpr int kReservedBytes = 50;

  // The defaults of a new light (base defaults of the protocol, a round lamp
  // with positive logic); the archive factory uses this one.
  explicit CLight(const ProtocolProfile& protocol);
  // A new light at a canvas point (pixels, taken to the nearest dot).
  CLight(const ProtocolProfile& protocol, Point at);

  static constexpr const char* kClassName = "CLight";
  static constexpr ComponentKind kKind = ComponentKind::Light;
  bool operator==(const CLight&) const = default;


  // (left, top) with a side of 36 pixels, 72 with "倍角".
  Rect RectAt(int32_t left, int32_t top) const override;

  // Download record, 12 bytes:
  //   0, 1 x, y;  2 double size x 2;  3 station;  4 area type code of the
  //   third area list (paramType for protocol 31);  5, 6 CoilAddress;
  //   7 bytes to read;  8 subAddress;  9 bitOffset;  10, 11 the lamp glyph
  //   (0 round unlit, 1 round lit, 2 square unlit, 3 square lit) shown while
  //   the bit is 0 and while it is 1: unlit first with positive logic, lit
  //   first with negative logic.
  void CalcRecordLength(DownloadRecord& out) const override;
  void BuildRecord(DownloadRecord& out, RecordContext& context) const override;

  // Protocol 31: area group in the high byte, low byte of `address` below.
  uint16_t paramWord = 0;
  // Protocol 31: type code of the chosen parameter.
  uint8_t paramType = 0;
  // Bit number within the addressed word ("偏移:").
  uint8_t bitOffset = 0;
  // The stored fields, in file order (FieldDescription.h).
  template <class Self, class D>
  static void DescribeFields(Self& self, D& d) {
    CLightFunc::DescribeFields(self, d);
    d.Field("bitOffset", self.bitOffset);
    d.Field("paramIndex", self.paramIndex, kFirstVersionWithParamFields);
    d.Field("paramType", self.paramType, kFirstVersionWithParamFields);
    d.Field("paramWord", self.paramWord, kFirstVersionWithParamFields);
    d.Reserved(kReservedBytes);
  }
};

}  // namespace pv570
