// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes a PLC address into whatever holds it (a component, the alarm
// list's start coil, the control register) by the rules of the page that
// edits it, so that a replace or a table import can set nothing a person
// could not have typed there. What the page would bring into range or leave
// out is refused instead, with the reason.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Result.h"
#include "core/check/AddressList.h"
#include "core/find/ProjectChanges.h"
#include "core/forms/FieldState.h"

namespace pv570 {

struct AddressTarget {
  std::string area;  // as the page's area list names it
  uint16_t address = 0;
  uint8_t subAddress = 0;
  // The bit within the word (a light, the alarm list's start coil); unset
  // keeps it as it is.
  std::optional<uint8_t> bit;
  bool operator==(const AddressTarget&) const = default;
};

// The target that leaves the entry as it is.
AddressTarget TargetOf(const AddressEntry& entry);

// Sets the target into the working copy of the entry's owner in `changes`.
// Refused, changing nothing: an area the owner's page does not offer, an
// address outside the field's range (for a run of registers, its last word
// too), a sub-address or bit the area does not have, a start coil that
// leaves fewer coils than the alarm list has texts, and any change the
// page would make only together with another one: a bit or sub-address
// other than asked (a light's bit 15 in an area of bytes), or another
// stored field ("设定" cleared by a read-only area, limits brought into
// the new area's range, a register count the area forces), named by the
// page's caption. The message is the reason alone; callers put the place
// in front.
Status WriteAddress(ProjectChanges& changes, const AddressEntry& entry, const AddressTarget& target);

// The base the owner's page shows an address of `area` in, or nullopt when
// the page does not offer the area. Reads the working copy in `changes`
// and changes nothing.
std::optional<NumBase> AddressBaseIn(ProjectChanges& changes, const AddressEntry& entry, std::string_view area);

}  // namespace pv570
