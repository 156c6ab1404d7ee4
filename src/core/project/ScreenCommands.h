// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen commands (new, copy, delete) as edit operations: each builds,
// from the project as it stands, the one edit that makes the change, so an
// editor applies it as one undo step and its inverse takes it back exactly.
// Building changes nothing but the project's identity counter; the command's
// rules (numbers, up and down targets, what a copy keeps) live here once.

#include <cstdint>
#include <string>

#include "core/Result.h"
#include "core/project/Project.h"
#include "core/project/ProjectEdit.h"

namespace pv570 {

// A new, empty screen `number` with the GBK description, up and down targets
// number - 1 and number + 1 (16-bit), placed before the first larger number
// and made current. Refused for number 0 and for a number in use.
Result<Edit> NewScreenEdit(Project& project, uint16_t number, std::string description);

// Copies the current screen (description and every component) to screen
// `target`, which becomes current. A new target gets up and down targets as
// a new screen does; an existing one (the caller has asked) keeps its number,
// its place in the list and its up and down targets. Refused without a
// current screen and when the target is the current screen.
Result<Edit> CopyScreenEdit(Project& project, uint16_t target);

// Removes the current screen with its components. The project always keeps a
// screen: deleting the last one leaves a fresh, empty screen 1. Refused
// without a current screen.
Result<Edit> DeleteScreenEdit(Project& project);

}  // namespace pv570
