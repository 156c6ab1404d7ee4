// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/FindHit.h"

#include "core/find/FindMessages.h"

namespace pv570 {

// Compares the name's content against each constant of `field` in turn; kAddress, and any name not
// listed here, falls through to the address label.
std::string FieldLabel(const std::string& name) {
  if (name == field::kDescription) return msg::kFieldDescription.str();
  if (name == field::kText) return msg::kFieldText.str();
  if (name == field::kRows) return msg::kFieldRow.str();
  if (name == field::kAlarmText) return msg::kFieldAlarmText.str();
  if (name == field::kAlarmCoil) return msg::kFieldAlarmCoil.str();
  if (name == field::kControlRegister) return msg::kFieldControlRegister.str();
  if (name == field::kScreenReport) return msg::kFieldScreenReport.str();
  if (name == field::kClock) return msg::kFieldClock.str();
  return msg::kFieldAddress.str();
}

}  // namespace pv570
