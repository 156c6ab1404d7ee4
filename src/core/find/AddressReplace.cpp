// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/AddressReplace.h"

#include <map>
#include <tuple>

#include "core/find/FindMessages.h"
#include "core/find/ProjectChanges.h"

namespace pv570 {
namespace {

// The panel's words share their owner, the control register; the word tells them apart.
using OwnerKey = std::tuple<AddressEntry::Owner, AddressEntry::PanelWord, ScreenId, ComponentId>;
OwnerKey KeyOf(const AddressEntry& e) { return {e.owner, e.word, e.screenId, e.componentId}; }

}  // namespace

Result<std::vector<AddressChange>> PlanAddressReplace(const Project& project, const AddressMove& move) {
  if (move.first > move.last) return Error{msg::kRangeReversed.str()};
  std::vector<AddressChange> changes;
  ProjectChanges scratch(project);  // read only, for the bases of the new area
  const AddressQuery query{move.fromArea, move.first, move.last, std::nullopt};
  for (const AddressEntry& e : MatchingEntries(project, query)) {
    // Only what starts in the range moves; a run that starts before it
    // belongs to the block before.
    if (e.address < move.first) continue;
    const int64_t moved = int64_t{e.address} - move.first + move.toFirst;
    AddressTarget target = TargetOf(e);
    target.area = move.toArea;
    FindHit hit = AddressHit(e);
    if (moved > 0xFFFF) {
      return Error{msg::AtPlace(hit.where, msg::AddressOutOfRange(std::to_string(moved), "0", "65535"))};
    }
    target.address = static_cast<uint16_t>(moved);
    // The new address is shown in the base its page gives the new area.
    const NumBase base = AddressBaseIn(scratch, e, move.toArea).value_or(e.base);
    std::string shown = ShowAddress(target.area, target.address, base, target.bit);
    changes.push_back(AddressChange{std::move(hit), std::move(target), std::move(shown)});
  }
  if (auto edit = ReplaceEdit(project, changes); !edit) return Error{edit.error()};
  return changes;
}

Result<Edit> ReplaceEdit(const Project& project, const std::vector<AddressChange>& chosen) {
  std::map<OwnerKey, AddressEntry> now;
  for (AddressEntry& e : ListAddresses(project)) now.emplace(KeyOf(e), std::move(e));
  ProjectChanges changes(project);
  for (const AddressChange& change : chosen) {
    const AddressEntry& was = *change.hit.address;
    const auto it = now.find(KeyOf(was));
    if (it == now.end() || TargetOf(it->second) != TargetOf(was)) {
      return Error{msg::AtPlace(change.hit.where, msg::kChangedSinceFound.str())};
    }
    if (Status st = WriteAddress(changes, it->second, change.target); !st) {
      return Error{msg::AtPlace(change.hit.where, st.error())};
    }
  }
  return Edit{changes.TakeBatch()};
}

}  // namespace pv570
