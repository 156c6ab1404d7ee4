// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/PanelPointNames.h"

#include <optional>
#include <string_view>

#include "core/check/AddressListMessages.h"
#include "core/components/ComponentKind.h"
#include "core/components/ComponentMessages.h"
#include "core/find/AddressFind.h"
#include "core/find/PanelPointMessages.h"
#include "core/forms/AddressRule.h"
#include "core/project/ApplyProtocol.h"
#include "core/project/ProjectSettings.h"
#include "core/protocol/AreaTypeCode.h"
#include "core/protocol/ProtocolSet.h"
#include "core/simulator/AlarmPoints.h"

namespace pv570 {
namespace {

// The list a user's page picks the area from, and the page that sets the base.
struct PageOfUse {
  AreaList list = AreaList::Register;
  std::optional<CoilAddressPage> coilPage;  // none: a register address field
};

PageOfUse PageOf(PanelPointUser user, bool bit) {
  switch (user) {
    case PanelPointUser::Light: return {AreaList::Third, CoilAddressPage::Light};
    case PanelPointUser::AlarmList: return {AreaList::Third, std::nullopt};
    case PanelPointUser::Key:
      return bit ? PageOfUse{AreaList::Bit, CoilAddressPage::SetCoil}
                 : PageOfUse{AreaList::Register, CoilAddressPage::SetRegister};
    default: return {AreaList::Register, std::nullopt};
  }
}

// The area of `list` whose type code the record carries.
std::optional<std::string> AreaOf(const ProtocolProfile& profile, AreaList list, int code) {
  const auto& areas = profile.Areas(list);
  for (size_t i = 0; i < areas.size(); ++i) {
    if (AreaTypeCode(profile, static_cast<int>(i), list) == code) return areas[i];
  }
  return std::nullopt;
}

std::optional<ComponentKind> KindOf(PanelPointUser user) {
  switch (user) {
    case PanelPointUser::Register: return ComponentKind::Register;
    case PanelPointUser::DynamicText: return ComponentKind::DynamicText;
    case PanelPointUser::Bar: return ComponentKind::Bar;
    case PanelPointUser::Trend: return ComponentKind::Trend;
    case PanelPointUser::Light: return ComponentKind::Light;
    case PanelPointUser::Key: return ComponentKind::FunctionKey;
    default: return std::nullopt;
  }
}

std::string DescribeUse(const PanelPointUse& use) {
  if (const auto kind = KindOf(use.user)) {
    return msg::PointUsedOnScreen(use.screen, msg::ComponentKindLabel(static_cast<int>(*kind)));
  }
  switch (use.user) {
    case PanelPointUser::AlarmList: return msg::PointUsedByAlarm(use.alarm);
    case PanelPointUser::ControlRegister: return msg::kScreenChosenOwner.str();
    default: break;
  }
  return msg::kPointScreenReport.str();
}

// An alarm's coil as the alarm list's page names it (start coil + the
// alarm's number), where the protocol's start coil record can be read back
// without doubt: the word of bytes 5, 6 counts 32, 16 or 8 coils and the
// bit values place the coil in it. Elsewhere the image's own word and bit
// are shown.
// The protocols whose first bit value is the start coil's place in its word.
constexpr ProtocolSet kCoilInFirstBitValue{3, 8, 13, 16, 34};

std::optional<int> AlarmCoil(int protocol, const PlcPoint& point) {
  // The image reader has already made these the coils they name.
  if (AlarmPointIsTyped(protocol)) return std::nullopt;
  const ProtocolSet secondInBitValue{10, 17};
  // The extended and server Modbus protocols keep the start coil one below (bit areas only).
  const ProtocolSet fromOne{19, 21, 25};
  constexpr int kRegisterAlarmCodes[] = {0x32, 0x12};
  if (kCoilInFirstBitValue.Contains(protocol)) return point.address * 32 + point.subAddress + point.bitOffset;
  if (secondInBitValue.Contains(protocol)) return point.address * 32 + point.bitOffset;
  if (fromOne.Contains(protocol) && point.areaCode != kRegisterAlarmCodes[0] &&
      point.areaCode != kRegisterAlarmCodes[1]) {
    return point.address * 32 + point.bitOffset + 1;
  }
  if (ProtocolSet{4, 38, 39}.Contains(protocol)) return point.address * 8 + point.bitOffset;
  if (ProtocolSet{26, 28}.Contains(protocol)) return point.address * 16 + point.bitOffset;
  return std::nullopt;
}

std::string ShownAddress(const ProtocolProfile& profile, const PlcPoint& point, const PanelPointInfo& info) {
  const PageOfUse page = info.uses.empty() ? PageOfUse{} : PageOf(info.uses.front().user, point.bit);
  std::optional<std::string> area = AreaOf(profile, page.list, point.areaCode);
  // An alarm's start coil may come from the bit list.
  if (!area && page.list == AreaList::Third) area = AreaOf(profile, AreaList::Bit, point.areaCode);
  const bool alarm = !info.uses.empty() && info.uses.front().user == PanelPointUser::AlarmList;
  const std::optional<int> coil = alarm ? AlarmCoil(profile.code, point) : std::nullopt;
  std::string shown;
  int subAddress = point.subAddress;
  if (area && coil) {
    // The alarm list's start coil is typed in decimal (octal under protocol
    // 7, which is not read back here); its first bit value is the coil's.
    shown = ShowAddress(*area, static_cast<uint16_t>(*coil), NumBase::Decimal, std::nullopt);
    if (kCoilInFirstBitValue.Contains(profile.code)) subAddress = 0;
  } else if (area) {
    const auto address = static_cast<uint16_t>(point.address);
    const NumBase base = page.coilPage ? CoilAddressField(profile, *page.coilPage, *area, address).base
                                       : WordAddressField(profile, address, true).base;
    // A coil is its address; a bit of a word (or one counted from a start) names its bit.
    const bool showBit = point.bit && ((point.areaCode & 0x0F) != 0 || point.bitOffset != 0);
    shown = ShowAddress(*area, address, base,
                        showBit ? std::optional(static_cast<uint8_t>(point.bitOffset)) : std::nullopt);
  } else {
    shown = msg::PointAreaCode(point.areaCode, point.address, point.bit ? point.bitOffset : -1);
  }
  // Only the protocols that have sub-addresses give one other than 0.
  return subAddress != 0 ? msg::WithSubAddress(shown, subAddress) : shown;
}

}  // namespace

ProtocolProfile ProfileOfProtocol(int code) {
  ProtocolProfile profile;
  ProjectSettings settings;
  ApplyProtocol(profile, settings, static_cast<uint8_t>(code));
  return profile;
}

PanelPointName NamePanelPoint(const ProtocolProfile& profile, const PlcPoint& point, const PanelPointInfo& info) {
  PanelPointName name;
  name.address = ShownAddress(profile, point, info);
  name.kind = point.bit ? msg::kPointBit.str() : info.bytes >= 4 ? msg::kPoint32Bit.str() : msg::kPoint16Bit.str();
  for (const PanelPointUse& use : info.uses) {
    if (!name.usedBy.empty()) name.usedBy += msg::kPointUsersSeparator.str();
    name.usedBy += DescribeUse(use);
  }
  return name;
}

}  // namespace pv570
