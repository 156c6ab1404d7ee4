// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forms/ParamRule.h"

#include <algorithm>

namespace pv570 {

ChoiceField RadioChoice(int chosen, bool shown) {
  ChoiceField field;
  field.chosen = chosen;
  field.shown = shown;
  return field;
}

CheckField CheckState(bool checked, bool enabled) {
  CheckField field;
  field.checked = checked;
  field.enabled = enabled;
  return field;
}

NumField HiddenNumber() {
  NumField field;
  field.shown = false;
  return field;
}

ChoiceField HiddenChoice() {
  ChoiceField field;
  field.shown = false;
  return field;
}

std::vector<std::string> ShownTexts(std::span<const Text> texts) {
  std::vector<std::string> shown;
  shown.reserve(texts.size());
  for (const Text& text : texts) shown.emplace_back(text.get());
  return shown;
}

ChoiceField ChoiceAt(std::vector<std::string> entries, int index) {
  ChoiceField field;
  const int count = int(entries.size());
  field.entries = std::move(entries);
  // An out-of-range index is clamped: with 3 entries, 7 gives 2 and -1 gives 0. An empty list
  // gives -1.
  field.chosen = count == 0 ? -1 : std::clamp(index, 0, count - 1);
  return field;
}

void PickParameter(const ProtocolProfile& profile, ParamSelector selector, int areaIndex, int paramIndex,
                   uint16_t address, ParamFields pick, std::span<const ParamDefault> defaults,
                   std::span<const ParamOverride> overrides) {
  const std::string_view group = profile.AreaName(ParamAreaList(selector), areaIndex);
  if (paramIndex == 0) {
    for (const ParamDefault& d : defaults) {
      if (d.group == group) {
        pick.subAddress = d.number;
        pick.type = d.type;
      }
    }
  }
  // The number and type are set from the lookup of the chosen parameter in the group's list.
  const ParamInfo info = ParamCodeAt(profile, areaIndex, selector, paramIndex);
  pick.subAddress = info.number;
  pick.type = info.type;
  const std::string_view name = ParamName(profile, areaIndex, selector, paramIndex);
  // Each override that matches both the group and the chosen name is applied in order, so the last
  // match wins.
  for (const ParamOverride& o : overrides) {
    if (o.group == group && o.name == name) {
      pick.subAddress = o.number;
      pick.type = o.type;
    }
  }
  // The word is written last, from the group name and the caller's address, whichever parameter
  // was picked.
  pick.paramWord = ParamAddress(group, address);
}

ChoiceField SubTypeField(const ProtocolProfile& profile, ParamSelector selector, int areaIndex, int paramIndex) {
  ChoiceField field;
  // Outside protocol 31 the box is hidden and has no entries.
  field.shown = profile.code == kParamProtocol;
  if (!field.shown) return field;
  const std::string_view group = profile.AreaName(ParamAreaList(selector), areaIndex);
  // Only group numbers 1 .. kParamGroupCount index paramLists, and the selector's value minus one
  // picks the list within that group. Any other group leaves the list empty, so nothing is chosen.
  const int g = ParamGroupNumber(group);
  if (g >= 1 && g <= kParamGroupCount) field.entries = profile.paramLists[size_t(g - 1)][size_t(selector) - 1];
  const int count = int(field.entries.size());
  // The box shows no selection when the stored index is past the list.
  field.chosen = paramIndex < count ? paramIndex : -1;
  return field;
}

}  // namespace pv570
