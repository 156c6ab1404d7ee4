#pragma once
// The protocol profile of a protocol code, as the forms tests use it.

#include "core/forms/FieldState.h"
#include "core/project/ApplyProtocol.h"
#include "core/project/ProjectSettings.h"

namespace pv570::test {

inline NumField Num(int64_t value, int64_t minimum, int64_t maximum, NumBase base = NumBase::Decimal) {
  NumField field;
  field.value = value;
  field.minimum = minimum;
  field.maximum = maximum;
  field.base = base;
  return field;
}

inline ProtocolProfile ProfileOf(uint8_t code) {
  ProtocolProfile profile;
  ProjectSettings settings;
  settings.plcStation = 85;
  ApplyProtocol(profile, settings, code);
  return profile;
}

}  // namespace pv570::test
