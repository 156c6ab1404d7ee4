// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CLightFunc: the common part of the two image-drawn components, the
// indicator light (CLight) and the function key (CFunction). Both are drawn
// from one set of 36 x 36 pixel images, address one PLC bit or word, and
// share the first part of their file record:
//
//   base record (kind, x, y), doubleSize, inverse, subAddress, face,
//   station, areaIndex, address (u16)
//
// The derived class continues the record. Never placed on a screen by
// itself.

#include <array>
#include <cstdint>

#include "core/components/CBase.h"
#include "core/components/RecordVersion.h"

namespace pv570 {

class CLightFunc : public CBase {
 public:
  // The light and key image set: image n is bitmap resource 330 + n. Images
  // 0..3 are the lamps (round unlit, round lit, square unlit, square lit),
  // 4 + 3k .. 6 + 3k key k (plain, inverted, dotted outline), 64 and 65 the
  // pointing hand (white on dark, dark on white).
  static constexpr int kImageCount = 66;
  static constexpr int32_t kFirstImageResource = 330;
  // Side of one image in editor pixels (16 dots).
  static constexpr int32_t kImagePixels = 36;
  static constexpr std::array<int32_t, kImageCount> imageTable = [] {
    std::array<int32_t, kImageCount> table{};
    for (int n = 0; n < kImageCount; ++n) table[n] = kFirstImageResource + n;
    return table;
  }();

  // The shared first part of the derived records, in file order
  // (FieldDescription.h).
  template <class Self, class D>
  static void DescribeFields(Self& self, D& d) {
    CBase::DescribeFields(self, d);
    d.Field("doubleSize", self.doubleSize);
    d.Field("inverse", self.inverse);
    d.Field("subAddress", self.subAddress);
    d.Field("face", self.face);
    d.Field("station", self.station);
    d.Field("areaIndex", self.areaIndex);
    d.Field("address", self.address);
  }

  // The two download record bytes lights and keys share, after the base's
  // x and y: byte 3 station, byte 8 subAddress.
  void BuildRecord(DownloadRecord& out, RecordContext& context) const override;

  // Light: shape (0 round, 1 square). Function key: key number 0..19.
  uint8_t face = 0;

 protected:
  explicit CLightFunc(const ProtocolProfile& protocol) : CBase(protocol) {}
  CLightFunc(const CLightFunc&) = default;
  CLightFunc& operator=(const CLightFunc&) = default;

 public:
  // For the classes' defaulted comparisons; compare components with SameFields.
  bool operator==(const CLightFunc&) const = default;

 protected:
  // 1, or 2 with "倍角": how many times kImagePixels one image takes. Any
  // non-zero byte counts as set, so a damaged file cannot make a giant.
  int32_t SizeFactor() const { return doubleSize != 0 ? 2 : 1; }

  // Record bytes 5, 6 for a coil: protocols 11, 12, 18 and 22 address a bit
  // as address x 16 + subAddress; protocol 31 sends `paramWord`; the others
  // the address itself.
  uint16_t CoilAddress(const ProtocolProfile& protocol, uint16_t paramWord) const;
};

}  // namespace pv570
