// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forms/PanelSettingsForm.h"

#include <algorithm>
#include <array>

#include "core/forms/FormMessages.h"
#include "core/forms/ParamRule.h"
#include "core/project/StatusWord.h"
#include "core/protocol/ProtocolSet.h"

namespace pv570 {
namespace {

// The saver-time choices; their last index is the highest saverTime allowed.
constexpr std::span<const Text> kSaverTimes = msg::kSaverTimes;
// Their control register counts from 1.
constexpr ProtocolSet kRegisterFromOne = {3, 16, 19, 20, 21, 23, 24, 25, 34, 37};
// Protocol 15 has one station only and writes its registers "N7:100".
constexpr uint8_t kSingleStationProtocol = 15;
// Highest password the field takes: four decimal digits.
constexpr uint16_t kPasswordMax = 9999;

// The upper bound is raised to the lower one when a profile gives a maximum below its minimum,
// which keeps std::clamp's precondition. For example, Bounded(5, 1, 0) gives 1.
int64_t Bounded(int64_t typed, int64_t minimum, int64_t maximum) {
  return std::clamp(typed, minimum, std::max(minimum, maximum));
}

// Mask of a function's bit in statusControl: ClockModule (2) gives 0x04.
uint8_t Bit(StatusFunction f) { return uint8_t(1u << uint8_t(f)); }

}  // namespace

PanelSettingsForm::PanelSettingsForm(const ProtocolProfile& profile, const ProjectSettings& settings)
    : profile_(profile), original_(settings), working_(settings) {
  // Clamp runs before original_ is taken, so Cancel and ConfirmedSettings start from the clamped
  // values rather than the caller's raw ones.
  Clamp();
  original_ = working_;
}

void PanelSettingsForm::Clamp() {
  // Both fields are read from working_ and clamped to the profile's ranges before either value is
  // written back.
  const NumField reg = ControlRegister();
  const NumField station = ControlStation();
  working_.controlRegister = uint16_t(reg.value);
  working_.controlStation = uint8_t(station.value);
  working_.password = std::min(working_.password, kPasswordMax);
  // saverTime is capped at the last saver choice, and any nonzero saverAction becomes 1.
  working_.saverTime = std::min<uint8_t>(working_.saverTime, uint8_t(kSaverTimes.size() - 1));
  working_.saverAction = working_.saverAction != 0 ? 1 : 0;
  // With no register areas the stored controlArea is left untouched; ControlArea() then shows no
  // selection.
  if (!profile_.registerAreas.empty()) {
    working_.controlArea = std::min<uint8_t>(working_.controlArea, uint8_t(profile_.registerAreas.size() - 1));
  }
}

NumField PanelSettingsForm::InitialScreen() const { return ClampedField(working_.initialScreen, 0, 65535); }

NumField PanelSettingsForm::Password() const { return ClampedField(working_.password, 0, kPasswordMax); }

ChoiceField PanelSettingsForm::SaverTime() const {
  ChoiceField c;
  c.entries = ShownTexts(msg::kSaverTimes);
  c.chosen = working_.saverTime;
  return c;
}

ChoiceField PanelSettingsForm::SaverAction() const {
  ChoiceField c;
  c.chosen = working_.saverAction;
  return c;
}

NumField PanelSettingsForm::SaverScreen() const {
  NumField f = ClampedField(working_.saverScreen, 0, 65535);
  // The screen number can be edited only while "显示画面" (1) is chosen.
  f.enabled = working_.saverAction == 1;
  return f;
}

ChoiceField PanelSettingsForm::ControlArea() const {
  ChoiceField c;
  c.entries = profile_.registerAreas;
  c.chosen = c.entries.empty() ? -1 : working_.controlArea;
  // The box is selectable only when the profile allows it and at least one status function is
  // ticked.
  c.enabled = anyStatus() && profile_.controlAreaSelectable;
  return c;
}

NumField PanelSettingsForm::ControlRegister() const {
  NumBase base = NumBase::Decimal;
  // Protocol 7 is octal when its profile says so and decimal otherwise, ignoring hexAddress. Other
  // protocols follow hexAddress.
  if (profile_.code == 7) {
    if (profile_.octalAddress) base = NumBase::Octal;
  } else if (profile_.hexAddress) {
    base = NumBase::Hex;
  }
  // Protocols that count from 1 refuse register 0, so a stored 0 shows and is saved as 1.
  NumField f = ClampedField(working_.controlRegister, kRegisterFromOne.Contains(profile_.code) ? 1 : 0,
                            profile_.wordAddressMax, base);
  f.enabled = anyStatus();
  return f;
}

NumField PanelSettingsForm::ControlStation() const {
  NumField f = ClampedField(working_.controlStation, profile_.stationMin, profile_.stationMax,
                            profile_.hexAddress ? NumBase::Hex : NumBase::Decimal);
  // Under protocol 15 the station can never be edited.
  f.enabled = anyStatus() && profile_.code != kSingleStationProtocol;
  return f;
}

bool PanelSettingsForm::statusOn(StatusFunction f) const { return (working_.statusControl & Bit(f)) != 0; }

bool PanelSettingsForm::anyStatus() const {
  // Only the three function bits count; any other bit of statusControl never enables the control
  // fields.
  return statusOn(StatusFunction::AutoChangeScreen) || statusOn(StatusFunction::ReportScreen) ||
         statusOn(StatusFunction::ClockModule);
}

CheckField PanelSettingsForm::Status(StatusFunction f) const {
  CheckField c;
  c.checked = statusOn(f);
  c.enabled = profile_.statusControlEnabled;
  // The clock module's box is hidden, which also makes SetStatus refuse to change that bit.
  c.shown = f != StatusFunction::ClockModule;
  return c;
}

LabelField PanelSettingsForm::Direction(StatusFunction f) const {
  LabelField l;
  // Only auto screen change is labelled PLC to panel; the report and clock functions are labelled
  // panel to PLC.
  l.text = f == StatusFunction::AutoChangeScreen ? "(PV570<-PLC)" : "(PV570->PLC)";
  l.enabled = statusOn(f);
  l.shown = f != StatusFunction::ClockModule;
  return l;
}

LabelField PanelSettingsForm::Register(StatusFunction f) const {
  LabelField l;
  l.shown = statusOn(f);
  // The number is what StatusWord gives for this function's bit in the working values.
  const uint16_t number = StatusWord(working_, Bit(f));
  l.text = msg::StatusRegister(std::string(profile_.AreaName(AreaList::Register, working_.controlArea)));
  // Protocol 15 separates the area and the number with a colon, as in N7:100.
  if (profile_.code == kSingleStationProtocol) l.text += ":";
  l.text += std::to_string(number);
  return l;
}

void PanelSettingsForm::SetInitialScreen(int64_t typed) { working_.initialScreen = uint16_t(Bounded(typed, 0, 65535)); }

void PanelSettingsForm::SetPassword(int64_t typed) { working_.password = uint16_t(Bounded(typed, 0, kPasswordMax)); }

void PanelSettingsForm::ChooseSaverTime(int index) {
  working_.saverTime = uint8_t(std::clamp(index, 0, int(kSaverTimes.size()) - 1));
}

void PanelSettingsForm::ChooseSaverAction(int action) { working_.saverAction = action == 1 ? 1 : 0; }

void PanelSettingsForm::SetSaverScreen(int64_t typed) { working_.saverScreen = uint16_t(Bounded(typed, 0, 65535)); }

void PanelSettingsForm::ChooseControlArea(int index) {
  if (profile_.registerAreas.empty()) return;
  working_.controlArea = uint8_t(std::clamp(index, 0, int(profile_.registerAreas.size()) - 1));
}

void PanelSettingsForm::SetControlRegister(int64_t typed) {
  // The bounds are the ones ControlRegister() shows, so the typed value and the shown value agree;
  // SetControlStation works the same way.
  const NumField f = ControlRegister();
  working_.controlRegister = uint16_t(Bounded(typed, f.minimum, f.maximum));
}

void PanelSettingsForm::SetControlStation(int64_t typed) {
  const NumField f = ControlStation();
  working_.controlStation = uint8_t(Bounded(typed, f.minimum, f.maximum));
}

void PanelSettingsForm::SetStatus(StatusFunction f, bool on) {
  const CheckField box = Status(f);
  // A refused change leaves statusControl untouched.
  if (!box.enabled || !box.shown) return;
  if (on) working_.statusControl = uint8_t(working_.statusControl | Bit(f));
  else working_.statusControl = uint8_t(working_.statusControl & ~Bit(f));
}

ProjectSettings PanelSettingsForm::ConfirmedSettings() const {
  // Starting from original_ carries over every setting the dialog does not edit.
  ProjectSettings s = original_;
  s.initialScreen = working_.initialScreen;
  s.password = working_.password;
  s.controlStation = working_.controlStation;
  s.controlRegister = working_.controlRegister;
  s.controlArea = working_.controlArea;
  s.saverScreen = working_.saverScreen;
  s.saverTime = working_.saverTime;
  s.saverAction = working_.saverAction;
  // Only bits 0 .. 2 are kept: 0x0B is confirmed as 0x03.
  s.statusControl = uint8_t(working_.statusControl & (Bit(StatusFunction::AutoChangeScreen) |
                                                      Bit(StatusFunction::ReportScreen) |
                                                      Bit(StatusFunction::ClockModule)));
  return s;
}

// The values restored are the clamped values from opening, not the caller's raw settings.
void PanelSettingsForm::Cancel() { working_ = original_; }

}  // namespace pv570
