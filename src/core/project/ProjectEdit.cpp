// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/project/ProjectEdit.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/project/ApplyProtocol.h"
#include "core/project/ProjectMessages.h"

namespace pv570 {
namespace {

using Components = std::vector<std::unique_ptr<CBase>>;

// Applies edit operations to a Project and tells whether an edit would change anything. ApplyEdit
// gives missing ids once with AssignIds, then ApplyWithIds visits the operation with Applier,
// whose handlers change the project and each return the operation that undoes it. ApplyWithIds
// then sets the current screen by identity and records the previously current screen in that
// inverse. A batch applies its steps through ApplyWithIds, so ids are not given again for each
// step. NoChange, reached through ChangesNothing, compares an operation with the project without
// changing it.
Result<Edit> ApplyWithIds(Project& project, Edit edit);

std::ptrdiff_t Offset(size_t position) { return static_cast<std::ptrdiff_t>(position); }

// Scans every component of every screen, so its cost grows with the whole project.
bool ProjectHolds(const Project& project, ComponentId id) {
  for (const CMainView& s : project.screens) {
    for (const auto& c : s.components) {
      if (c->id == id) return true;
    }
  }
  return false;
}

bool ProjectHoldsScreen(const Project& project, ScreenId id) { return project.ScreenPosition(id).has_value(); }

std::optional<size_t> PositionIn(const Components& list, ComponentId id) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i]->id == id) return i;
  }
  return std::nullopt;
}

// Applies the operations; each returns its inverse. The project's current
// screen is followed by identity through every change.
class Applier {
 public:
  explicit Applier(Project& project) : p_(project) {}

  // A position equal to the list size appends; anything larger is refused before the project
  // changes.
  Result<Edit> operator()(InsertComponent& e) {
    CMainView* screen = p_.ScreenById(e.screen);
    if (!screen || !e.component) return Error{msg::EditTargetMissing()};
    if (e.position > screen->components.size()) {
      return Error{msg::EditPositionError(e.position, screen->components.size())};
    }
    // A component that was taken out is no longer held, so putting it back keeps its id; that lets
    // an insert and its inverse go back and forth with the same id.
    if (e.component->id == 0 || ProjectHolds(p_, e.component->id)) e.component->id = p_.NewId();
    // The id is read before the move, because e.component is empty afterwards and the inverse must
    // name it.
    const ComponentId id = e.component->id;
    screen->components.insert(screen->components.begin() + Offset(e.position), std::move(e.component));
    return Edit{TakeOutComponent{e.screen, id}};
  }

  Result<Edit> operator()(TakeOutComponent& e) {
    CMainView* screen = p_.ScreenById(e.screen);
    if (!screen) return Error{msg::kDeleteComponentListError.str()};
    // The position is found before the erase so that the inverse inserts it at the same index.
    const auto at = PositionIn(screen->components, e.component);
    if (!at) return Error{msg::kDeleteComponentListError.str()};
    auto component = std::move(screen->components[*at]);
    screen->components.erase(screen->components.begin() + Offset(*at));
    return Edit{InsertComponent{e.screen, *at, std::move(component)}};
  }

  Result<Edit> operator()(ReplaceComponent& e) {
    CMainView* screen = p_.ScreenById(e.screen);
    if (!screen || !e.component) return Error{msg::EditTargetMissing()};
    // The replacement is found by its own id, so a copy must carry the id of the component it
    // replaces.
    const auto at = PositionIn(screen->components, e.component->id);
    if (!at) return Error{msg::EditTargetMissing()};
    // After the swap the list holds the new copy and e.component holds the old one, which becomes
    // the inverse.
    std::swap(screen->components[*at], e.component);
    return Edit{ReplaceComponent{e.screen, std::move(e.component)}};
  }

  Result<Edit> operator()(MoveComponent& e) {
    CMainView* screen = p_.ScreenById(e.screen);
    if (!screen) return Error{msg::EditTargetMissing()};
    Components& list = screen->components;
    const auto at = PositionIn(list, e.component);
    if (!at) return Error{msg::EditTargetMissing()};
    // Unlike insertion, the target must be an existing index: it must be below the size.
    if (e.position >= list.size()) return Error{msg::EditPositionError(e.position, list.size())};
    auto first = list.begin();
    // With A B C D, moving D (at 3) to 0 rotates [0, 4) so that D leads: D A B C. Moving A (at 0)
    // to 2 rotates [0, 3) so that B leads: B C A D.
    if (e.position < *at) {
      std::rotate(first + Offset(e.position), first + Offset(*at), first + Offset(*at + 1));
    } else {
      std::rotate(first + Offset(*at), first + Offset(*at + 1), first + Offset(e.position + 1));
    }
    // The inverse moves the component back to the index it had.
    return Edit{MoveComponent{e.screen, e.component, *at}};
  }

