// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Messages with values in them: the text of each language is written whole,
// with a placeholder where a value goes, so a translator sees the sentence
// and not pieces glued together. `{}` takes the next value, `{0}`, `{1}`...
// a value by its position (the languages may name them in another order).
// Any other brace is kept as it stands. Numbers are written in decimal as
// std::to_string writes them; texts are copied as they are (GBK or UTF-8
// bytes alike).
//
// The compiler's library has no std::format yet; this covers what the
// messages need and nothing more.

#include <concepts>
#include <string>
#include <string_view>

#include "core/text/Language.h"

namespace pv570 {

namespace detail {
inline std::string FormatArgument(std::string_view text) { return std::string(text); }
inline std::string FormatArgument(const char* text) { return text; }
inline std::string FormatArgument(const std::string& text) { return text; }
inline std::string FormatArgument(const Text& text) { return text.str(); }
template <std::integral Number>
requires(!std::same_as<Number, bool> && !std::same_as<Number, char>) std::string FormatArgument(Number number) {
  return std::to_string(number);
}

// `pattern` with its placeholders replaced by `values`; a placeholder past
// the last value is kept as written, so a wrong pattern shows in the text.
std::string FormatWith(std::string_view pattern, const std::string* values, size_t count);
}  // namespace detail

// `pattern` in the given words, filled in.
template <class... Values>
std::string FormatText(std::string_view pattern, const Values&... values) {
  const std::string texts[] = {std::string(), detail::FormatArgument(values)...};
  return detail::FormatWith(pattern, texts + 1, sizeof...(Values));
}

// The message in the chosen language, filled in:
//   Format({"打开文件{}时出错!", "Error opening file {}!"}, path)
template <class... Values>
std::string Format(const Text& message, const Values&... values) {
  return FormatText(message.get(), values...);
}

}  // namespace pv570
