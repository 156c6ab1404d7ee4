// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/Language.h"

#include <atomic>
#include <cstdlib>
#include <string_view>

namespace pv570 {

namespace {

// The chosen message language, Chinese until SetMessageLanguage runs. It is atomic so any thread
// may read it; relaxed ordering is enough because no other data is published along with it.
std::atomic<Language> chosen{Language::Chinese};

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

// A PV570_LANG other than exactly "zh" or "en" falls through to the locale variables.
Language LanguageFromEnvironment(const char* pv570Lang, const char* lcAll, const char* lcMessages, const char* lang) {
  if (IsSet(pv570Lang)) {
    const std::string_view wanted(pv570Lang);
    if (wanted == "zh") return Language::Chinese;
    if (wanted == "en") return Language::English;
  }
  for (const char* value : {lcAll, lcMessages, lang}) {
    // The first set variable decides even when it is not Chinese. For example, LC_ALL="C" with
    // LANG="zh_CN.UTF-8" gives English, because LC_ALL is checked first.
    if (IsSet(value)) return std::string_view(value).starts_with("zh") ? Language::Chinese : Language::English;
  }
  return Language::English;
}

Language LanguageFromEnvironment() {
  return LanguageFromEnvironment(std::getenv("PV570_LANG"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                 std::getenv("LANG"));
}

namespace detail {
// The empty body is intentional: only the fact that it is not constexpr matters.
void EnglishTextMissing() {}
}  // namespace detail

void SetMessageLanguage(Language language) { chosen.store(language, std::memory_order_relaxed); }
Language MessageLanguage() { return chosen.load(std::memory_order_relaxed); }

}  // namespace pv570
