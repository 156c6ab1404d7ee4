#pragma once
// Profiles of a protocol for the page forms' tests.

#include "core/project/ApplyProtocol.h"
#include "core/project/ProjectSettings.h"
#include "core/protocol/ProtocolProfile.h"

namespace pv570::test {

inline ProtocolProfile ProfileOf(uint8_t code, uint8_t plcStation = 1) {
  ProtocolProfile profile;
  ProjectSettings settings;
  settings.plcStation = plcStation;
  ApplyProtocol(profile, settings, code);
  return profile;
}

}  // namespace pv570::test
