// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forms/AddressRule.h"

#include <algorithm>

#include "core/protocol/ProtocolSet.h"

namespace pv570 {
namespace {

constexpr int kPanelWidthDots = 192;
constexpr int kPanelHeightDots = 64;
constexpr ProtocolSet kFromOne = {3, 16, 19, 21, 25, 31, 33, 34};

}  // namespace

NumField PositionXField(int x, int widthDots) {
  // The right edge must stay on the panel. A component 40 dots wide may start at 0 to 152.
  return ClampedField(x, 0, kPanelWidthDots - widthDots, NumBase::Decimal);
}

NumField PositionYField(int y, int heightDots) {
  return ClampedField(y, 0, kPanelHeightDots - heightDots, NumBase::Decimal);
}

bool AddressFromOne(uint8_t protocolCode) { return kFromOne.Contains(protocolCode); }

NumField WordAddressField(const ProtocolProfile& profile, int64_t value, bool hexByProfile) {
  NumBase base = NumBase::Decimal;
  // Protocol 7 is octal even when its profile says hexadecimal, because this branch is taken
  // first.
  if (profile.code == 7) base = NumBase::Octal;
  else if (hexByProfile && profile.hexAddress) base = NumBase::Hex;
  // The minimum is 1 for protocols that count from 1 and 0 otherwise; the value is clamped into
  // that range.
  return ClampedField(value, AddressFromOne(profile.code) ? 1 : 0, profile.wordAddressMax, base);
}

NumField StationField(const ProtocolProfile& profile, int64_t value) {
  return ClampedField(value, profile.stationMin, profile.stationMax,
                      profile.hexAddress ? NumBase::Hex : NumBase::Decimal);
}

NumField CoilAddressField(const ProtocolProfile& profile, CoilAddressPage page, std::string_view area,
                          int64_t value) {
  const uint8_t code = profile.code;
  const bool subPage = page != CoilAddressPage::Light;
  // Hexadecimal follows the profile, except on the sub-pages under protocol 32, which stay
  // decimal.
  NumBase base = profile.hexAddress && !(subPage && code == 32) ? NumBase::Hex : NumBase::Decimal;
  int64_t minimum = AddressFromOne(code) ? 1 : 0;
  int64_t maximum = profile.bitAddressMax;
  // The later assignments override the earlier ones, so protocol 7's octal wins over the profile's
  // hexadecimal.
  if (code == 7) base = NumBase::Octal;
  // Under kParamProtocol the coil address is bounded by the word range instead of the bit range.
  if (code == kParamProtocol) maximum = profile.wordAddressMax;
  // Under protocol 20 only the areas "X" and "Y" are octal; its other areas keep the base chosen
  // above.
  if (code == 20 && (area == "X" || area == "Y")) base = NumBase::Octal;
  // Only the set-register sub-page of protocol 32 takes the word range; its set-coil page keeps
  // bitAddressMax.
  if (code == 32 && page == CoilAddressPage::SetRegister) maximum = profile.wordAddressMax;
  return ClampedField(value, minimum, maximum, base);
}

}  // namespace pv570
