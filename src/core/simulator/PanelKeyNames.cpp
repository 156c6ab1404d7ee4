// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/simulator/PanelKeyNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>

#include "core/simulator/SimulatorMessages.h"

namespace pv570 {
namespace {

// In PanelKey order.
constexpr std::array<std::string_view, kPanelKeyCount> kNames = {
    "ESC", "LEFT", "RIGHT", "DOWN", "UP", "SET", "ENT", "ALM", "0", "1",
    "2",   "3",    "4",     "5",    "6",  "7",   "8",   "9",   "+/-", "CLR"};

// The four-iterator std::equal also compares lengths, so "ES" does not match "ESC". Each char goes
// through unsigned char before toupper, which keeps bytes above 127 out of its undefined range.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
  });
}

}  // namespace

// at() throws std::out_of_range for a value outside the 20 names rather than reading past the
// table.
std::string_view PanelKeyName(PanelKey key) { return kNames.at(static_cast<size_t>(key)); }

std::optional<PanelKey> PanelKeyFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    // The index is cast straight back to PanelKey, so kNames must keep the enum's order.
    if (SameIgnoringCase(kNames[i], name)) return static_cast<PanelKey>(i);
  }
  return std::nullopt;
}

Result<std::vector<PanelKey>> ParsePanelKeys(const std::string& text) {
  std::vector<PanelKey> keys;
  std::istringstream words(text);
  // >> splits on any whitespace, including tabs and newlines. Blank or empty text yields an empty
  // list, not an error.
  for (std::string word; words >> word;) {
    const auto key = PanelKeyFromName(word);
    // Stops at the first unknown name; the keys read before it are dropped with the list.
    if (!key) return Error{msg::UnknownPanelKey(word)};
    keys.push_back(*key);
  }
  return keys;
}

}  // namespace pv570
