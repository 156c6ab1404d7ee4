// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a text across the project in two steps: a plan lists every
// change (old text -> new text) for the user to tick, and the ticked ones
// become one edit, one undo step. Both refuse, before anything changes and
// naming the first place at fault, a new text with a character the panel
// cannot show or longer than its field takes (as its page would).

#include <string>
#include <string_view>
#include <vector>

#include "core/Result.h"
#include "core/find/FindHit.h"
#include "core/find/TextFind.h"
#include "core/project/Project.h"
#include "core/project/ProjectEdit.h"

namespace pv570 {

struct TextChange {
  FindHit hit;
  std::string oldText;  // UTF-8
  std::string newText;  // UTF-8
};

// Every text holding a match of the query, with every match replaced.
Result<std::vector<TextChange>> PlanTextReplace(const Project& project, const TextQuery& query,
                                                std::string_view replacement);

// One EditBatch of the chosen changes. Also refused when a text no longer
// reads as the change's old text (the project changed since the plan).
Result<Edit> ReplaceEdit(const Project& project, const std::vector<TextChange>& chosen);

// Where a hit is, with the row of a dynamic text: "1号画面第2个动态文本第3行".
std::string HitPlace(const FindHit& hit);

}  // namespace pv570
