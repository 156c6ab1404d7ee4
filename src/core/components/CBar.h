// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CBar: the bar graph ("棒状图", kind 6). Draws a register value as a bar that
// grows from one side of its rectangle. A new bar is 16 x 48 dots.
//
// File record: the CBarTide part, then direction, subAddress and 99 reserved
// zero bytes.

#include <cstdint>
#include <memory>

#include "core/components/CBarTide.h"
#include "core/components/DescribedComponent.h"

namespace pv570 {

// The side a bar grows from ("方向:").
enum class BarDirection : uint8_t { Up = 0, Down = 1, Left = 2, Right = 3 };

class CBar final : public DescribedComponent<CBar, CBarTide> {
 public:
  static constexpr int kReservedBytes = 99;
  static constexpr uint8_t kDefaultWidth = 16;

  // The defaults of a new bar; the archive factory uses this one.
  explicit CBar(const ProtocolProfile& protocol);
  // A new bar at a canvas point (pixels, taken to the nearest dot).
  CBar(const ProtocolProfile& protocol, Point at);

  static constexpr const char* kClassName = "CBar";
  static constexpr ComponentKind kKind = ComponentKind::Bar;
  bool operator==(const CBar&) const = default;


  // Download record, 20 bytes: the CBarTide part, then byte 19 the side the
  // bar grows from as one bit: 1 up, 2 down, 4 left, 8 right.
  void CalcRecordLength(DownloadRecord& out) const override;
  void BuildRecord(DownloadRecord& out, RecordContext& context) const override;

  BarDirection Direction() const { return static_cast<BarDirection>(direction); }

  uint8_t direction = 0;  // BarDirection
  // The stored fields, in file order (FieldDescription.h).
  template <class Self, class D>
  static void DescribeFields(Self& self, D& d) {
    CBarTide::DescribeFields(self, d);
    d.Field("direction", self.direction);
    d.Field("subAddress", self.subAddress);
    d.Reserved(kReservedBytes);
  }
};

}  // namespace pv570
