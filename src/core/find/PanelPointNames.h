// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The points of a download image named as the project's pages name them:
// the area from the list the page of the point's user offers, the address in
// that page's base, and the bit and sub-address where the pages show them
// ("4x100", "0x1", "D100.3"). The virtual panel knows only the image, so
// the names are worked back from its protocol code and the records' area
// codes; a code the protocol has no area for is shown as the code. A
// sub-address is added where it is not 0 (only the protocols that have one
// give another).

#include <string>

#include "core/protocol/ProtocolProfile.h"
#include "core/simulator/PanelPointUses.h"

namespace pv570 {

struct PanelPointName {
  std::string address;  // UTF-8, as the pages show it
  std::string kind;     // "位", "16位", "32位" in the user's language
  std::string usedBy;   // every user: "1号画面的寄存器, 2号画面的趋势图"
};

// The profile of protocol `code`, as a project on that protocol has it.
ProtocolProfile ProfileOfProtocol(int code);

PanelPointName NamePanelPoint(const ProtocolProfile& profile, const PlcPoint& point, const PanelPointInfo& info);

}  // namespace pv570
