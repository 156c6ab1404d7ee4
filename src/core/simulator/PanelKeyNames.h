// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the panel's keys in scripts (pv570-panel --keys): ESC LEFT
// RIGHT DOWN UP SET ENT ALM, the digits 0 to 9, +/- and CLR, the legends
// printed on the keys, in any case.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Result.h"
#include "core/simulator/VirtualPanel.h"

namespace pv570 {

std::string_view PanelKeyName(PanelKey key);
std::optional<PanelKey> PanelKeyFromName(std::string_view name);
// Names separated by blanks; the error names the first unknown one.
Result<std::vector<PanelKey>> ParsePanelKeys(const std::string& text);

}  // namespace pv570
