// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fields the light, function key and bar/trend forms share beyond the
// address: the station, and the parameter a component of the
// parameter-addressed protocol (31) picks in place of an address.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/forms/FieldState.h"
#include "core/protocol/ParamCode.h"
#include "core/protocol/ProtocolProfile.h"
#include "core/text/Language.h"

namespace pv570 {

// A radio group's choice, a check box and a control not shown, without
// spelling out every member.
ChoiceField RadioChoice(int chosen, bool shown = true);
CheckField CheckState(bool checked, bool enabled = true);
NumField HiddenNumber();
ChoiceField HiddenChoice();

// The PLC station: stationMin .. stationMax, hexadecimal when the
// profile's addresses are.
NumField StationField(const ProtocolProfile& profile, int64_t value);

// A choice among `entries` at `index`; an index the list does not hold
// shows as the last entry, as the readers take it (none for an empty list).
ChoiceField ChoiceAt(std::vector<std::string> entries, int index);
// The entries of a choice from the message table, in the user's language.
std::vector<std::string> ShownTexts(std::span<const Text> texts);

// Where a protocol-31 component stores its parameter (the component's own
// fields, which PickParameter sets in place).
struct ParamFields {
  uint8_t& subAddress;  // parameter number
  uint8_t& type;        // type code of the parameter
  uint16_t& paramWord;  // group x 256 + low byte of the address
};

// Per group ("RC", "KV", ...): the (parameter number, type code) a
// component takes while the first parameter of its list is chosen.
struct ParamDefault {
  std::string_view group;
  uint8_t number;
  uint8_t type;
};
// A named parameter whose number and type are fixed whatever the lookup
// gives (some list names are unknown to ParamCode).
struct ParamOverride {
  std::string_view group;
  std::string_view name;
  uint8_t number;
  uint8_t type;
};

// Sets the parameter of the component at (areaIndex, paramIndex) of the
// selector's lists into `fields`: the group's default while the first entry
// is chosen, then the lookup of the chosen name, then the overrides.
void PickParameter(const ProtocolProfile& profile, ParamSelector selector, int areaIndex, int paramIndex,
                   uint16_t address, ParamFields fields, std::span<const ParamDefault> defaults,
                   std::span<const ParamOverride> overrides);

// The "子类型:" box: the names of the chosen group's list for the selector;
// shown only under protocol 31.
ChoiceField SubTypeField(const ProtocolProfile& profile, ParamSelector selector, int areaIndex, int paramIndex);

}  // namespace pv570
