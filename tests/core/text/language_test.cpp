// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/Language.h"

#include <gtest/gtest.h>

namespace pv570 {
namespace {

// The four values are passed as arguments in the order PV570_LANG, LC_ALL, LC_MESSAGES, LANG, so
// no real environment variable is touched. A PV570_LANG of exactly "en" or "zh" wins; other
// values, upper case included, are ignored. Otherwise the first non-empty of LC_ALL, LC_MESSAGES
// and LANG decides: Chinese for any zh locale, English for anything else. With nothing usable the
// result is English.
TEST(Language, FromEnvironment) {
  constexpr auto zh = Language::Chinese;
  constexpr auto en = Language::English;
  struct Case {
    const char* pv570Lang;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language expected;
    const char* why;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, nullptr, en, "nothing set"},
      {nullptr, nullptr, nullptr, "zh_CN.UTF-8", zh, "LANG"},
      {nullptr, nullptr, nullptr, "zh_TW.Big5", zh, "any zh* locale"},
      {nullptr, nullptr, nullptr, "C", en, "the C locale"},
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", en, "another language"},
      {nullptr, "C", nullptr, "zh_CN.UTF-8", en, "LC_ALL before LANG"},
      {nullptr, nullptr, "zh_CN.UTF-8", "en_US.UTF-8", zh, "LC_MESSAGES before LANG"},
      {nullptr, "en_GB.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", en, "LC_ALL before LC_MESSAGES"},
      {nullptr, "", "", "zh_CN.UTF-8", zh, "empty values count as unset"},
      {nullptr, "", nullptr, "", en, "all empty"},
      {"en", nullptr, nullptr, "zh_CN.UTF-8", en, "PV570_LANG before the locale"},
      {"zh", "C", "C", "C", zh, "PV570_LANG before LC_ALL"},
      {"", nullptr, nullptr, "zh_CN.UTF-8", zh, "empty PV570_LANG is unset"},
      {"fr", nullptr, nullptr, "zh_CN.UTF-8", zh, "unknown PV570_LANG is ignored"},
      {"EN", "zh_CN.UTF-8", nullptr, nullptr, zh, "PV570_LANG is lower case only"},
      {"english", nullptr, nullptr, nullptr, en, "ignored, and nothing else set"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageFromEnvironment(c.pv570Lang, c.lcAll, c.lcMessages, c.lang), c.expected) << c.why;
  }
}

// The message language is global to the process. A Text converts to the string of whichever
// language is set when it is used, and Pick chooses between its two arguments the same way. The
// test ends in Chinese, the language the other tests start from.
TEST(Language, TextAndPickFollowTheChosenLanguage) {
  constexpr Text text{"画面", "Screen"};
  SetMessageLanguage(Language::English);
  EXPECT_STREQ(text, "Screen");
  EXPECT_EQ(Pick("甲", "A"), "A");
  SetMessageLanguage(Language::Chinese);
  EXPECT_STREQ(text, "画面");
  EXPECT_EQ(text.str() + "1", "画面1");
  EXPECT_EQ(Pick("甲", "A"), "甲");
}

}  // namespace
}  // namespace pv570
