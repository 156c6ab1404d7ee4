// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/datafiles/LinkConfig.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>

#include "core/datafiles/DataFileMessages.h"
#include "core/files/AtomicFile.h"

namespace pv570 {
namespace {

// Spaces, tabs and carriage returns are stripped from both ends; a line of only these gives an
// empty view.
std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// A whole unsigned number up to `max`: 0x... hexadecimal, else decimal.
std::optional<unsigned> ParseUnsigned(std::string_view s, unsigned max) {
  // The 0x prefix is taken only when something follows it, so "0x" alone is parsed as decimal and
  // refused. from_chars rejects signs and leading spaces, and a value past unsigned range fails
  // with an error code instead of wrapping.
  int base = 10;
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    s.remove_prefix(2);
    base = 16;
  }
  if (s.empty()) return std::nullopt;
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, base);
  if (ec != std::errc() || end != s.data() + s.size() || value > max) return std::nullopt;
  return value;
}

std::optional<std::array<uint8_t, 16>> ParsePermutation(std::string_view s) {
  std::array<uint8_t, 16> perm{};
  std::set<unsigned> seen;
  size_t count = 0;
  while (true) {
    const auto comma = s.find(',');
    const auto item = ParseUnsigned(Trim(s.substr(0, comma)), 15);
    if (!item || count == perm.size() || !seen.insert(*item).second) return std::nullopt;
    perm[count++] = static_cast<uint8_t>(*item);
    if (comma == std::string_view::npos) break;
    s.remove_prefix(comma + 1);
  }
  if (count != perm.size()) return std::nullopt;
  return perm;
}

// Only plain decimal is read, with no 0x form, so "0.5" and "1e-3" are accepted. An empty value or
// trailing text is refused.
std::optional<double> ParseTick(std::string_view s) {
  double value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  // A tick shorter than a microsecond would round to no time at all.
  if (!std::isfinite(value) || value < 0.001 || value > 1000) return std::nullopt;
  return value;
}

// Applies one `key = value` line; false when the key or the value is bad.
bool Apply(std::string_view key, std::string_view value, LinkConfig& config) {
  if (key == "ca") {
    const auto v = ParseUnsigned(value, 0xFFFF);
    if (v) config.addressConstant = static_cast<uint16_t>(*v);
    return v.has_value();
  }
  if (key == "ck") {
    const auto v = ParseUnsigned(value, 0xFF);
    if (v) config.dataConstant = static_cast<uint8_t>(*v);
    return v.has_value();
  }
  if (key == "perm") {
    const auto v = ParsePermutation(value);
    if (v) config.permutation = *v;
    return v.has_value();
  }
  if (key == "tick_ms") {
    const auto v = ParseTick(value);
    if (v) config.tickMs = *v;
    return v.has_value();
  }
  return false;
}

}  // namespace

std::chrono::nanoseconds LinkConfig::tickLength() const {
  return std::chrono::nanoseconds(std::llround(tickMs * 1e6));
}

// Lines are counted from 1, blank and comment lines included, so the number in a message matches
// the line in the file. Keys not given keep LinkConfig's defaults.
Result<LinkConfig> ParseLinkConfig(std::string_view text, const std::string& path) {
  LinkConfig config;
  std::set<std::string, std::less<>> keysSeen;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const auto newline = text.find('\n');
    const std::string_view raw = text.substr(0, newline);
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);

    // The "#" comment is cut off before trimming, so "ca = 5 # note" yields "ca = 5". The error
    // message, though, shows the whole raw line.
    const std::string_view line = Trim(raw.substr(0, raw.find('#')));
    if (line.empty()) continue;
    const auto equals = line.find('=');
    const auto fail = [&] { return Error{msg::LinkConfigError(path, lineNumber, std::string(Trim(raw)))}; };
    if (equals == std::string_view::npos) return fail();
    const std::string_view key = Trim(line.substr(0, equals));
    // A key given twice is a mistake in the file, not an override.
    if (!keysSeen.emplace(key).second) return fail();
    // A line like "= 5" has an empty key, which Apply refuses.
    if (!Apply(key, Trim(line.substr(equals + 1)), config)) return fail();
  }
  return config;
}

Result<LinkConfig> LoadLinkConfig(const std::string& dataDir) {
  const std::string path = (std::filesystem::path(dataDir) / kLinkConfigFileName).string();
  auto file = ReadFileIfExists(path, kLargestDataFile);
  if (!file) return Error{file.error()};
  // A missing link.conf is not an error: the defaults are used.
  if (!file->has_value()) return LinkConfig{};
  const std::vector<uint8_t>& bytes = **file;
  // The bytes are viewed as characters without any check of their encoding; keys and values must
  // still match exactly.
  return ParseLinkConfig(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path);
}

}  // namespace pv570
