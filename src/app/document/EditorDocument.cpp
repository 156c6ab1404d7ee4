// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/document/EditorDocument.h"

#include "app/document/EditCommand.h"
#include "core/project/GroupEdits.h"

#include <algorithm>

namespace pv570 {

// The startup project is taken as given; Reset is the path that assigns ids.
EditorDocument::EditorDocument(Project startup, QObject* parent) : QObject(parent), project_(std::move(startup)) {}

// Ends any typing or nudge run, so the next keystroke or arrow move starts a new undo step instead
// of merging into an older one.
Status EditorDocument::Apply(Edit edit, const QString& text, int gestureKey) {
  typing_.reset();
  nudge_.reset();
  return Push(std::move(edit), text, gestureKey, false);
}

// Pushes even when ChangesNothing holds. Merge key 0 gives id -1, so the step never merges.
Status EditorDocument::ApplyAlways(Edit edit, const QString& text) {
  typing_.reset();
  nudge_.reset();
  return Push(std::move(edit), text, 0, true);
}

// A run continues only for the same target and field, with the undo index unchanged since its last
// push; an undo, redo or other push in between breaks it. Typing "a" then "b" in one field shares
// a key, so EditCommand merges both into one step. An edit with no target gets key 0 and never
// merges.
Status EditorDocument::ApplyTyping(Edit edit, const QString& text, int field) {
  nudge_.reset();
  const auto target = EditCommand::Target(edit);
  const bool goesOn = typing_ && target && typing_->target == *target && typing_->field == field &&
                      typing_->index == undo_.index();
  if (!goesOn) {
    typing_.reset();
    if (target) typing_ = Typing{*target, field, NewGestureKey(), -1};
  }
  const int key = typing_ ? typing_->key : 0;
  Status pushed = Push(std::move(edit), text, key, false);
  // Read after the push: a merge or a skipped no-op leaves the index as it was, and the run
  // continues either way.
  if (typing_) typing_->index = undo_.index();
  return pushed;
}

Status EditorDocument::ApplyNudge(Edit edit, const QString& text) {
  typing_.reset();
  // Arrow moves merge while the selection is exactly the same list and no other step intervened.
  const bool goesOn = nudge_ && nudge_->selection == selection_ && nudge_->index == undo_.index();
  if (!goesOn) nudge_ = Nudge{selection_, NewGestureKey(), -1};
  Status pushed = Push(std::move(edit), text, nudge_->key, false);
  nudge_->index = undo_.index();
  return pushed;
}

Status EditorDocument::Push(Edit edit, const QString& text, int mergeKey, bool always) {
  // A no-op edit returns success without creating an undo step.
  if (!always && ChangesNothing(project_, edit)) return {};
  Result<Edit> inverse = ApplyEdit(project_, std::move(edit));
  if (!inverse) {
    emit refused(QString::fromStdString(inverse.error()));
    return Error{inverse.error()};
  }
  // The step is done already: the stack's first redo only announces it.
  undo_.push(new EditCommand(*this, std::move(*inverse), text, mergeKey));
  return {};
}

// Undo history is cleared before the swap, so no step can apply an old project's inverse to the
// new one. The new project becomes the clean state, and all three signals fire, because screen and
// selection are reset.
void EditorDocument::Reset(Project project, const QString& path) {
  undo_.clear();
  typing_.reset();
  nudge_.reset();
  project_ = std::move(project);
  project_.AssignIds();
  path_ = path;
  undo_.setClean();
  selection_.clear();
  selectionScreen_ = CurrentScreenId();
  emit changed();
  emit currentScreenChanged();
  emit selectionChanged();
}

void EditorDocument::NotifyChanged() {
  bool screenMoved = false;
  // Run before the signals, so listeners see the selection already pruned to the new project.
  const bool selectionMoved = FollowProject(screenMoved);
  emit changed();
  if (screenMoved) emit currentScreenChanged();
  if (selectionMoved) emit selectionChanged();
}

ScreenId EditorDocument::CurrentScreenId() const {
  const CMainView* screen = project_.CurrentScreen();
  return screen ? screen->id : 0;
}

// Records the current screen for the next comparison. If the screen changed, the whole selection
// is dropped. Otherwise only ids no longer found on the screen are removed. Returns whether the
// selection changed.
bool EditorDocument::FollowProject(bool& screenMoved) {
  const ScreenId now = CurrentScreenId();
  screenMoved = now != selectionScreen_;
  selectionScreen_ = now;
  if (selection_.empty()) return false;
  if (screenMoved) {
    selection_.clear();
    return true;
  }
  const CMainView* screen = project_.CurrentScreen();
  const size_t before = selection_.size();
  std::erase_if(selection_, [screen](ComponentId id) { return !screen->Find(id); });
  return selection_.size() != before;
}

void EditorDocument::SetCurrentScreen(size_t index) {
  if (index >= project_.screens.size()) return;
  // Choosing the screen already shown still clears the selection and emits selectionChanged, so
  // views can refresh.
  const bool moved = index != project_.currentIndex;
  const bool hadSelection = !selection_.empty();
  project_.currentIndex = uint16_t(index);
  selection_.clear();
  selectionScreen_ = CurrentScreenId();
  if (moved) emit currentScreenChanged();
  if (hadSelection || !moved) emit selectionChanged();
}

const CBase* EditorDocument::head() const {
  const CMainView* screen = project_.CurrentScreen();
  // The first selected id is the head; a stale id gives null.
  return screen && !selection_.empty() ? screen->Find(selection_.front()) : nullptr;
}

std::vector<const CBase*> EditorDocument::SelectedComponents() const {
  std::vector<const CBase*> shown;
  const CMainView* screen = project_.CurrentScreen();
  if (!screen) return shown;
  for (ComponentId id : selection_) {
    if (const CBase* c = screen->Find(id)) shown.push_back(c);
  }
  return shown;
}

Status EditorDocument::PlaceAll(std::vector<std::unique_ptr<CBase>> components, const QString& text, int gestureKey) {
  const CMainView* screen = project_.CurrentScreen();
  // Only the first pointer is checked for null; an empty list or no current screen places nothing
  // and reports success.
  if (!screen || components.empty() || !components.front()) return {};
  std::vector<ComponentId> ids;
  EditBatch batch;
  for (size_t i = 0; i < components.size(); ++i) {
    // Each component gets a fresh id before insertion, at position i of the current screen, so the
    // ids can be selected afterwards.
    ids.push_back(components[i]->id = project_.NewId());
    batch.edits.push_back(InsertComponent{screen->id, i, std::move(components[i])});
  }
  // One component is inserted as itself, so that a drag right after it
  // merges into the placement.
  Edit edit = batch.edits.size() == 1 ? std::move(batch.edits.front()) : Edit(std::move(batch));
  Status placed = Apply(std::move(edit), text, gestureKey);
  // The new components are selected only when the edit was applied.
  if (placed) Select(std::move(ids));
  return placed;
}

void EditorDocument::ToggleSelected(ComponentId id) {
  std::vector<ComponentId> ids = selection_;
  if (IsSelected(id)) {
    std::erase(ids, id);
  } else {
    // A newly added id goes to the front and becomes the head.
    ids.insert(ids.begin(), id);
  }
  Select(std::move(ids));
}

void EditorDocument::MakeHead(ComponentId id) {
  if (!IsSelected(id)) return;
  std::vector<ComponentId> ids = selection_;
  std::erase(ids, id);
  ids.insert(ids.begin(), id);
  Select(std::move(ids));
}

bool EditorDocument::IsSelected(ComponentId id) const {
  return std::find(selection_.begin(), selection_.end(), id) != selection_.end();
}

Status EditorDocument::Place(std::unique_ptr<CBase> component, const QString& text, int gestureKey) {
  std::vector<std::unique_ptr<CBase>> one;
  one.push_back(std::move(component));
  return PlaceAll(std::move(one), text, gestureKey);
}

void EditorDocument::ChooseComponent(ComponentId id) {
  const CMainView* screen = project_.CurrentScreen();
  if (!screen || !screen->Find(id)) return;
  // Choosing is no change of the project: the list is reordered only when
  // the panel would draw the component differently on top, and that is a
  // step of its own (a drag after it is another).
  if (CoveredByAnother(*screen, id)) (void)Apply(MoveComponent{screen->id, id, 0}, tr("置于顶层"));
  Select({id});
}

void EditorDocument::Select(std::vector<ComponentId> ids) {
  const CMainView* screen = project_.CurrentScreen();
  std::vector<ComponentId> kept;
  for (ComponentId id : ids) {
    // Ids not on the current screen and repeated ids are dropped, keeping first-seen order; with
    // no current screen the selection becomes empty.
    if (screen && screen->Find(id) && std::find(kept.begin(), kept.end(), id) == kept.end()) kept.push_back(id);
  }
  selectionScreen_ = CurrentScreenId();
  // The signal fires only on a real change, order included; a new head counts as a change.
  if (kept == selection_) return;
  selection_ = std::move(kept);
  emit selectionChanged();
}

}  // namespace pv570
