// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forms/PlcForm.h"

#include <algorithm>

#include "core/datafiles/DataFileMessages.h"
#include "core/project/LinkDefaults.h"
#include "core/protocol/ProtocolNames.h"

namespace pv570 {
namespace {

// A stored index past the end of a list selects the last entry.
uint8_t ClampIndex(uint8_t index, size_t count) {
  // An empty list yields 0, so count - 1 is never computed on a size_t zero, where it would wrap.
  // Example: index 7 with 3 entries gives 2.
  if (count == 0) return 0;
  return static_cast<uint8_t>(std::min<size_t>(index, count - 1));
}

// The int from a control is first limited to 0..255 so the uint8_t cast cannot wrap. For example,
// -1 becomes 0 and 300 becomes 255, and then ClampIndex caps the result at the last entry.
uint8_t IndexIn(int index, size_t count) {
  return ClampIndex(static_cast<uint8_t>(std::clamp(index, 0, 255)), count);
}

}  // namespace

// Any difference in either the protocol code or the settings (compared with ==) counts as a
// change.
bool PlcChoice::Changes(const Project& project) const {
  return code != project.protocolCode() || !(settings == project.settings);
}

Edit PlcChoice::ToEdit() const { return ChangeProtocol{code, settings}; }

// The position is capped at the last code, so position 9 with 4 codes becomes 3. An empty list
// stores 0, which position() reports as -1. The opening values are kept for Cancel(), and
// ClampSelections() fits the project's stored indices to this protocol's lists.
PlcForm::PlcForm(std::vector<uint8_t> available, uint8_t position, const ProjectSettings& settings)
    : available_(std::move(available)), original_(settings), working_(settings) {
  position_ = available_.empty() ? 0 : std::min<int>(position, static_cast<int>(available_.size()) - 1);
  originalPosition_ = position_;
  ClampSelections();
}

// When the project's protocol is in the list, its index replaces the remembered position.
// Otherwise the remembered position is used, and the constructor clamps it.
PlcForm PlcForm::ForProject(const Project& project, const DriverList& drivers) {
  uint8_t position = drivers.selectedPosition;
  const auto it = std::find(drivers.available.begin(), drivers.available.end(), project.protocolCode());
  if (it != drivers.available.end()) position = static_cast<uint8_t>(it - drivers.available.begin());
  return PlcForm(drivers.available, position, project.settings);
}

// Names are in the same order as available_, so a list row is the same number as position_.
std::vector<std::string> PlcForm::ProtocolEntries() const {
  std::vector<std::string> names;
  names.reserve(available_.size());
  for (uint8_t code : available_) names.emplace_back(ProtocolShownName(code));
  return names;
}

std::span<const std::string_view> PlcForm::BaudEntries() const { return BaudRates(code()); }
std::span<const std::string_view> PlcForm::DataBitsEntries() const { return DataBitsOptions(); }
std::span<const std::string_view> PlcForm::StopBitsEntries() const { return StopBitsOptions(); }
std::span<const std::string_view> PlcForm::ParityEntries() const { return ParityOptions(); }
std::span<const std::string_view> PlcForm::LinkTypeEntries() const { return LinkTypeOptions(); }

namespace {

// The chosen index is copied unchecked, and a list without entries is hidden.
ChoiceField Choice(std::span<const std::string_view> entries, int chosen) {
  ChoiceField field;
  field.entries.assign(entries.begin(), entries.end());
  field.chosen = chosen;
  field.shown = !entries.empty();
  return field;
}

// The station and the timeout are typed freely; the form corrects them.
NumField Typed(int64_t value, bool shown) {
  // The value is passed through unclamped; only SetStation corrects a station.
  NumField field{value, 0, 65535};
  field.shown = shown;
  return field;
}

}  // namespace

// For an empty list, chosen is -1 and the list is hidden.
ChoiceField PlcForm::Protocol() const {
  ChoiceField field;
  field.entries = ProtocolEntries();
  field.chosen = position();
  field.shown = protocolListShown();
  return field;
}

ChoiceField PlcForm::Baud() const { return Choice(BaudEntries(), working_.baudIndex); }
ChoiceField PlcForm::DataBits() const { return Choice(DataBitsEntries(), working_.dataBitsIndex); }
ChoiceField PlcForm::StopBits() const { return Choice(StopBitsEntries(), working_.stopBitsIndex); }
ChoiceField PlcForm::Parity() const { return Choice(ParityEntries(), working_.parityIndex); }
ChoiceField PlcForm::LinkType() const { return Choice(LinkTypeEntries(), working_.linkType); }
NumField PlcForm::Station() const { return Typed(working_.plcStation, stationShown()); }
NumField PlcForm::Timeout() const { return Typed(working_.timeout, timeoutShown()); }

bool PlcForm::stationShown() const { return HasStationField(code()); }
bool PlcForm::timeoutShown() const { return HasTimeoutField(code()); }

// Choosing the protocol already chosen returns early, so its defaults are not applied again over
// the user's edits. A new protocol takes its defaults, and then every index is refitted because
// the baud list depends on code().
void PlcForm::ChoosePosition(int position) {
  if (available_.empty()) return;
  const int p = std::clamp(position, 0, static_cast<int>(available_.size()) - 1);
  if (p == position_) return;
  position_ = p;
  ApplyProtocolChoiceDefaults(working_, code());
  ClampSelections();
}

// Each choice is clamped through IndexIn, so a working index always lies within its current list.
void PlcForm::ChooseBaud(int index) { working_.baudIndex = IndexIn(index, BaudEntries().size()); }
void PlcForm::ChooseDataBits(int index) { working_.dataBitsIndex = IndexIn(index, DataBitsEntries().size()); }
void PlcForm::ChooseStopBits(int index) { working_.stopBitsIndex = IndexIn(index, StopBitsEntries().size()); }
void PlcForm::ChooseParity(int index) { working_.parityIndex = IndexIn(index, ParityEntries().size()); }
void PlcForm::ChooseLinkType(int index) { working_.linkType = IndexIn(index, LinkTypeEntries().size()); }

// The typed value is first limited to -1..65535 so the int cast is exact. ClampLinkStation then
// decides the station this protocol accepts.
void PlcForm::SetStation(int64_t typed) {
  working_.plcStation = ClampLinkStation(code(), static_cast<int>(std::clamp<int64_t>(typed, -1, 65535)));
}

// Starting from original_ means that settings the form does not edit keep the values it opened
// with. The timeout is copied only when the protocol shows its field, so a hidden field cannot
// change it.
Result<PlcChoice> PlcForm::Confirm() const {
  if (available_.empty()) return Error{msg::kDriverListError.str()};
  PlcChoice c;
  c.code = code();
  c.position = static_cast<uint8_t>(position_);
  c.settings = original_;
  c.settings.baudIndex = working_.baudIndex;
  c.settings.dataBitsIndex = working_.dataBitsIndex;
  c.settings.stopBitsIndex = working_.stopBitsIndex;
  c.settings.parityIndex = working_.parityIndex;
  c.settings.plcStation = working_.plcStation;
  c.settings.linkType = working_.linkType;
  if (timeoutShown()) c.settings.timeout = working_.timeout;
  return c;
}

// Restores both the position and the values, then refits the indices as the constructor does.
void PlcForm::Cancel() {
  position_ = originalPosition_;
  working_ = original_;
  ClampSelections();
}

// Each index is capped at its list for the current protocol. For example, a baudIndex of 6 with 5
// rates becomes 4.
void PlcForm::ClampSelections() {
  working_.baudIndex = ClampIndex(working_.baudIndex, BaudEntries().size());
  working_.dataBitsIndex = ClampIndex(working_.dataBitsIndex, DataBitsEntries().size());
  working_.stopBitsIndex = ClampIndex(working_.stopBitsIndex, StopBitsEntries().size());
  working_.parityIndex = ClampIndex(working_.parityIndex, ParityEntries().size());
  working_.linkType = ClampIndex(working_.linkType, LinkTypeEntries().size());
  // The station rule runs on every pass, so a station the project holds
  // that the protocol refuses is corrected as soon as the form opens.
  if (!available_.empty()) working_.plcStation = ClampLinkStation(code(), working_.plcStation);
}

Result<DriverRecord> LoadChosenDriver(const std::string& dataDir, const PlcChoice& choice) {
  return LoadDriver(dataDir, kDriverFileName, choice.code);
}

// The name is followed by a dot and the version as a decimal number, so version 3 ends in ".3".
std::string ProtocolStatusText(uint8_t code, uint8_t driverVersion) {
  return std::string(ProtocolShownName(code)) + "." + std::to_string(driverVersion);
}

}  // namespace pv570
