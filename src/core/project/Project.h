// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A project: the settings, the protocol, the screen list (ascending by
// number) and the alarm list. Every edit is an operation here, so the editor
// and the command line share one set of rules.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/components/CAlarmList.h"
#include "core/project/CMainView.h"
#include "core/project/ProjectSettings.h"
#include "core/protocol/ProtocolProfile.h"

namespace pv570 {

// The result of a screen lookup that finds nothing: -(position) - 100.
inline constexpr int kScreenAbsentBase = -100;

class Project {
  // Declared first: the alarm list is made from the profile.
  uint8_t protocolCode_ = 0;
  ProtocolProfile profile_;

 public:
  Project();
  Project(Project&&) noexcept = default;
  Project& operator=(Project&&) noexcept = default;

  ProjectSettings settings;
  std::vector<CMainView> screens;
  uint16_t currentIndex = 0;
  CAlarmList alarms;
  bool open = false;  // a project was created or opened

  // The screen being edited, or nullptr when the index names none.
  CMainView* CurrentScreen();
  const CMainView* CurrentScreen() const;

  // Position of the screen with this number, or -(insert position) - 100.
  int FindScreen(uint16_t number) const;
  // True when a screen has the number, wherever it is in the list (a file
  // may hold its screens out of order, which FindScreen does not expect).
  bool FindScreenAnywhere(uint16_t number) const;
  // Inserts a new screen before the first larger number; it becomes current.
  // Up and down targets are number - 1 and number + 1 (16-bit).
  size_t InsertScreen(uint16_t number, std::string description);

  // Copies the current screen to screen `target`.
  enum class CopyResult {
    Nothing,          // the target is the current screen (or there is none)
    Created,          // a new screen was made
    NeedsConfirm,     // the target exists; nothing changed
    Replaced,         // the existing target was replaced
  };
  // An existing target is replaced only when `replaceExisting` is true (the
  // user confirmed); it keeps its number and up/down targets.
  CopyResult CopyCurrentScreen(uint16_t target, bool replaceExisting);

  // Deletes the current screen; the last screen deleted leaves a fresh
  // screen 1. False when there is no current screen.
  bool DeleteCurrentScreen();

  // The protocol the project speaks and what it allows. The profile always
  // belongs to the code: both change only through the three calls below.
  uint8_t protocolCode() const { return protocolCode_; }
  const ProtocolProfile& profile() const { return profile_; }

  // Selects the protocol and rebuilds its profile (may change statusStride,
  // statusControl and controlArea).
  void ApplyProtocolCode(uint8_t code);
  // Selects the protocol and rebuilds its profile, keeping the settings as
  // they are (a project read back, the protocol remembered at start-up).
  void SetProtocolCode(uint8_t code);
  // Rebuilds the profile from the protocol code and the settings it depends
  // on (protocol 21's station) without changing the settings.
  void RefreshProfile();

  // New project: `link` carries the communication values of the PLC dialog
  // (baud, data bits, stop bits, parity, station, link type, timeout). Panel
  // settings take their new-project defaults, the alarm list is reset, the
  // protocol applied and screen 1 created.
  void ResetAsNew(uint8_t code, const ProjectSettings& link);

  // Total number of components over all screens.
  size_t ComponentCount() const;

  // Identities: every screen and component gets one when it enters the
  // project; AssignIds gives one to each that has none (after reading a
  // file, for instance) and is cheap to call again.
  void AssignIds();
  uint32_t NewId() { return ++lastId_; }
  CMainView* ScreenById(ScreenId id);
  // The position of the screen in the list, or nullopt.
  std::optional<size_t> ScreenPosition(ScreenId id) const;

 private:
  uint32_t lastId_ = 0;
};

}  // namespace pv570
