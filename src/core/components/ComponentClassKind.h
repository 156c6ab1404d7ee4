// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kind code a component's class gives it. A project file carries the
// kind code separately from the class name, so a damaged file can pair a
// class with another class's code; the image compiler refuses such a
// component rather than send a record under the wrong kind.

#include <optional>

#include "core/components/CBase.h"
#include "core/components/ComponentKind.h"

namespace pv570 {

// The kind of the component's class; nullopt for a class that is no screen
// component of its own (the bare bases).
std::optional<ComponentKind> ClassKind(const CBase& component);

}  // namespace pv570