  Result<Edit> operator()(InsertScreen& e) {
    // A duplicate number is refused wherever it sits, because the list may be out of order.
    if (p_.FindScreenAnywhere(e.screen.number)) return Error{msg::ScreenExists(e.screen.number)};
    size_t position = 0;
    if (e.position) {
      // An explicit position skips the number ordering, so an undone removal returns to its exact
      // index.
      if (*e.position > p_.screens.size()) return Error{msg::EditPositionError(*e.position, p_.screens.size())};
      position = *e.position;
    } else {
      while (position < p_.screens.size() && p_.screens[position].number <= e.screen.number) ++position;
    }
    // Screen and component ids are replaced only when they are 0 or already used, so a reinserted
    // screen keeps its ids.
    if (e.screen.id == 0 || ProjectHoldsScreen(p_, e.screen.id)) e.screen.id = p_.NewId();
    for (auto& c : e.screen.components) {
      if (c->id == 0 || ProjectHolds(p_, c->id)) c->id = p_.NewId();
    }
    const ScreenId id = e.screen.id;
    p_.screens.insert(p_.screens.begin() + Offset(position), std::move(e.screen));
    return Edit{RemoveScreen{id}};
  }

  Result<Edit> operator()(RemoveScreen& e) {
    const auto at = p_.ScreenPosition(e.screen);
    if (!at) return Error{msg::kDeleteScreenListError.str()};
    CMainView screen = std::move(p_.screens[*at]);
    p_.screens.erase(p_.screens.begin() + Offset(*at));
    // The inverse carries the old index so that undoing puts the screen back in the same place.
    return Edit{InsertScreen{std::move(screen), *at}};
  }

  Result<Edit> operator()(ChangeScreenFields& e) {
    CMainView* screen = p_.ScreenById(e.screen);
    if (!screen) return Error{msg::EditTargetMissing()};
    // The old description is moved out before the new one is moved in, and it becomes the inverse.
    ScreenFields old{std::move(screen->description), screen->upScreen, screen->downScreen};
    screen->description = std::move(e.fields.description);
    screen->upScreen = e.fields.upScreen;
    screen->downScreen = e.fields.downScreen;
    return Edit{ChangeScreenFields{e.screen, std::move(old)}};
  }

  Result<Edit> operator()(ChangeSettings& e) {
    ChangeSettings old{p_.settings};
    p_.settings = e.settings;
    // The profile is rebuilt because it depends on settings; RefreshProfile leaves the new
    // settings as given.
    p_.RefreshProfile();
    return Edit{std::move(old)};
  }

  Result<Edit> operator()(ChangeProtocol& e) {
    // The old code and settings are captured before anything changes; ApplyProtocolCode may then
    // adjust the settings just assigned.
    ChangeProtocol old{p_.protocolCode(), p_.settings};
    p_.settings = e.settings;
    p_.ApplyProtocolCode(e.code);
    return Edit{std::move(old)};
  }

  Result<Edit> operator()(ReplaceAlarmList& e) {
    // After the swap, e holds the old list and serves as the inverse.
    std::swap(p_.alarms, e.alarms);
    return Edit{std::move(e)};
  }

  Result<Edit> operator()(EditBatch& e) {
    EditBatch inverse;
    for (Edit& step : e.edits) {
      // The ids were given once for the whole batch: a batch of thousands of
      // steps must not walk the project for each.
      auto undo = ApplyWithIds(p_, std::move(step));
      // A failed step has changed nothing, so only the steps before it need undoing.
      if (!undo) {
        // Undo what was applied, newest first, and report the failure.
        for (auto it = inverse.edits.rbegin(); it != inverse.edits.rend(); ++it) (void)ApplyWithIds(p_, std::move(*it));
        return Error{undo.error()};
      }
      inverse.edits.push_back(std::move(*undo));
    }
    // Reversed so that undoing runs c, b, a, the latest step first.
    std::reverse(inverse.edits.begin(), inverse.edits.end());
    return Edit{std::move(inverse)};
  }

