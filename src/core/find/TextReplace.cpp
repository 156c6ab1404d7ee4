// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/TextReplace.h"

#include "core/find/FindMessages.h"
#include "core/find/ProjectChanges.h"
#include "core/find/TextSites.h"
#include "core/forms/PanelText.h"

namespace pv570 {

std::string HitPlace(const FindHit& hit) {
  // The row counts from 0 but is shown from 1, so row 2 reads as the third row.
  if (hit.field == field::kRows && hit.row) return msg::RowPlace(hit.where, *hit.row + 1);
  return hit.where;
}

Result<std::vector<TextChange>> PlanTextReplace(const Project& project, const TextQuery& query,
                                                std::string_view replacement) {
  std::vector<TextChange> changes;
  for (FindHit& hit : FindTexts(project, query)) {
    // The new text is built from `hit.shown` before the hit is moved into the change. The old text
    // is copied for the same reason.
    std::string newText = ReplaceMatches(hit.shown, query, replacement);
    std::string oldText = hit.shown;
    changes.push_back(TextChange{std::move(hit), std::move(oldText), std::move(newText)});
  }
  // The plan runs the whole edit once, only to refuse it early with the first faulty place. The
  // edit itself is dropped, and ReplaceEdit builds it again from the ticked changes.
  if (auto edit = ReplaceEdit(project, changes); !edit) return Error{edit.error()};
  return changes;
}

Result<Edit> ReplaceEdit(const Project& project, const std::vector<TextChange>& chosen) {
  ProjectChanges changes(project);
  for (const TextChange& change : chosen) {
    const auto now = TextAt(project, change.hit);
    // The current GBK text, read as UTF-8, must equal the text the plan saw. A site that is gone
    // or was edited since refuses the whole batch.
    if (!now || TextToUtf8(*now) != change.oldText) {
      return Error{msg::AtPlace(HitPlace(change.hit), msg::kChangedSinceFound.str())};
    }
    // The new text is converted to GBK under its field's byte limit. A character the panel cannot
    // show, or too many bytes, refuses the batch before any change is taken.
    auto gbk = PanelTextFromUtf8(change.newText, TextByteLimit(change.hit.field));
    if (!gbk) return Error{msg::AtPlace(HitPlace(change.hit), gbk.error())};
    (void)WriteText(changes, change.hit, std::move(*gbk));
  }
  // Every text was written into the same ProjectChanges, so all of them come out as one batch.
  return Edit{changes.TakeBatch()};
}

}  // namespace pv570
