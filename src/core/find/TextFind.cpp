// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/TextFind.h"

#include "core/find/TextSites.h"

namespace pv570 {
namespace {

// Only the bytes 'A' to 'Z' are lowered, and only when case is not matched. Bytes beyond ASCII
// pass unchanged, so "Abc" finds "aBC" while a Chinese character must match byte for byte.
char Fold(char c, bool matchCase) {
  if (matchCase || c < 'A' || c > 'Z') return c;
  return static_cast<char>(c - 'A' + 'a');
}

bool IsWordByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x80 || b == '_' || (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
}

bool MatchesAt(std::string_view text, size_t at, const TextQuery& q) {
  // This guard keeps the byte loop below inside `text` when the query would run past its end.
  if (at + q.text.size() > text.size()) return false;
  for (size_t i = 0; i < q.text.size(); ++i) {
    if (Fold(text[at + i], q.matchCase) != Fold(q.text[i], q.matchCase)) return false;
  }
  if (!q.wholeWord) return true;
  // Only the bytes at either edge decide: a UTF-8 byte beyond ASCII is a
  // word byte whether it leads or continues a character.
  const size_t end = at + q.text.size();
  // With wholeWord set, "ab" at 0 in "ab_c" is refused because '_' follows. In "ab c" it is taken,
  // since a space is not a word byte.
  return (at == 0 || !IsWordByte(text[at - 1])) && (end == text.size() || !IsWordByte(text[end]));
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::vector<size_t> TextMatches(std::string_view text, const TextQuery& q) {
  std::vector<size_t> found;
  // An empty query returns at once: a match of length 0 would move `at` by 0 and loop forever.
  if (q.text.empty()) return found;
  for (size_t at = 0; at + q.text.size() <= text.size();) {
    // A match starts on a character, never inside one.
    if (!IsContinuation(text[at]) && MatchesAt(text, at, q)) {
      found.push_back(at);
      // Skipping past a match keeps the matches from overlapping: "aa" in "aaa" gives only offset
      // 0.
      at += q.text.size();
    } else {
      ++at;
    }
  }
  return found;
}

std::string ReplaceMatches(std::string_view text, const TextQuery& q, std::string_view replacement) {
  std::string out;
  size_t from = 0;
  for (size_t at : TextMatches(text, q)) {
    // The unmatched bytes before each match are copied, then the replacement. For example, "x" by
    // "yz" in "axbx" gives "a"+"yz"+"b"+"yz".
    out.append(text.substr(from, at - from));
    out.append(replacement);
    from = at + q.text.size();
  }
  out.append(text.substr(from));
  return out;
}

std::vector<FindHit> FindTexts(const Project& project, const TextQuery& query) {
  std::vector<FindHit> hits;
  if (query.text.empty()) return hits;
  ForEachText(project, [&](const TextSite& site) {
    // An empty text cannot hold a non-empty query, so it is skipped without converting it.
    if (site.gbk->empty()) return;
    const std::string utf8 = TextToUtf8(*site.gbk);
    if (!TextMatches(utf8, query).empty()) hits.push_back(TextHit(site));
  });
  return hits;
}

}  // namespace pv570
