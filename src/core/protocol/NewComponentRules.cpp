// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/protocol/NewComponentRules.h"

#include "core/protocol/ProtocolSet.h"

namespace pv570 {
namespace {

// Protocols whose addresses count from 1: a new component starts there.
constexpr ProtocolSet kAddressFromOne = {3, 16, 19, 21, 25, 34};
// Protocols whose new components address station 0.
constexpr ProtocolSet kNewStationZero = {5, 11, 17, 18, 22, 36};

}  // namespace

void ApplyNewComponentRules(ProtocolProfile& p) {
  const uint8_t code = p.code;
  p.addressedByParameter = code == kParamProtocol;
  p.newStation = 1;
  p.newAddress = 0;
  p.newRegisterAddress = 0;
  p.newKeyJumpsToScreen = code == 1;
  p.newAlarmStation = 1;
  p.newAlarmAddress = 0;
  if (kAddressFromOne.Contains(code)) p.newAddress = 1;
  if (code == 5) p.newAddress = p.newAlarmAddress = 16;
  if (code == 7) p.newRegisterAddress = 1024;
  if (code == 2) p.newStation = p.newAlarmStation = 2;
  if (kNewStationZero.Contains(code)) p.newStation = 0;
  if (code == 5) p.newAlarmStation = 0;
}

}  // namespace pv570
