// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/AddressFind.h"

#include <algorithm>
#include <charconv>

#include "core/find/FindMessages.h"
#include "core/forms/AddressRule.h"

namespace pv570 {
namespace {

// The addresses an entry covers, widened to 32 bits so that address + count - 1 cannot wrap past
// 65535.
struct Span {
  uint32_t first = 0;
  uint32_t last = 0;
  // The bits covered within the word (first == last), when the entry is bits
  // of one word.
  std::optional<std::pair<uint32_t, uint32_t>> bits;
};

// An alarm list with offset, bit 4 and count 3 covers bits 4..6 of its one word. Without an
// offset, address 100 and count 3 cover words 100..102.
Span SpanOf(const AddressEntry& e, const ProtocolProfile& profile) {
  Span s{e.address, e.address, std::nullopt};
  // A count of 0 is taken as 1, so a run always covers at least its start.
  const uint32_t count = static_cast<uint32_t>(std::max<size_t>(e.count, 1));
  if (e.owner == AddressEntry::Owner::AlarmList) {
    if (profile.showOffset) {
      s.bits = std::make_pair(uint32_t{*e.bit}, *e.bit + count - 1);
    } else {
      s.last = e.address + count - 1;
    }
    return s;
  }
  // A light covers its one bit and only its own word, whatever its count.
  if (e.bit) {
    s.bits = std::make_pair(uint32_t{*e.bit}, uint32_t{*e.bit});
    return s;
  }
  s.last = e.address + count - 1;
  return s;
}

// An entry meets the query when its words overlap the query's range. D100 with count 4 covers
// 100..103 and meets 102..110, since 103 >= 102 and 100 <= 110.
bool Meets(const AddressEntry& e, const ProtocolProfile& profile, const AddressQuery& q) {
  if (e.area != q.area) return false;
  const Span s = SpanOf(e, profile);
  if (s.last < q.first || s.first > q.last) return false;
  if (!q.bit) return true;
  // A query with a bit matches only entries that have bits, so plain registers and coil runs
  // without an offset never match it.
  return s.bits && s.bits->first <= *q.bit && *q.bit <= s.bits->second;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // Only ASCII letters are folded. Other bytes, such as those of non-Latin area names, pass
  // through unchanged.
  for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return out;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Every area name the protocol offers anywhere, longest first, so that "DM"
// is tried before "D".
std::vector<std::string> AreaNames(const ProtocolProfile& profile) {
  std::vector<std::string> names;
  // A name found in several lists is kept once, at its first place.
  for (const auto* list : {&profile.registerAreas, &profile.bitAreas, &profile.thirdAreas, &profile.alarmAreas}) {
    for (const std::string& name : *list) {
      if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
  }
  // The sort is stable, so names of equal length keep the protocol's order.
  std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  return names;
}

// "100", "100..199" or "100.3" after the area.
std::optional<AddressQuery> ParseRest(std::string_view rest, const std::string& area, NumBase base) {
  AddressQuery q;
  q.area = area;
  std::string_view firstText = rest;
  std::string_view lastText;
  // ".." is looked for before a single '.', so "100..199" is a range and not bit 100.
  if (const size_t dots = rest.find(".."); dots != std::string_view::npos) {
    firstText = rest.substr(0, dots);
    lastText = Trim(rest.substr(dots + 2));
    // "D100..D199" drops the repeated area from "D199", in any letter case, leaving "199".
    if (Lower(lastText).starts_with(Lower(area))) lastText.remove_prefix(area.size());
  } else if (const size_t dot = rest.find('.'); dot != std::string_view::npos) {
    const auto bit = ParseNumber(rest.substr(dot + 1), NumBase::Decimal);
    // The limit of 255 keeps the bit inside uint8_t. Whether the bit exists is left to the match.
    if (!bit || *bit > 255) return std::nullopt;
    q.bit = static_cast<uint8_t>(*bit);
    firstText = rest.substr(0, dot);
  }
  const auto first = ParseNumber(Trim(firstText), base);
  // With no range, last equals first: "100" becomes 100..100.
  const auto last = lastText.empty() ? first : ParseNumber(lastText, base);
  if (!first || !last) return std::nullopt;
  q.first = *first;
  q.last = *last;
  return q;
}

}  // namespace

std::vector<AddressEntry> MatchingEntries(const Project& project, const AddressQuery& query) {
  std::vector<AddressEntry> entries = ListAddresses(project);
  // erase_if keeps the order of the address list.
  std::erase_if(entries, [&](const AddressEntry& e) { return !Meets(e, project.profile(), query); });
  return entries;
}

std::vector<FindHit> FindAddresses(const Project& project, const AddressQuery& query) {
  const std::vector<AddressEntry> entries = MatchingEntries(project, query);
  std::vector<FindHit> hits;
  hits.reserve(entries.size());
  for (const AddressEntry& e : entries) hits.push_back(AddressHit(e));
  return hits;
}

std::vector<FindHit> FindReferences(const Project& project, std::string_view area, uint16_t address,
                                    std::optional<uint8_t> bit) {
  // One address is the range address..address.
  return FindAddresses(project, AddressQuery{std::string(area), address, address, bit});
}

std::string ShowAddress(std::string_view area, uint16_t address, NumBase base, std::optional<uint8_t> bit) {
  std::string shown = std::string(area) + FormatAddress(address, base);
  if (bit) shown += "." + std::to_string(*bit);
  return shown;
}

std::string ShowAddress(const AddressEntry& e) { return ShowAddress(e.area, e.address, e.base, e.bit); }

FindHit AddressHit(const AddressEntry& e) {
  FindHit hit;
  hit.screenNumber = e.screenNumber;
  hit.screenId = e.screenId;
  hit.componentId = e.componentId;
  hit.position = e.position;
  hit.kind = e.kind;
  hit.where = DescribeOwner(e);
  switch (e.owner) {
    case AddressEntry::Owner::AlarmList: hit.field = field::kAlarmCoil; break;
    case AddressEntry::Owner::ControlRegister:
      hit.field = e.word == AddressEntry::PanelWord::ScreenShown ? field::kScreenReport
                  : e.word == AddressEntry::PanelWord::Clock     ? field::kClock
                                                                 : field::kControlRegister;
      break;
    case AddressEntry::Owner::Component: hit.field = field::kAddress; break;
  }
  hit.shown = ShowAddress(e);
  hit.address = e;
  return hit;
}

NumBase AreaBase(const Project& project, std::string_view area) {
  for (const AddressEntry& e : ListAddresses(project)) {
    if (e.area == area) return e.base;
  }
  // The fallback is the base of the register page's address field.
  return WordAddressField(project.profile(), 0, true).base;
}

std::optional<uint16_t> ParseNumber(std::string_view text, NumBase base) {
  // Any base other than Hex or Octal reads as decimal.
  const int radix = base == NumBase::Hex ? 16 : base == NumBase::Octal ? 8 : 10;
  unsigned value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, radix);
  // from_chars with an unsigned value rejects a sign. ptr != end rejects trailing text, so "100x"
  // fails, and a hex "0x" prefix stops after the 0. Empty text is refused explicitly.
  if (text.empty() || ec != std::errc() || ptr != end || value > 0xFFFF) return std::nullopt;
  return static_cast<uint16_t>(value);
}

Result<AddressQuery> ParseAddressQuery(const Project& project, std::string_view text) {
  const std::string_view trimmed = Trim(text);
  const std::string lower = Lower(trimmed);
  for (const std::string& area : AreaNames(project.profile())) {
    if (!lower.starts_with(Lower(area))) continue;
    // If the rest does not parse under this area, the loop goes on to the next, shorter name that
    // also prefixes the text.
    if (auto q = ParseRest(Trim(trimmed.substr(area.size())), area, AreaBase(project, area))) {
      // A reversed range is refused at once, without trying other areas.
      if (q->first > q->last) return Error{msg::kRangeReversed.str()};
      return *q;
    }
  }
  // No area prefixed the text with a valid rest, so the whole text is named as not an address.
  return Error{msg::NotAnAddress(std::string(trimmed))};
}

}  // namespace pv570
