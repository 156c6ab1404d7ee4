/*
 * Carries out the document's undo policy. Each Apply call picks a merge key, then Push applies the
 * edit to the project at once and puts an EditCommand holding the returned inverse on the undo
 * stack. typing_ lets a run of typing into one field share one key.
 */
#include "app/EditorDocument.h"

#include "app/EditCommand.h"

namespace pv570 {

EditorDocument::EditorDocument(Project startup, QObject* parent) : QObject(parent), project_(std::move(startup)) {}

Status EditorDocument::Apply(Edit edit, const QString& text, int gestureKey) {
  typing_.reset();
  return Push(std::move(edit), text, gestureKey, false);
}

Status EditorDocument::ApplyAlways(Edit edit, const QString& text) {
  typing_.reset();
  return Push(std::move(edit), text, 0, true);
}

Status EditorDocument::ApplyTyping(Edit edit, const QString& text, int field) {
  const auto target = EditCommand::Target(edit);
  // Typing goes on only while the target and field match and the history index is still the one
  // recorded after the last typing push. An undo or another step in between starts a new key.
  const bool goesOn = typing_ && target && typing_->target == *target && typing_->field == field &&
                      typing_->index == undo_.index();
  if (!goesOn) {
    typing_.reset();
    // An edit with no single target gets no typing state and is pushed under key 0, unmerged.
    if (target) typing_ = Typing{*target, field, NewGestureKey(), -1};
  }
  const int key = typing_ ? typing_->key : 0;
  Status pushed = Push(std::move(edit), text, key, false);
  // Read after the push, since pushing or merging sets the index that the next call compares.
  if (typing_) typing_->index = undo_.index();
  return pushed;
}

Status EditorDocument::Push(Edit edit, const QString& text, int mergeKey, bool always) {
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

void EditorDocument::Reset(Project project, const QString& path) {
  undo_.clear();
  typing_.reset();
  project_ = std::move(project);
  project_.AssignIds();
  path_ = path;
  undo_.setClean();
  emit changed();
}

}  // namespace pv570