 private:
  Project& p_;
};

// Answers ChangesNothing for each operation.
class NoChange {
 public:
  explicit NoChange(const Project& project) : p_(project) {}

  bool operator()(const ReplaceComponent& e) const {
    const CBase* now = Find(e.screen, e.component ? e.component->id : 0);
    // False when the target is missing, so ApplyEdit gets to report the refusal.
    return now != nullptr && now->SameFields(*e.component);
  }
  bool operator()(const MoveComponent& e) const {
    const auto at = p_.ScreenPosition(e.screen);
    if (!at) return false;
    const auto position = PositionIn(p_.screens[*at].components, e.component);
    return position && *position == e.position;
  }
  bool operator()(const ChangeScreenFields& e) const {
    const auto at = p_.ScreenPosition(e.screen);
    if (!at) return false;
    const CMainView& s = p_.screens[*at];
    return ScreenFields{s.description, s.upScreen, s.downScreen} == e.fields;
  }
  bool operator()(const ChangeSettings& e) const { return e.settings == p_.settings; }
  bool operator()(const ChangeProtocol& e) const {
    return e.code == p_.protocolCode() && e.settings == p_.settings;
  }
  bool operator()(const ReplaceAlarmList& e) const { return e.alarms == p_.alarms; }
  // Each step is checked against the project as it is now; since none of them changes anything,
  // that is also the state each step would meet.
  bool operator()(const EditBatch& e) const {
    for (const Edit& each : e.edits) {
      if (!ChangesNothing(p_, each)) return false;
    }
    return true;
  }
  // Inserting and removing count as a change even when they would be refused.
  bool operator()(const InsertComponent&) const { return false; }
  bool operator()(const TakeOutComponent&) const { return false; }
  bool operator()(const InsertScreen&) const { return false; }
  bool operator()(const RemoveScreen&) const { return false; }

 private:
  const CBase* Find(ScreenId screen, ComponentId component) const {
    const auto at = p_.ScreenPosition(screen);
    if (!at) return nullptr;
    const Components& list = p_.screens[*at].components;
    const auto position = PositionIn(list, component);
    return position ? list[*position].get() : nullptr;
  }

  const Project& p_;
};

}  // namespace

bool ChangesNothing(const Project& project, const Edit& edit) {
  // An edit that names a current screen changes something unless that screen is already current.
  if (edit.current) {
    const CMainView* current = project.CurrentScreen();
    if (!current || current->id != *edit.current) return false;
  }
  return std::visit(NoChange(project), edit.op);
}

Result<Edit> ApplyEdit(Project& project, Edit edit) {
  // Ids are given before the operation runs, so screens and components read from a file can be
  // named and held apart.
  project.AssignIds();
  return ApplyWithIds(project, std::move(edit));
}

namespace {

Result<Edit> ApplyWithIds(Project& project, Edit edit) {
  // The current screen is followed by id because its index may shift: if the current screen is at
  // 2 and a screen is inserted at 0, it becomes current at 3.
  const CMainView* before = project.CurrentScreen();
  const ScreenId beforeId = before ? before->id : 0;
  Applier applier(project);
  auto inverse = std::visit(applier, edit.op);
  if (!inverse) return inverse;
  // A wanted screen that is gone, for example one just removed, keeps the index, which now names
  // the screen that moved into its place. The index is clamped to the last screen when it falls
  // past the end: removing the current last of three screens leaves index 1. A wanted id of 0
  // leaves the index alone.
  if (const ScreenId wanted = edit.current.value_or(beforeId); wanted != 0) {
    if (const auto at = project.ScreenPosition(wanted)) {
      project.currentIndex = static_cast<uint16_t>(*at);
    } else if (!project.screens.empty() && project.currentIndex >= project.screens.size()) {
      project.currentIndex = static_cast<uint16_t>(project.screens.size() - 1);
    }
  }
  // With no current screen before, the inverse names none, and undoing falls back to the usual
  // rule.
  if (before) inverse->current = beforeId;
  return inverse;
}

}  // namespace

}  // namespace pv570
