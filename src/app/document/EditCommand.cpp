// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/document/EditCommand.h"

#include <algorithm>
#include <vector>

#include <type_traits>

#include "app/document/EditorDocument.h"

namespace pv570 {
namespace {

// True when undoing `older` also undoes `newer` (both inverses): a drag
// replaces the same component again and again, typing sets the same fields
// again and again, and the oldest inverse restores them all.
// What an edit sets whole: its one target, or every target of a batch
// (empty when any of its edits has none).
std::vector<std::pair<int, uint32_t>> Targets(const Edit& edit) {
  std::vector<std::pair<int, uint32_t>> targets;
  if (auto* batch = std::get_if<EditBatch>(&edit.op)) {
    for (const Edit& each : batch->edits) {
      auto inner = Targets(each);
      if (inner.empty()) return {};
      targets.insert(targets.end(), inner.begin(), inner.end());
    }
  } else if (auto target = EditCommand::Target(edit)) {
    targets.push_back(*target);
  }
  return targets;
}

bool Covers(const Edit& older, const Edit& newer) {
  const auto later = Targets(newer);
  if (later.empty()) return false;
  const auto earlier = Targets(older);
  return std::all_of(later.begin(), later.end(), [&earlier](const auto& target) {
    return std::find(earlier.begin(), earlier.end(), target) != earlier.end();
  });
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
