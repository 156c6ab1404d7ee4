// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forms/WordAddressFields.h"

#include <algorithm>

#include "core/forms/AddressRule.h"
#include "core/protocol/ParamCode.h"

namespace pv570 {
namespace {

// Returns -1 (nothing chosen) for an empty list; otherwise pulls the index into 0 .. size-1. For
// example, 7 with 3 entries gives 2, and -2 gives 0.
int ClampIndex(int index, size_t size) {
  if (size == 0) return -1;
  return std::clamp(index, 0, int(size) - 1);
}

NumField Clamped(NumField field) {
  field.value = std::clamp(field.value, field.minimum, field.maximum);
  return field;
}

}  // namespace

NumField WordAddressFields::station() const { return StationField(profile_, c_.station); }

ChoiceField WordAddressFields::area() const {
  ChoiceField field;
  field.entries = profile_.registerAreas;
  // Only the shown choice is clamped; the stored areaIndex is not changed here.
  field.chosen = ClampIndex(c_.areaIndex, field.entries.size());
  field.enabled = !field.entries.empty();
  return field;
}

NumField WordAddressFields::address() const { return WordAddressField(profile_, c_.address, true); }

NumField WordAddressFields::subAddress() const {
  NumField field;
  field.minimum = 0;
  field.maximum = profile_.bitIndexMax;
  // Clamped for display only; c_.subAddress itself is not touched.
  field.value = std::clamp<int64_t>(c_.subAddress, 0, field.maximum);
  field.enabled = profile_.bitIndexMax > 0;
  // Under protocol 31 the sub-address carries the parameter number, so it is hidden and subType is
  // shown in its place.
  field.shown = profile_.showWordSubAddress && !byParameter();
  return field;
}

ChoiceField WordAddressFields::subType() const {
  ChoiceField field;
  field.shown = byParameter();
  // Outside protocol 31 the field comes back with no entries and no choice.
  if (!field.shown) return field;
  field.entries = ParamEntries();
  field.chosen = ClampIndex(c_.paramIndex, field.entries.size());
  field.enabled = !field.entries.empty();
  return field;
}

std::vector<std::string> WordAddressFields::ParamEntries() const {
  const int group = ParamGroupNumber(AreaName());
  // A group number of 0 or below means the area has no parameters, so the list is empty.
  if (group <= 0) return {};
  // Both group and selector count from 1, which is why each has 1 subtracted: group 2 reads
  // paramLists[1].
  return profile_.paramLists[size_t(group - 1)][size_t(ParamSelector::ReadWord) - 1];
}

std::string_view WordAddressFields::AreaName() const { return profile_.AreaName(AreaList::Register, c_.areaIndex); }

void WordAddressFields::SetStation(int64_t value) {
  // station() is read only to get its range; its value is replaced before clamping.
  NumField field = station();
  field.value = value;
  c_.station = uint8_t(Clamped(field).value);
}

void WordAddressFields::SetArea(int index) {
  const size_t size = profile_.registerAreas.size();
  // With no register areas there is nothing to choose, so the stored index stays as it is.
  if (size == 0) return;
  c_.areaIndex = uint8_t(ClampIndex(index, size));
  // The parameter list depends on the area, so the parameter is derived again.
  DeriveParameter();
}

void WordAddressFields::SetAddress(int64_t value) {
  NumField field = address();
  field.value = value;
  c_.address = uint16_t(Clamped(field).value);
  // The parameter's address is built from this address, so it is derived again.
  DeriveParameter();
}

void WordAddressFields::SetSubAddress(int64_t value) {
  if (byParameter()) return;  // the parameter's number lives there
  c_.subAddress = uint8_t(std::clamp<int64_t>(value, 0, profile_.bitIndexMax));
}

void WordAddressFields::SetSubType(int index) {
  if (!byParameter()) return;
  // A negative index becomes 0; an index past the list's end is pulled back to the last entry by
  // DeriveParameter.
  c_.paramIndex = uint8_t(std::max(index, 0));
  DeriveParameter();
}

void WordAddressFields::DeriveParameter() {
  // Outside protocol 31 nothing is derived and the sub-address keeps the value that was typed.
  if (!byParameter()) return;
  // A parameter index the new group's list does not have would send type 0:
  // the list's last entry is taken, as for an area index.
  const size_t count = ParamEntries().size();
  // For example, with 5 entries a paramIndex of 7 becomes 4. With an empty list the index is left
  // as it is.
  if (count > 0 && c_.paramIndex >= count) c_.paramIndex = uint8_t(count - 1);
  const ParamInfo info = ParamCodeAt(profile_, c_.areaIndex, ParamSelector::ReadWord, c_.paramIndex);
  // The typed sub-address is overwritten by the parameter's number.
  c_.subAddress = info.number;
  // A null pointer in derived_ skips that write, so a component without these fields can still use
  // this class.
  if (derived_.paramType) *derived_.paramType = info.type;
  if (derived_.paramAddress) *derived_.paramAddress = ParamAddress(AreaName(), c_.address);
}

}  // namespace pv570
