// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The edit operations: the only way an editor changes a project. Each one,
// applied, returns its exact inverse, so an undo step holds one operation and
// swaps it for its inverse each time it is undone or redone:
//
//   Result<Edit> inverse = ApplyEdit(project, std::move(edit));   // do
//   Result<Edit> again   = ApplyEdit(project, std::move(*inverse)); // undo
//
// Applying an edit and then its inverse leaves a project that saves to the
// same bytes as before. Components and screens are named by their identity
// (ComponentId, ScreenId), never by list position, so an operation stays
// valid after other steps reordered the lists in between. An edit that names
// a screen or component the project does not hold, or a position past the end
// of its list, fails with a message and changes nothing.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/Result.h"
#include "core/components/CAlarmList.h"
#include "core/components/CBase.h"
#include "core/project/CMainView.h"
#include "core/project/Project.h"
#include "core/project/ProjectSettings.h"

namespace pv570 {

struct Edit;

// Puts `component` into the screen's list at `position` (0 = the head, the
// selected component). A component whose id is 0, or an id the project
// already holds, gets a fresh id. Inverse: TakeOutComponent.
struct InsertComponent {
  ScreenId screen = 0;
  size_t position = 0;
  std::unique_ptr<CBase> component;
};

// Removes the component from its screen. Inverse: InsertComponent at the
// position it had.
struct TakeOutComponent {
  ScreenId screen = 0;
  ComponentId component = 0;
};

// Puts a changed copy in place of the component with the copy's id (every
// page edit and every move is this). Inverse: ReplaceComponent with the old
// component.
struct ReplaceComponent {
  ScreenId screen = 0;
  std::unique_ptr<CBase> component;
};

// Moves the component to `position` in its screen's list, the others keeping
// their order. Position 0 brings it to the head (selection, which changes the
// saved and sent order, as it always has). Inverse: MoveComponent back.
struct MoveComponent {
  ScreenId screen = 0;
  ComponentId component = 0;
  size_t position = 0;
};

// Puts a screen, with its components, into the screen list: at `position`
// when one is given (how an undone removal returns exactly where it was, as
// a file may hold its screens out of order), else before the first larger
// number. Refused when a screen of that number exists. Ids are given as for
// InsertComponent. Inverse: RemoveScreen.
struct InsertScreen {
  CMainView screen;
  std::optional<size_t> position;
};

// Removes the screen with its components. Inverse: InsertScreen.
struct RemoveScreen {
  ScreenId screen = 0;
};

// The fields of a screen that do not decide its place in the list.
struct ScreenFields {
  std::string description;  // GBK
  uint16_t upScreen = 0;
  uint16_t downScreen = 0;
  bool operator==(const ScreenFields&) const = default;
};

// Sets the description and up/down screens. Inverse: the old fields.
struct ChangeScreenFields {
  ScreenId screen = 0;
  ScreenFields fields;
};

// Replaces the project settings. Inverse: the old settings.
struct ChangeSettings {
  ProjectSettings settings;
};

// Selects a protocol: sets the code and the settings, then rebuilds the
// profile and everything that follows from it (ApplyProtocol). Inverse: the
// old code and settings.
struct ChangeProtocol {
  uint8_t code = 0;
  ProjectSettings settings;
};

// Replaces the alarm list. Inverse: the old list.
struct ReplaceAlarmList {
  CAlarmList alarms;
};

// Several edits as one step, applied in order; the inverse undoes them in the
// reverse order. When one fails, those before it are undone again.
struct EditBatch {
  std::vector<Edit> edits;
};

struct Edit {
  using Operation = std::variant<InsertComponent, TakeOutComponent, ReplaceComponent, MoveComponent, InsertScreen,
                                 RemoveScreen, ChangeScreenFields, ChangeSettings, ChangeProtocol, ReplaceAlarmList,
                                 EditBatch>;
  Operation op;
  // The screen that is current afterwards (the current screen is saved with
  // the project). Unset: the screen that was current stays current where it
  // still exists; when it was removed, the screen now at its place (or the
  // last) becomes current. An inverse always names the screen that was
  // current before, so undoing restores it exactly.
  std::optional<ScreenId> current;

  // Any operation is an edit.
  template <typename T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, Edit> && std::is_constructible_v<Operation, T &&>)
  Edit(T&& operation) : op(std::forward<T>(operation)) {}  // NOLINT(google-explicit-constructor)
};

// Applies the edit; returns its inverse, or the reason it was refused (the
// project is then unchanged).
Result<Edit> ApplyEdit(Project& project, Edit edit);

// True when applying the edit would leave the project as it is: a component
// replaced by a copy with the same fields, screen fields, settings, protocol
// or alarm list set to what they hold, a component moved to the place it
// has, a batch of such edits. Inserting and removing always change the
// project. An edit the project would refuse is not "nothing": ApplyEdit
// reports it.
bool ChangesNothing(const Project& project, const Edit& edit);

}  // namespace pv570
