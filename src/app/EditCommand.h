#pragma once
// One undo step: a core edit operation and, once applied, its inverse. Undo
// and redo both apply what the step holds and keep what comes back, so the
// two directions are the same code.

#include <QUndoCommand>
#include <optional>

#include "core/project/ProjectEdit.h"

namespace pv570 {

class EditorDocument;

class EditCommand final : public QUndoCommand {
 public:
  EditCommand(EditorDocument& document, Edit edit, const QString& text, int mergeKey);

  void undo() override { Swap(); }
  void redo() override { Swap(); }
  int id() const override { return mergeKey_ != 0 ? 1 : -1; }
  // Takes a later step of the same merge key into this one: undoing then
  // runs the later step's inverse and then this one's.
  bool mergeWith(const QUndoCommand* other) override;

 private:
  void Swap();

  EditorDocument& document_;
  std::optional<Edit> pending_;  // what the next undo or redo applies
  int mergeKey_;
};

}  // namespace pv570
