#pragma once
// The open project with its undo history and file identity. Every change
// goes through one of the Apply calls as one undo step holding one core edit
// operation; the modified flag is the history's clean state.
//
// The undo policy lives here and nowhere else:
//  - a step that would leave the project as it is is not pushed;
//  - typing into one field of one component (or one screen) merges into one
//    step while no other step or undo comes between;
//  - a gesture (a drag, a placement) is one step, whatever it changes;
//  - a merged step that ends where it started is dropped;
//  - an edit the core refuses changes nothing and is announced with the
//    core's message.

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <optional>
#include <utility>

#include "core/Result.h"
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

  // One step named `text`. Steps pushed one after another with the same
  // non-zero gesture key (NewGestureKey) become one step.
  Status Apply(Edit edit, const QString& text, int gestureKey = 0);
  // A change typed into `field` (any number the caller gives its fields)
  // of the component or screen the edit changes.
  Status ApplyTyping(Edit edit, const QString& text, int field);
  // As Apply, but pushed even when it changes nothing: the OK of a dialog
  // that marks the project modified whatever it holds.
  Status ApplyAlways(Edit edit, const QString& text);
  // A key no step has used yet, for one gesture.
  int NewGestureKey() { return ++lastMergeKey_; }
  // Replaces the project (new, open): the history starts again, clean.
  void Reset(Project project, const QString& path);
  void MarkSaved() { undo_.setClean(); }

  // Called by the undo steps after they changed the project.
  void NotifyChanged() { emit changed(); }

 signals:
  // The project changed (a step done, undone or redone, or a reset).
  void changed();
  // The core refused an edit; the project is unchanged.
  void refused(const QString& message);

 private:
  Status Push(Edit edit, const QString& text, int mergeKey, bool always);

  Project project_;
  QUndoStack undo_;
  QString path_;
  int lastMergeKey_ = 0;
  // The typing step on top of the history: what it changes, in which field,
  // under which key, and the history's index right after it.
  struct Typing {
    std::pair<int, uint32_t> target;
    int field = 0;
    int key = 0;
    int index = -1;
  };
  std::optional<Typing> typing_;
};

}  // namespace pv570
