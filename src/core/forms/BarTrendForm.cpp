// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forms/BarTrendForm.h"

#include <algorithm>

#include "core/components/CBar.h"
#include "core/components/CTide.h"
#include "core/forms/AddressRule.h"
#include "core/forms/FormMessages.h"
#include "core/forms/ParamRule.h"
#include "core/protocol/AreaTypeCode.h"
#include "core/protocol/ProtocolSet.h"

namespace pv570 {
namespace {

// Width and height never go below 16 and never past the panel edge: Width() allows 16 .. 192 - x
// and Height() 16 .. 64 - y.
constexpr int kMinSide = 16;
constexpr int kPanelWidth = 192;
constexpr int kPanelHeight = 64;
constexpr uint16_t kMaxInterval = 60000;
// The 32-bit limits a widened scale takes; the signed range is kept symmetric, so its minimum is
// -2147483647, not -2147483648.
constexpr int64_t kSignedLimit = 2147483647;
constexpr int64_t kUnsignedLimit = 4294967295;

// Protocols 20 and 23: a 32-bit counter area (type code 210) reads two
// registers and holds 200 .. 255.
constexpr ProtocolSet kCounterProtocols = {20, 23};
// The low nibble of this code is 2, but ComputeScaleRange gives the range 200 .. 255 before the
// nibble is looked at.
constexpr uint8_t kCounterType = 210;

// Used only under the parameter protocol: Settle passes these, with the single-parameter overrides
// for the RC area below, to PickParameter.
constexpr ParamDefault kGraphDefaults[] = {
    {"RC", 5, 50}, {"KV", 69, 100}, {"AI", 20, 50}, {"UI", 20, 50},
    {"AU", 5, 100}, {"DI", 16, 50}, {"DU", 31, 50},
};
constexpr ParamOverride kGraphOverrides[] = {
    {"RC", "Deviation_Max", 68, 100},
    {"RC", "Value", 69, 100},
    {"RC", "Setting", 75, 100},
    {"RC", "MinMaxResetInterval", 98, 50},
};

// Directions below Left count as vertical; SetDirection swaps the sides only when a change crosses
// this line.
bool Vertical(uint8_t direction) { return direction < uint8_t(BarDirection::Left); }

}  // namespace

// The copy keeps the graph's own type: anything that is not a CBar is taken as a CTide. Settle
// runs before the range, so the register count the area allows is in place first; false leaves the
// stored scales as they were.
BarTrendForm::BarTrendForm(const CBarTide& graph, const ProtocolProfile& profile) : profile_(profile) {
  if (const auto* bar = dynamic_cast<const CBar*>(&graph)) {
    graph_ = std::make_unique<CBar>(*bar);
  } else {
    graph_ = std::make_unique<CTide>(static_cast<const CTide&>(graph));
    bar_ = false;
  }
  graph_->id = graph.id;
  // HEX/BCD mode has no signed numbers, the same rule SetMode keeps.
  if (graph_->decimalMode == 0) graph_->signedFlag = 0;
  Settle();
  ComputeScaleRange(false);
}

const char* BarTrendForm::Title() const { return bar_ ? msg::kBarProperties : msg::kTrendProperties; }

std::string_view BarTrendForm::AreaName() const { return profile_.AreaName(AreaList::Register, graph_->areaIndex); }

NumField BarTrendForm::X() const { return PositionXField(graph_->x, graph_->width); }
NumField BarTrendForm::Y() const { return PositionYField(graph_->y, graph_->height); }
NumField BarTrendForm::Width() const {
  return ClampedField(graph_->width, kMinSide, kPanelWidth - graph_->x, NumBase::Decimal);
}
NumField BarTrendForm::Height() const {
  return ClampedField(graph_->height, kMinSide, kPanelHeight - graph_->y, NumBase::Decimal);
}

NumField BarTrendForm::Station() const { return StationField(profile_, graph_->station); }
ChoiceField BarTrendForm::Area() const { return ChoiceAt(profile_.registerAreas, graph_->areaIndex); }
NumField BarTrendForm::Address() const { return WordAddressField(profile_, graph_->address, false); }

NumField BarTrendForm::SubAddress() const {
  NumField field = ClampedField(graph_->subAddress, 0, profile_.bitIndexMax, NumBase::Decimal);
  field.shown = profile_.showWordSubAddress;
  return field;
}

NumField BarTrendForm::RegCount() const {
  NumField field = ClampedField(graph_->regCount, 1, profile_.registerCountMax, NumBase::Decimal);
  field.shown = profile_.showRegisterCount;
  // Under the counter protocols only D and SD take a typed count; Settle fixes the count of every
  // other area.
  if (kCounterProtocols.Contains(profile_.code)) {
    const std::string_view area = AreaName();
    field.enabled = area == "D" || area == "SD";
  }
  return field;
}

ChoiceField BarTrendForm::SubType() const {
  return SubTypeField(profile_, ParamSelector::ReadWord, graph_->areaIndex, graph_->paramIndex);
}

ChoiceField BarTrendForm::Mode() const { return RadioChoice(graph_->decimalMode ? 1 : 0); }

CheckField BarTrendForm::Signed() const {
  return CheckState(graph_->signedFlag != 0, graph_->decimalMode != 0);
}

NumField BarTrendForm::Scale(int32_t value) const {
  // An unsigned value is shown as its 32-bit pattern: a stored -1 shows 4294967295. Stored() turns
  // it back.
  const int64_t shown = graph_->signedFlag ? int64_t(value) : int64_t(uint32_t(value));
  NumField field = ClampedField(shown, scaleMin_, scaleMax_, graph_->signedFlag ? NumBase::Signed : NumBase::Decimal);
  field.enabled = AreaName() != "6x";
  return field;
}

NumField BarTrendForm::FullScale() const { return Scale(graph_->fullScale); }
NumField BarTrendForm::ZeroScale() const { return Scale(graph_->zeroScale); }

ChoiceField BarTrendForm::Direction() const {
  if (!bar_) return HiddenChoice();
  ChoiceField field = ChoiceAt(ShownTexts(msg::kBarDirections), static_cast<const CBar&>(*graph_).direction);
  return field;
}

NumField BarTrendForm::Points() const {
  if (bar_) return HiddenNumber();
  // The range follows the width: a 16-wide trend takes 2 .. 14 points.
  return ClampedField(static_cast<const CTide&>(*graph_).points, 2, graph_->width - 2, NumBase::Decimal);
}

NumField BarTrendForm::Interval() const {
  if (bar_) return HiddenNumber();
  return ClampedField(static_cast<const CTide&>(*graph_).interval, 1, kMaxInterval, NumBase::Decimal);
}

int32_t BarTrendForm::Stored(int64_t shown) const {
  return graph_->signedFlag ? int32_t(shown) : int32_t(uint32_t(shown));
}

void BarTrendForm::SetX(int64_t x) {
  // The typed value is first limited to the panel, then replaced by what PositionXField shows for
  // the current width.
  graph_->x = int32_t(PositionXField(int(std::clamp<int64_t>(x, 0, kPanelWidth)), graph_->width).value);
}
void BarTrendForm::SetY(int64_t y) {
  graph_->y = int32_t(PositionYField(int(std::clamp<int64_t>(y, 0, kPanelHeight)), graph_->height).value);
}

void BarTrendForm::SetWidth(int64_t width) {
  graph_->width = uint8_t(ClampedField(width, kMinSide, kPanelWidth - graph_->x, NumBase::Decimal).value);
  graph_->Refresh();
  if (!bar_) {
    auto& trend = static_cast<CTide&>(*graph_);
    // Points() is read after the new width, so the count is cut to width - 2: 30 points at width
    // 20 become 18.
    trend.points = uint8_t(Points().value);
  }
}

void BarTrendForm::SetHeight(int64_t height) {
  graph_->height = uint8_t(ClampedField(height, kMinSide, kPanelHeight - graph_->y, NumBase::Decimal).value);
  graph_->Refresh();
}

void BarTrendForm::SetStation(int64_t station) { graph_->station = uint8_t(StationField(profile_, station).value); }

void BarTrendForm::SetArea(int index) {
  if (index < 0 || size_t(index) >= profile_.registerAreas.size()) return;
  graph_->areaIndex = uint8_t(index);
  Settle();
  ComputeScaleRange(true);
}

void BarTrendForm::SetAddress(int64_t address) {
  // Settle runs because under the parameter protocol the address picks the parameter.
  graph_->address = uint16_t(WordAddressField(profile_, std::clamp<int64_t>(address, 0, 65535), false).value);
  Settle();
}

void BarTrendForm::SetSubAddress(int64_t subAddress) {
  graph_->subAddress = uint8_t(ClampedField(subAddress, 0, profile_.bitIndexMax, NumBase::Decimal).value);
}

void BarTrendForm::SetRegCount(int64_t count) {
  const NumField field = RegCount();
  // A count the field does not take leaves the graph as it is; otherwise the count is limited to
  // the field's range.
  if (!field.enabled) return;
  graph_->regCount = uint8_t(std::clamp(count, field.minimum, field.maximum));
  ComputeScaleRange(true);
}

void BarTrendForm::SetSubType(int index) {
  if (index < 0 || index >= int(SubType().entries.size())) return;
  graph_->paramIndex = uint8_t(index);
  Settle();
}

void BarTrendForm::SetMode(int mode) {
  if (mode < 0 || mode > 1) return;
  graph_->decimalMode = uint8_t(mode);
  // Going through SetSigned(false) brings both scales into the unsigned range, not just the flag.
  if (mode == 0 && graph_->signedFlag) SetSigned(false);
}

void BarTrendForm::SetSigned(bool on) {
  if (on && graph_->decimalMode == 0) return;
  // The scales keep their numbers where the new range holds them; a
  // negative number has no unsigned counterpart and becomes 0.
  int64_t full = FullScale().value;
  int64_t zero = ZeroScale().value;
  if (!on) {
    full = std::max<int64_t>(full, 0);
    zero = std::max<int64_t>(zero, 0);
  }
  graph_->signedFlag = on ? 1 : 0;
  ComputeScaleRange(true);
  graph_->fullScale = Stored(std::clamp(full, scaleMin_, scaleMax_));
  graph_->zeroScale = Stored(std::clamp(zero, scaleMin_, scaleMax_));
}

void BarTrendForm::SetFullScale(int64_t value) {
  // A refused value, or a disabled field (area 6x), leaves the stored scale unchanged.
  if (value < scaleMin_ || value > scaleMax_ || !FullScale().enabled) return;
  graph_->fullScale = Stored(value);
}

void BarTrendForm::SetZeroScale(int64_t value) {
  if (value < scaleMin_ || value > scaleMax_ || !ZeroScale().enabled) return;
  graph_->zeroScale = Stored(value);
}

void BarTrendForm::SetDirection(int direction) {
  if (!bar_ || direction < 0 || direction > 3) return;
  auto& bar = static_cast<CBar&>(*graph_);
  const bool turned = Vertical(bar.direction) != Vertical(uint8_t(direction));
  bar.direction = uint8_t(direction);
  if (!turned) return;
  // Example: a horizontal 100 x 16 bar at y = 40 turned vertical becomes 16 x 100, and the height
  // is then cut to 64 - 40 = 24.
  std::swap(bar.width, bar.height);
  // The sides take the limits of the corner where the bar stands: a side
  // longer than the panel allows is cut to what fits.
  bar.width = uint8_t(Width().value);
  bar.height = uint8_t(Height().value);
  bar.Refresh();
}

void BarTrendForm::SetPoints(int64_t points) {
  if (bar_) return;
  auto& trend = static_cast<CTide&>(*graph_);
  const NumField field = Points();
  trend.points = uint8_t(std::clamp(points, field.minimum, field.maximum));
}

void BarTrendForm::SetInterval(int64_t interval) {
  if (bar_) return;
  static_cast<CTide&>(*graph_).interval = uint16_t(std::clamp<int64_t>(interval, 1, kMaxInterval));
}

void BarTrendForm::ComputeScaleRange(bool afterChange) {
  uint8_t type = AreaTypeCode(profile_, graph_->areaIndex, AreaList::Register);
  if (profile_.code == kParamProtocol) {
    // Under the parameter protocol the type comes from the chosen parameter while the page is
    // filled, and is taken as 2 after a change.
    type = afterChange ? 2 : ParamCodeAt(profile_, graph_->areaIndex, ParamSelector::ReadWord, graph_->paramIndex).type;
  }
  // The low nibble is the bytes per element; 8 * n gives the bits.
  const int n = type & 0x0F;
  const bool isSigned = graph_->signedFlag != 0;
  if (kCounterProtocols.Contains(profile_.code) && type == kCounterType) {
    scaleMin_ = 200;
    scaleMax_ = 255;
  } else if (afterChange && (graph_->regCount > 1 || n == 4)) {
    scaleMin_ = isSigned ? -kSignedLimit : 0;
    scaleMax_ = isSigned ? kSignedLimit : kUnsignedLimit;
  } else {
    // A bar counts 8 x n x count bits; a trend keeps only the low nibble of type x count. Example:
    // type 2, one register gives 16 bits, so 0 .. 65535 unsigned or -32768 .. 32767 signed.
    const int bits = bar_ ? 8 * n * graph_->regCount : 8 * ((type * graph_->regCount) & 0x0F);
    if (bits == 0) {
      // No bits (a type with a zero low nibble) leaves a range of just 0.
      scaleMin_ = scaleMax_ = 0;
    } else if (isSigned) {
      scaleMax_ = bits >= 32 ? kSignedLimit : (int64_t{1} << (bits - 1)) - 1;
      scaleMin_ = -scaleMax_ - 1;
    } else {
      scaleMin_ = 0;
      scaleMax_ = bits >= 32 ? kUnsignedLimit : (int64_t{1} << bits) - 1;
    }
  }
  if (!afterChange) return;
  // Only after a change: each scale is rewritten with the value its field shows in the new range.
  graph_->fullScale = Stored(FullScale().value);
  graph_->zeroScale = Stored(ZeroScale().value);
}

void BarTrendForm::Settle() {
  if (kCounterProtocols.Contains(profile_.code)) {
    const std::string_view area = AreaName();
    // Outside D and SD the count is fixed: 2 for C_double, 1 otherwise; the counter type always
    // takes 2 registers.
    if (area != "D" && area != "SD") graph_->regCount = area == "C_double" ? 2 : 1;
    if (AreaTypeCode(profile_, graph_->areaIndex, AreaList::Register) == kCounterType) graph_->regCount = 2;
  }
  if (profile_.code != kParamProtocol) return;
  // The address is first brought to what the field shows, as PickParameter reads it to pick the
  // parameter and fill the sub address, type and word.
  graph_->address = uint16_t(Address().value);
  PickParameter(profile_, ParamSelector::ReadWord, graph_->areaIndex, graph_->paramIndex, graph_->address,
                {graph_->subAddress, graph_->paramType, graph_->paramWord}, kGraphDefaults, kGraphOverrides);
}

}  // namespace pv570
