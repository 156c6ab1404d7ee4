// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding PLC addresses across the project, on top of the address list
// (every address a component, the alarm list or the control register reads
// or writes). A query names an area and a range of addresses in it; a hit
// is an address-list entry whose addresses meet the range:
//   - a register read as several words covers address .. address + count - 1;
//   - an indicator light covers one bit of its word;
//   - the alarm list covers its run of coils from the start coil: bits of
//     the start word from the offset on where the protocol has an offset,
//     else count coil addresses.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Result.h"
#include "core/check/AddressList.h"
#include "core/find/FindHit.h"
#include "core/forms/FieldState.h"
#include "core/project/Project.h"

namespace pv570 {

struct AddressQuery {
  std::string area;  // as the area lists name it ("D", "4x")
  uint16_t first = 0;
  uint16_t last = 0;
  // Only the hits that cover this bit of a word (lights, offset alarm coils).
  std::optional<uint8_t> bit;
};

// Every address-list entry meeting the query, in the address list's order.
std::vector<FindHit> FindAddresses(const Project& project, const AddressQuery& query);
// Everything that reads or writes the address (or that bit of it); the
// hits carry the access.
std::vector<FindHit> FindReferences(const Project& project, std::string_view area, uint16_t address,
                                    std::optional<uint8_t> bit = std::nullopt);
// The entries themselves, for a replace that goes on to change them.
std::vector<AddressEntry> MatchingEntries(const Project& project, const AddressQuery& query);

// The hit an entry makes.
FindHit AddressHit(const AddressEntry& entry);
// The address as the pages show it: area, number in its base, and a bit
// after a dot ("D100", "X17", "M10.3").
std::string ShowAddress(const AddressEntry& entry);
std::string ShowAddress(std::string_view area, uint16_t address, NumBase base, std::optional<uint8_t> bit);

// The base the project shows the area's addresses in: that of the first
// address in it the address list holds, else the register page's.
NumBase AreaBase(const Project& project, std::string_view area);
// Reads "D100", "D100..D199" (or "D100..199") or "M10.3": an area of the
// protocol (any letter case), numbers in the area's base, a bit in decimal.
Result<AddressQuery> ParseAddressQuery(const Project& project, std::string_view text);
// A number in a base; nullopt for anything else or past 65535.
std::optional<uint16_t> ParseNumber(std::string_view text, NumBase base);

}  // namespace pv570
