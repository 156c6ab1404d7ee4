// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moving a block of PLC addresses: every address whose start lies in one
// range of one area moves to another start, in the same area or another
// area of the protocol ("D100..D199 -> D300"), by the same distance; bits
// (a light's offset, the alarm list's start bit) and sub-addresses go along
// unchanged. Like the text replace: a plan lists the changes for the user
// to tick, and the ticked ones become one edit. Both refuse, before
// anything changes and naming the first place at fault, what the owner's
// page would not take (AddressWriter.h).

#include <cstdint>
#include <string>
#include <vector>

#include "core/Result.h"
#include "core/find/AddressFind.h"
#include "core/find/AddressWriter.h"
#include "core/find/FindHit.h"
#include "core/project/Project.h"
#include "core/project/ProjectEdit.h"

namespace pv570 {

struct AddressMove {
  std::string fromArea;
  uint16_t first = 0;
  uint16_t last = 0;
  std::string toArea;
  uint16_t toFirst = 0;
};

struct AddressChange {
  FindHit hit;  // hit.shown and hit.address: the address as it is
  AddressTarget target;
  std::string newShown;  // the new address as the page will show it
};

Result<std::vector<AddressChange>> PlanAddressReplace(const Project& project, const AddressMove& move);

// One EditBatch of the chosen changes. Also refused when an owner's address
// is no longer the change's old one (the project changed since the plan).
Result<Edit> ReplaceEdit(const Project& project, const std::vector<AddressChange>& chosen);

}  // namespace pv570
