#pragma once
// The open project with its undo history and file identity. Every change
// goes through Apply as one undo step holding one core edit operation; the
// modified flag is the history's clean state.

#include <QObject>
#include <QString>
#include <QUndoStack>

#include "core/project/Project.h"
#include "core/project/ProjectEdit.h"

namespace pv570 {

class EditorDocument : public QObject {
  Q_OBJECT

 public:
  explicit EditorDocument(Project startup, QObject* parent = nullptr);

  Project& project() { return project_; }
  const Project& project() const { return project_; }
  QUndoStack& undoStack() { return undo_; }
  const QString& path() const { return path_; }
  void setPath(const QString& path) { path_ = path; }
  bool isModified() const { return !undo_.isClean(); }

  // Applies the edit as one undo step named `text`. Steps pushed one after
  // another with the same non-zero merge key become one step (a drag, typing
  // into one field). False, with nothing changed, when the core refuses it.
  bool Apply(Edit edit, const QString& text, int mergeKey = 0);
  // A key no step has used yet.
  int NewMergeKey() { return ++lastMergeKey_; }
  // Replaces the project (new, open): the history starts again, clean.
  void Reset(Project project, const QString& path);
  void MarkSaved() { undo_.setClean(); }

  // Called by the undo steps after they changed the project.
  void NotifyChanged() { emit changed(); }

 signals:
  // The project changed (a step done, undone or redone, or a reset).
  void changed();

 private:
  Project project_;
  QUndoStack undo_;
  QString path_;
  int lastMergeKey_ = 0;
  bool lastApplyFailed_ = false;
  friend class EditCommand;
};

}  // namespace pv570
