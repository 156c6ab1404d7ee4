// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page shared by the bar graph and the trend graph: what each control
// shows for the graph under the selected protocol, and what the graph
// becomes on each change. The form works on its own copy; component() is
// the graph as changed so far.
//
// The scale fields take the range of the register they read: as many bits
// as the area's elements hold, times the register count (the bar) or as
// the panel counts the bytes of a trend; signed or not by "有符号数". Once
// the area, the count or the sign changed with more than one register or
// 4-byte elements, they take the whole 32-bit range instead, and a value
// outside it is refused (the field keeps the last accepted value).

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/components/CBarTide.h"
#include "core/forms/FieldState.h"
#include "core/protocol/ProtocolProfile.h"

namespace pv570 {

class BarTrendForm {
 public:
  // `graph` is a CBar or a CTide.
  BarTrendForm(const CBarTide& graph, const ProtocolProfile& profile);

  const CBarTide& component() const { return *graph_; }
  bool isBar() const { return bar_; }
  // "棒状图属性" or "趋势图属性" (UTF-8).
  const char* Title() const;

  NumField X() const;
  NumField Y() const;
  NumField Width() const;        // "宽:" 16 .. 192 - x
  NumField Height() const;       // "高:" 16 .. 64 - y
  NumField Station() const;      // "局号:"
  ChoiceField Area() const;      // "类型:" the register area list
  NumField Address() const;      // "地址:"
  NumField SubAddress() const;   // beside the address, decimal
  NumField RegCount() const;     // "寄存器个数:"
  ChoiceField SubType() const;   // "子类型:" protocol 31 only
  ChoiceField Mode() const;      // "HEX/BCD" 0 / "十进制" 1
  CheckField Signed() const;     // "有符号数"
  NumField FullScale() const;    // "满额度值:"
  NumField ZeroScale() const;    // "零额度值:"
  ChoiceField Direction() const; // "方向:" bar only
  NumField Points() const;       // "数据采集:" trend only, 2 .. width - 2
  NumField Interval() const;     // "采样间隔:" trend only, 1 .. 60000

  void SetX(int64_t x);
  void SetY(int64_t y);
  // A narrower trend keeps at most width - 2 points.
  void SetWidth(int64_t width);
  void SetHeight(int64_t height);
  void SetStation(int64_t station);
  void SetArea(int index);
  void SetAddress(int64_t address);
  void SetSubAddress(int64_t subAddress);
  void SetRegCount(int64_t count);
  void SetSubType(int index);
  // "HEX/BCD" clears "有符号数".
  void SetMode(int mode);
  void SetSigned(bool on);
  // As shown by FullScale() and ZeroScale(): unsigned as the 32-bit
  // pattern. A value outside the field's range is refused.
  void SetFullScale(int64_t value);
  void SetZeroScale(int64_t value);
  // A bar turned to the other axis swaps its width and height.
  void SetDirection(int direction);
  void SetPoints(int64_t points);
  void SetInterval(int64_t interval);

 private:
  std::string_view AreaName() const;
  // The scale range as the page is filled, or after the area, the count
  // or the sign changed (the scales are then brought into it).
  void ComputeScaleRange(bool afterChange);
  // The register count the area allows; the parameter under protocol 31.
  void Settle();
  NumField Scale(int32_t value) const;
  int32_t Stored(int64_t shown) const;

  std::unique_ptr<CBarTide> graph_;
  ProtocolProfile profile_;
  bool bar_ = true;
  int64_t scaleMin_ = 0;
  int64_t scaleMax_ = 0;
};

}  // namespace pv570
