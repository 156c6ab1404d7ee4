// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open project with its undo history and file identity, the screen
// being edited and the selection on it: everything the views show. Every
// change goes through one of the Apply calls as one undo step holding one
// core edit operation; the modified flag is the history's clean state.
//
// The selection is a set of components of the current screen, the head (the
// one chosen last, whose page is shown) first; an empty selection means the
// screen itself. It follows the project: a step that takes a selected
// component away, or moves to another screen, lets go of it.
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
#include <vector>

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
  // A move of the selection by a key: presses one after another on the same
  // selection, with no other step or undo between, are one step.
  Status ApplyNudge(Edit edit, const QString& text);
  // A key no step has used yet, for one gesture.
  int NewGestureKey() { return ++lastMergeKey_; }
  // Replaces the project (new, open): the history starts again, clean.
  void Reset(Project project, const QString& path);
  void MarkSaved() { undo_.setClean(); }

  // The screen being edited (the project's current screen, which the
  // project file keeps); nullptr when the project has none.
  const CMainView* currentScreen() const { return project_.CurrentScreen(); }
  // Shows another screen (an index into the project's screens), its
  // selection empty. Choosing a screen is not a change of the project.
  void SetCurrentScreen(size_t index);

  const std::vector<ComponentId>& selection() const { return selection_; }
  // The head of the selection, or nullptr when the screen is selected.
  const CBase* head() const;
  bool HasComponentSelection() const { return !selection_.empty(); }
  // The selected components of the current screen, the head first.
  std::vector<const CBase*> SelectedComponents() const;
  // Selects components of the current screen (ids not on it are left out),
  // the head first.
  void Select(std::vector<ComponentId> ids);
  // Selects the screen itself.
  void SelectScreen() { Select({}); }
  // Puts a new component (a new identity given) at the head of the current
  // screen as one step, or part of the gesture under the key, and selects it.
  Status Place(std::unique_ptr<CBase> component, const QString& text, int gestureKey = 0);
  // Puts the components (new identities given) at the head of the current
  // screen in their order, the first on top, as one step (or part of the
  // gesture under the key), and selects them, the first as the head.
  Status PlaceAll(std::vector<std::unique_ptr<CBase>> components, const QString& text, int gestureKey = 0);
  // Adds the component to the selection as its head, or takes it out when
  // it is selected. The project's order is left as it is.
  void ToggleSelected(ComponentId id);
  // Makes a selected component the head, the selection staying as it is.
  void MakeHead(ComponentId id);
  bool IsSelected(ComponentId id) const;
  // Selects one component of the current screen. When another component
  // covers part of it, it also comes to the head of the list (on top), as a
  // step of its own ("置于顶层"); otherwise the project is left as it is.
  void ChooseComponent(ComponentId id);

  // Called by the undo steps after they changed the project.
  void NotifyChanged();

 signals:
  // The project changed (a step done, undone or redone, or a reset).
  void changed();
  // Another screen is shown (chosen, or made current by a step).
  void currentScreenChanged();
  // The selection changed (chosen, or a step took a selected component away).
  void selectionChanged();
  // The core refused an edit; the project is unchanged.
  void refused(const QString& message);

 private:
  Status Push(Edit edit, const QString& text, int mergeKey, bool always);
  // Keeps the selection to components of the current screen after a change;
  // true when it changed. Sets `screenMoved` when another screen is current.
  bool FollowProject(bool& screenMoved);
  ScreenId CurrentScreenId() const;

  Project project_;
  QUndoStack undo_;
  QString path_;
  int lastMergeKey_ = 0;
  std::vector<ComponentId> selection_;
  ScreenId selectionScreen_ = 0;  // the screen the selection belongs to
  // The typing step on top of the history: what it changes, in which field,
  // under which key, and the history's index right after it.
  struct Typing {
    std::pair<int, uint32_t> target;
    int field = 0;
    int key = 0;
    int index = -1;
  };
  std::optional<Typing> typing_;
  // The nudge step on top of the history: the selection it moved, under
  // which key, and the history's index right after it.
  struct Nudge {
    std::vector<ComponentId> selection;
    int key = 0;
    int index = -1;
  };
  std::optional<Nudge> nudge_;
};

}  // namespace pv570
