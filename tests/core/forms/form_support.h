// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Profiles of a protocol and expected number fields for the page forms' tests.

#include "core/forms/FieldState.h"
#include "core/project/ApplyProtocol.h"
#include "core/project/ProjectSettings.h"
#include "core/protocol/ProtocolProfile.h"

namespace pv570::test {

inline NumField Num(int64_t value, int64_t minimum, int64_t maximum, NumBase base = NumBase::Decimal) {
  NumField field;
  field.value = value;
  field.minimum = minimum;
  field.maximum = maximum;
  field.base = base;
  return field;
}

inline ProtocolProfile ProfileOf(uint8_t code, uint8_t plcStation = 1) {
  ProtocolProfile profile;
  ProjectSettings settings;
  settings.plcStation = plcStation;
  ApplyProtocol(profile, settings, code);
  return profile;
}

}  // namespace pv570::test
