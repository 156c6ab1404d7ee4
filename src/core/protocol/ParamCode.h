// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parameter-addressed protocol (protocol 31). Its areas are device groups
// ("RC", "KV", "AI", "UI", "AU", "DI", "DU") whose elements are named
// parameters. A component picks a group (areaIndex) and a parameter from the
// group's list for its use (paramIndex); the parameter's number and type code
// replace the address and the area type code in its download record.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/protocol/ProtocolProfile.h"

namespace pv570 {

// Which parameter list of a group a component picks from; the values are the
// list selectors 1..4 (profile.paramLists[group][selector - 1]).
enum class ParamSelector : uint8_t {
  ReadWord = 1,  // word parameters that may be read: register, dynamic text, bar, trend
  WriteBit = 2,  // bit parameters a function key may write
  ReadBit = 3,   // bit parameters a light may read
  WriteWord = 4, // word parameters a function key may write
};
inline constexpr int kParamSelectorCount = 4;

// The area list that holds the groups for a selector: the register list for
// word parameters, the bit list for written bits, the third list for read bits.
AreaList ParamAreaList(ParamSelector selector);

struct ParamInfo {
  uint8_t number = 0;  // parameter number, stored in subAddress
  uint8_t type = 0;    // type code (same nibble rule as AreaTypeCode), stored in paramType

  bool operator==(const ParamInfo&) const = default;
};

// Number and type code of a parameter; {0, 0} when the group or the name is
// not listed. Names are compared exactly (case-sensitive).
ParamInfo ParamCode(std::string_view group, std::string_view name);

// Group number: "RC" 1, "KV" 2, "AI" 3, "UI" 4, "AU" 5, "DI" 6, "DU" 7; 0 unknown.
int ParamGroupNumber(std::string_view group);

// The protocol-31 address of a component: group number x 256 + low byte of
// the address.
uint16_t ParamAddress(std::string_view group, uint16_t address);

// The parameter names a group offers for a selector, in list order; empty for
// an unknown group and for "KV" with the bit selectors.
std::vector<std::string> ParamList(std::string_view group, ParamSelector selector);

// Name of the parameter a component picked: the group is the area at
// areaIndex of the selector's area list (clamped to the last entry), the name
// the entry at paramIndex of that group's list in the profile. Empty when
// the list has no such entry (or no such group).
std::string_view ParamName(const ProtocolProfile& profile, int areaIndex, ParamSelector selector,
                           int paramIndex);

// ParamCode of the parameter ParamName finds; {0, 0} when there is none.
ParamInfo ParamCodeAt(const ProtocolProfile& profile, int areaIndex, ParamSelector selector,
                      int paramIndex);

}  // namespace pv570
