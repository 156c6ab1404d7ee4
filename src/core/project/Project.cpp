// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/project/Project.h"

#include <algorithm>

#include "core/project/ApplyProtocol.h"
#include "core/project/LinkDefaults.h"
#include "core/project/ScreenCommands.h"

namespace pv570 {

// Keeps a project's screen list, current index, protocol code, profile and id counter consistent
// with one another. Lookups by number assume the list is ascending: FindScreen stops at the first
// larger number, and FindScreenAnywhere scans every screen. Copying and deleting build an edit and
// run it through ApplyEdit, so they follow the same rules and undo path as the editor's other
// changes. Each change of protocol code is followed by ApplyProtocol, which rebuilds the profile.
// The alarm list is built from profile_, which is declared before it and so is constructed first.
Project::Project() : alarms(profile_) {}

CMainView* Project::CurrentScreen() {
  // currentIndex is 16-bit and is not clamped when the list changes, so an index at or past the
  // end, including any index on an empty list, gives nullptr.
  return currentIndex < screens.size() ? &screens[currentIndex] : nullptr;
}

const CMainView* Project::CurrentScreen() const {
  return currentIndex < screens.size() ? &screens[currentIndex] : nullptr;
}

// Screens numbered 1, 3, 5 and number 4: i passes 1 and 3, stops at 5 with i = 2, and the result
// is -2 - 100 = -102. A found screen gives 0 or more, an absent one -100 or less, and the insert
// position is -(result) - 100.
int Project::FindScreen(uint16_t number) const {
  int i = 0;
  for (const auto& s : screens) {
    if (s.number == number) return i;
    if (s.number > number) break;
    ++i;
  }
  return -i + kScreenAbsentBase;
}

bool Project::FindScreenAnywhere(uint16_t number) const {
  return std::any_of(screens.begin(), screens.end(), [&](const CMainView& s) { return s.number == number; });
}

// The new screen goes after every screen whose number is less than or equal to its own, so a
// duplicate number lands after the existing one. The targets wrap in 16 bits: screen 0 gets up
// 65535 and screen 65535 gets down 0. No id is given here; ApplyEdit calls AssignIds before it
// applies anything.
size_t Project::InsertScreen(uint16_t number, std::string description) {
  size_t pos = 0;
  while (pos < screens.size() && screens[pos].number <= number) ++pos;
  CMainView screen(number, std::move(description));
  screen.upScreen = static_cast<uint16_t>(number - 1);
  screen.downScreen = static_cast<uint16_t>(number + 1);
  screens.insert(screens.begin() + static_cast<std::ptrdiff_t>(pos), std::move(screen));
  currentIndex = static_cast<uint16_t>(pos);
  return pos;
}

Project::CopyResult Project::CopyCurrentScreen(uint16_t target, bool replaceExisting) {
  const CMainView* source = CurrentScreen();
  // Copying onto itself or with no current screen does nothing.
  if (!source || source->number == target) return CopyResult::Nothing;
  const bool exists = FindScreenAnywhere(target);
  if (exists && !replaceExisting) return CopyResult::NeedsConfirm;
  auto edit = CopyScreenEdit(*this, target);
  // Nothing is also returned when no edit can be built or ApplyEdit refuses it, and the project is
  // then unchanged.
  if (!edit || !ApplyEdit(*this, std::move(*edit))) return CopyResult::Nothing;
  return exists ? CopyResult::Replaced : CopyResult::Created;
}

bool Project::DeleteCurrentScreen() {
  auto edit = DeleteScreenEdit(*this);
  return edit && ApplyEdit(*this, std::move(*edit));
}

void Project::ApplyProtocolCode(uint8_t code) {
  protocolCode_ = code;
  // The real settings are passed, so ApplyProtocol may rewrite them as well as the profile.
  ApplyProtocol(profile_, settings, code);
}

void Project::SetProtocolCode(uint8_t code) {
  protocolCode_ = code;
  RefreshProfile();
}

void Project::RefreshProfile() {
  // ApplyProtocol gets a copy, so only profile_ changes and whatever it writes into the settings
  // is discarded.
  ProjectSettings unchanged = settings;
  ApplyProtocol(profile_, unchanged, protocolCode_);
}

void Project::ResetAsNew(uint8_t code, const ProjectSettings& link) {
  screens.clear();
  currentIndex = 0;
  open = true;
  protocolCode_ = code;

  settings.baudIndex = link.baudIndex;
  settings.dataBitsIndex = link.dataBitsIndex;
  settings.stopBitsIndex = link.stopBitsIndex;
  settings.parityIndex = link.parityIndex;
  settings.plcStation = link.plcStation;
  settings.linkType = link.linkType;
  settings.timeout = link.timeout;

  // Settings not named here, such as fileVersion, compatFlag, statusStride and saverAction, keep
  // their previous values unless ApplyProtocol sets them.
  settings.statusControl = 0;
  settings.password = 0;
  settings.saverScreen = 1;
  settings.initialScreen = 1;
  settings.controlStation = DefaultControlStation(code);
  settings.controlRegister = 0;
  settings.controlArea = 0;
  settings.saverTime = 3;

  // The protocol is applied after the settings are written so that its adjustments win, and alarms
  // are reset afterwards because they depend on the new profile.
  ApplyProtocolCode(code);
  alarms.Reset(profile_);
  // Screen 1 goes into the empty list at index 0 and becomes current.
  InsertScreen(1, std::string());
}

// The first pass raises lastId_ to the largest id present so that NewId never reissues one. With
// ids 4, 0 and 7, lastId_ becomes 7 and the zero becomes 8. Duplicate nonzero ids are left as they
// are, and a second call finds no zeros and changes nothing.
void Project::AssignIds() {
  for (const CMainView& s : screens) {
    lastId_ = std::max(lastId_, s.id);
    for (const auto& c : s.components) lastId_ = std::max(lastId_, c->id);
  }
  for (CMainView& s : screens) {
    if (s.id == 0) s.id = NewId();
    for (auto& c : s.components) {
      if (c->id == 0) c->id = NewId();
    }
  }
}

CMainView* Project::ScreenById(ScreenId id) {
  const auto at = ScreenPosition(id);
  return at ? &screens[*at] : nullptr;
}

// Matches by identity, not by screen number, with a linear scan.
std::optional<size_t> Project::ScreenPosition(ScreenId id) const {
  for (size_t i = 0; i < screens.size(); ++i) {
    if (screens[i].id == id) return i;
  }
  return std::nullopt;
}

size_t Project::ComponentCount() const {
  size_t n = 0;
  for (const auto& s : screens) n += s.components.size();
  return n;
}

}  // namespace pv570
