// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One undo step: the inverse of a core edit operation the document has just
// applied. Undo and redo both apply what the step holds and keep what comes
// back, so the two directions are the same code.

#include <QUndoCommand>
#include <optional>
#include <utility>

#include "core/project/ProjectEdit.h"

namespace pv570 {

class EditorDocument;

class EditCommand final : public QUndoCommand {
 public:
  // `inverse` takes back the edit the document applied; the stack's first
  // redo() only announces the change.
  EditCommand(EditorDocument& document, Edit inverse, const QString& text, int mergeKey);

  void undo() override { Swap(); }
  void redo() override;
  int id() const override { return mergeKey_ != 0 ? 1 : -1; }
  // Takes a later step of the same merge key into this one: undoing then
  // runs the later step's inverse and then this one's. A merged step that
  // comes back to where it started is made obsolete, and the stack drops it.
  bool mergeWith(const QUndoCommand* other) override;

  // The component (0, id) or screen (1, id) an edit changes in place, for
  // the edits that typing and dragging make; nullopt for the others.
  static std::optional<std::pair<int, uint32_t>> Target(const Edit& edit);

 private:
  void Swap();

  EditorDocument& document_;
  std::optional<Edit> pending_;  // what the next undo or redo applies
  int mergeKey_;
  bool announced_ = false;
};

}  // namespace pv570
