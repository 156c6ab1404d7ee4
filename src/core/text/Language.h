#pragma once
// The language of everything the user reads. The system's own texts are
// Chinese; each has an English twin. The language is chosen once, at the
// start of a program, from its environment, and read wherever a message is
// built: a setting of the process, like its locale, not state that changes
// while it runs.

#include <string>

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

// A fixed message in both languages; reads as the chosen one.
struct Text {
  const char* zh;
  const char* en;
  const char* get() const { return InEnglish() ? en : zh; }
  operator const char*() const { return get(); }
  std::string str() const { return get(); }
};

// One of two built messages, for messages with values in them.
inline std::string Pick(std::string zh, std::string en) { return InEnglish() ? std::move(en) : std::move(zh); }

}  // namespace pv570
