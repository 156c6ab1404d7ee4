// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/project/ScreenCommands.h"

#include <optional>
#include <utility>

#include "core/project/ProjectMessages.h"

namespace pv570 {
namespace {

// A screen as a new one starts: empty, neighbours one below and one above.
CMainView FreshScreen(Project& project, uint16_t number, std::string description) {
  // Targets wrap in 16 bits: screen 1 gets up target 0, and screen 65535 gets down target 0.
  CMainView screen(number, std::move(description));
  screen.upScreen = static_cast<uint16_t>(number - 1);
  screen.downScreen = static_cast<uint16_t>(number + 1);
  screen.id = project.NewId();
  return screen;
}

Edit MadeCurrent(Edit edit, ScreenId screen) {
  edit.current = screen;
  return edit;
}

std::optional<size_t> PositionOfNumber(const Project& project, uint16_t number) {
  for (size_t i = 0; i < project.screens.size(); ++i) {
    if (project.screens[i].number == number) return i;
  }
  return std::nullopt;
}

}  // namespace

Result<Edit> NewScreenEdit(Project& project, uint16_t number, std::string description) {
  // Every edit below names screens by id, so ids are assigned before any is read.
  project.AssignIds();
  // Number 0 is refused with the same "already exists" message as a number in use.
  if (number == 0 || project.FindScreenAnywhere(number)) return Error{msg::ScreenExists(number)};
  CMainView screen = FreshScreen(project, number, std::move(description));
  const ScreenId id = screen.id;
  return MadeCurrent(InsertScreen{std::move(screen), std::nullopt}, id);
}

Result<Edit> CopyScreenEdit(Project& project, uint16_t target) {
  project.AssignIds();
  const CMainView* source = project.CurrentScreen();
  if (!source) return Error{msg::EditTargetMissing()};
  if (target == source->number) return Error{msg::kCopySameScreen.str()};
  // This is the target's list position, used to put the replacement back in the same place.
  const std::optional<size_t> existing = PositionOfNumber(project, target);
  if (!existing) {
    CMainView copy = FreshScreen(project, target, std::string());
    copy.CopyFrom(*source);
    const ScreenId id = copy.id;
    return MadeCurrent(InsertScreen{std::move(copy), std::nullopt}, id);
  }
  // The replacement takes the old screen's up and down targets and its id. The batch removes the
  // old screen and inserts this one at the old position, so undoing it restores the old screen in
  // place.
  const CMainView& old = project.screens[*existing];
  CMainView replacement(target, std::string());
  replacement.upScreen = old.upScreen;
  replacement.downScreen = old.downScreen;
  replacement.CopyFrom(*source);
  replacement.id = old.id;
  EditBatch batch;
  batch.edits.emplace_back(RemoveScreen{old.id});
  batch.edits.emplace_back(InsertScreen{std::move(replacement), *existing});
  return MadeCurrent(std::move(batch), old.id);
}

Result<Edit> DeleteScreenEdit(Project& project) {
  project.AssignIds();
  const CMainView* current = project.CurrentScreen();
  if (!current) return Error{msg::EditTargetMissing()};
  // When other screens remain, a single removal is enough and no screen is set current.
  if (project.screens.size() > 1) return Edit{RemoveScreen{current->id}};
  const ScreenId gone = current->id;
  // The last screen is replaced by a fresh screen 1 (up target 0, down target 2) within one batch,
  // so undo brings the deleted screen back and drops the fresh one.
  CMainView fresh = FreshScreen(project, 1, std::string());
  const ScreenId id = fresh.id;
  EditBatch batch;
  batch.edits.emplace_back(RemoveScreen{gone});
  batch.edits.emplace_back(InsertScreen{std::move(fresh), std::nullopt});
  return MadeCurrent(std::move(batch), id);
}

}  // namespace pv570
