// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a new component of a protocol starts with: station, address and the
// kind of a new function key. Kept beside the profile so that everything that
// makes a component (the constructors, the pages, the tests' hand-built
// profiles) asks the protocol by name instead of listing protocol codes.

#include "core/protocol/ProtocolProfile.h"

namespace pv570 {

// Sets the new-component fields of `p` from p.code.
void ApplyNewComponentRules(ProtocolProfile& p);

}  // namespace pv570
