#include "app/document/EditCommand.h"

#include <type_traits>

#include "app/document/EditorDocument.h"

namespace pv570 {
namespace {

// True when undoing `older` also undoes `newer` (both inverses): a drag
// replaces the same component again and again, typing sets the same fields
// again and again, and the oldest inverse restores them all.
bool Covers(const Edit& older, const Edit& newer) {
  auto later = EditCommand::Target(newer);
  if (!later) return false;
  if (auto* batch = std::get_if<EditBatch>(&older.op)) {
    // The first edit of an inverse batch is undone first: it is the latest.
    return !batch->edits.empty() && EditCommand::Target(batch->edits.front()) == later;
  }
  return EditCommand::Target(older) == later;
}

}  // namespace

std::optional<std::pair<int, uint32_t>> EditCommand::Target(const Edit& edit) {
  return std::visit(
      [](const auto& op) -> std::optional<std::pair<int, uint32_t>> {
        using T = std::decay_t<decltype(op)>;
        if constexpr (std::is_same_v<T, ReplaceComponent>) {
          return std::pair{0, op.component ? op.component->id : 0u};
        } else if constexpr (std::is_same_v<T, TakeOutComponent>) {
          return std::pair{0, op.component};
        } else if constexpr (std::is_same_v<T, ChangeScreenFields>) {
          return std::pair{1, op.screen};
        } else {
          return std::nullopt;
        }
      },
      edit.op);
}

EditCommand::EditCommand(EditorDocument& document, Edit inverse, const QString& text, int mergeKey)
    : document_(document), pending_(std::move(inverse)), mergeKey_(mergeKey) {
  setText(text);
}

void EditCommand::redo() {
  if (!announced_) {
    announced_ = true;
    document_.NotifyChanged();
    return;
  }
  Swap();
}

void EditCommand::Swap() {
  if (!pending_) return;
  Result<Edit> inverse = ApplyEdit(document_.project(), std::move(*pending_));
  pending_.reset();
  if (!inverse) {
    // The project is unchanged; a step that cannot be applied is dropped.
    setObsolete(true);
    return;
  }
  pending_ = std::move(*inverse);
  document_.NotifyChanged();
}

bool EditCommand::mergeWith(const QUndoCommand* other) {
  auto* later = dynamic_cast<const EditCommand*>(other);
  if (!later || later->mergeKey_ != mergeKey_ || !later->pending_ || !pending_) return false;
  auto* mutableLater = const_cast<EditCommand*>(later);  // Qt deletes it after a merge
  if (!Covers(*pending_, *later->pending_)) {
    EditBatch batch;
    batch.edits.push_back(std::move(*mutableLater->pending_));
    batch.edits.push_back(std::move(*pending_));
    pending_ = Edit(std::move(batch));
  }
  mutableLater->pending_.reset();
  if (ChangesNothing(document_.project(), *pending_)) setObsolete(true);
  return true;
}

}  // namespace pv570
