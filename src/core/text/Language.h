// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of everything the user reads. The system's own texts are
// Chinese; each has an English twin. The language is chosen once, at the
// start of a program, from its environment, and read wherever a message is
// built: a setting of the process, like its locale, not state that changes
// while it runs.

#include <string>
#include <string_view>

namespace pv570 {

enum class Language { Chinese, English };

// PV570_LANG ("zh" or "en") wins; otherwise the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty decides: Chinese for "zh*",
// English for anything else. With none of them set: English. A null pointer
// stands for an unset variable; an unknown PV570_LANG is ignored.
Language LanguageFromEnvironment(const char* pv570Lang, const char* lcAll, const char* lcMessages, const char* lang);
// The same, read from this process's environment.
Language LanguageFromEnvironment();

// The language messages are built in (Chinese until set).
void SetMessageLanguage(Language language);
Language MessageLanguage();
inline bool InEnglish() { return MessageLanguage() == Language::English; }

// True when `text` is usable as the English twin of a message: not empty
// and without a CJK character (the Chinese text copied by mistake, or left
// untranslated). Typographic quotes and other non-ASCII signs are allowed.
constexpr bool IsEnglishText(std::string_view text) {
  if (text.empty()) return false;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0xE0 || lead > 0xEF) continue;
    const auto next = static_cast<unsigned char>(text[i + 1]);
    // U+2E80..U+9FFF (radicals, CJK punctuation, kana, ideographs) and
    // U+F900..U+FAFF, U+FF00..U+FFEF (compatibility ideographs, full-width forms).
    const unsigned high = (lead & 0x0Fu) << 6 | (next & 0x3Fu);  // code point >> 6
    if ((high >= (0x2E80u >> 6) && high <= (0x9FFFu >> 6)) || (high >= (0xF900u >> 6) && high <= (0xFAFFu >> 6)) ||
        (high >= (0xFF00u >> 6) && high <= (0xFFEFu >> 6))) {
      return false;
    }
  }
  return true;
}

namespace detail {
// Not constexpr: reaching it while a Text constant is built stops the
// compile, so an English twin cannot be forgotten or left in Chinese.
void EnglishTextMissing();
}  // namespace detail

// A fixed message in both languages; reads as the chosen one.
struct Text {
  const char* zh;
  const char* en;
  consteval Text(const char* chinese, const char* english) : zh(chinese), en(english) {
    if (!IsEnglishText(english)) detail::EnglishTextMissing();
  }
  const char* get() const { return InEnglish() ? en : zh; }
  operator const char*() const { return get(); }
  std::string str() const { return get(); }

  friend std::string operator+(const std::string& a, const Text& b) { return a + b.get(); }
  friend std::string operator+(const Text& a, const std::string& b) { return a.get() + b; }
  friend bool operator==(const Text& a, std::string_view b) { return b == a.get(); }
};

// One of two built messages, for messages with values in them.
inline std::string Pick(std::string zh, std::string en) { return InEnglish() ? std::move(en) : std::move(zh); }

}  // namespace pv570
