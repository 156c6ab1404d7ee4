// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forms/PictureForm.h"

#include <algorithm>

#include "core/forms/AddressRule.h"

namespace pv570 {
namespace {

// Builds a disabled field whose value, minimum and maximum are all the same number, so the page
// shows the value but cannot change it.
NumField ReadOnly(int32_t value) {
  NumField field;
  field.value = field.minimum = field.maximum = value;
  field.enabled = false;
  return field;
}

}  // namespace

// The allowed X range depends on the picture's width, which is passed to PositionXField.
NumField PictureForm::x() const { return PositionXField(c_.x, c_.Width()); }
NumField PictureForm::y() const { return PositionYField(c_.y, c_.Height()); }
NumField PictureForm::width() const { return ReadOnly(c_.Width()); }
NumField PictureForm::height() const { return ReadOnly(c_.Height()); }

// A typed value outside the range that x() reports is pulled to the nearer end instead of being
// refused.
void PictureForm::SetX(int64_t value) {
  const NumField field = x();
  c_.x = int32_t(std::clamp(value, field.minimum, field.maximum));
}

void PictureForm::SetY(int64_t value) {
  const NumField field = y();
  c_.y = int32_t(std::clamp(value, field.minimum, field.maximum));
}

}  // namespace pv570
