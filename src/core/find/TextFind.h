// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding a text across the project: screen descriptions, text components,
// dynamic text rows and alarm texts. Texts are held in GBK and matched in
// UTF-8, as the user types and reads them.
//
// Match case: off, ASCII letters match either case (Chinese has none).
// Whole word: the match has no word character right before or after it; a
// word character is an ASCII letter, digit or '_' or any character beyond
// ASCII, so "温度" as a whole word is found in "温度 高" but not in "温度高",
// as the panel's texts write words without spaces between them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/find/FindHit.h"
#include "core/project/Project.h"

namespace pv570 {

struct TextQuery {
  std::string text;  // UTF-8; an empty text finds nothing
  bool matchCase = false;
  bool wholeWord = false;
};

// Where the query matches in `utf8`, as byte offsets of the matches' starts,
// left to right and not overlapping.
std::vector<size_t> TextMatches(std::string_view utf8, const TextQuery& query);

// `utf8` with every match of the query replaced by `replacement`.
std::string ReplaceMatches(std::string_view utf8, const TextQuery& query, std::string_view replacement);

// One hit per text holding a match, in the order of ForEachText.
std::vector<FindHit> FindTexts(const Project& project, const TextQuery& query);

}  // namespace pv570
