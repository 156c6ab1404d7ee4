// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CTide: the trend graph ("趋势图", kind 7). Samples a register every
// `interval` seconds and plots the last `points` samples across its width.
// A new trend is 96 x 48 dots.
//
// File record: the CBarTide part, then interval (u16), points, subAddress and
// 99 reserved zero bytes. Its place among the trends of its screen is not
// download compiler numbers the trends of each screen before use.

#include <cstdint>
#include <memory>

#include "core/components/CBarTide.h"
#include "core/components/DescribedComponent.h"

namespace pv570 {

class CTide final : public DescribedComponent<CTide, CBarTide> {
 public:
  static constexpr int kReservedBytes = 99;
  static constexpr uint8_t kDefaultWidth = 96;
  static constexpr uint8_t kDefaultPoints = 20;
  static constexpr uint16_t kDefaultInterval = 5;

  // The defaults of a new trend; the archive factory uses this one.
  explicit CTide(const ProtocolProfile& protocol);
  // A new trend at a canvas point (pixels, taken to the nearest dot).
  CTide(const ProtocolProfile& protocol, Point at);

  static constexpr const char* kClassName = "CTide";
  static constexpr ComponentKind kKind = ComponentKind::Trend;
  bool operator==(const CTide&) const = default;


  // Download record, 24 bytes: the CBarTide part, then 19 points,
  // 20, 21 interval, 22 trendCount, 23 trendIndex. The compiler sets
  // trendIndex and trendCount in the DownloadRecord before BuildRecord.
  void CalcRecordLength(DownloadRecord& out) const override;
  void BuildRecord(DownloadRecord& out, RecordContext& context) const override;

  uint8_t points = kDefaultPoints;       // samples kept ("数据采集:")
  uint16_t interval = kDefaultInterval;  // seconds between samples ("采样间隔:")
  // The stored fields, in file order (FieldDescription.h).
  template <class Self, class D>
  static void DescribeFields(Self& self, D& d) {
    CBarTide::DescribeFields(self, d);
    d.Field("interval", self.interval);
    d.Field("points", self.points);
    d.Field("subAddress", self.subAddress);
    d.Reserved(kReservedBytes);
  }
};

}  // namespace pv570
