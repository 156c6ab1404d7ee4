// SPDX-License-Identifier: GPL-3.0-or-later
// The filling in of messages: placeholders in order or by position, values
// of every kind the messages pass, and braces that are no placeholder.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/text/Format.h"

namespace pv570 {
namespace {

// Each case fills its message while the array is built, so every FormatText call runs before any
// check; the loop then compares them, and the label says which case failed. Empty {} placeholders
// take the values left to right, and {n} picks a value by zero-based position. For example, "the
// {2} at {1} of screen {0}" with 3, "0x8100", "text" gives {2} → text, {1} → 0x8100 and {0} → 3.
TEST(Format, FillsPlaceholdersInOrderOrByPosition) {
  struct Case {
    const char* what;
    std::string filled;
    const char* expected;
  };
  const std::string path = "/p/a.kdp";
  const Case cases[] = {
      {"in order", FormatText("文件{}第{}行", path, 3), "文件/p/a.kdp第3行"},
      {"by position, reordered", FormatText("the {2} at {1} of screen {0}", 3, "0x8100", "text"),
       "the text at 0x8100 of screen 3"},
      {"a value twice", FormatText("{0}/{0}", 7), "7/7"},
      {"a value left unused", FormatText("{0}", 1, 2), "1"},
      {"no values", FormatText("100%"), "100%"},
      {"a placeholder past the values stays", FormatText("{} and {}", "one"), "one and {}"},
      {"other braces stay", FormatText("{x} {", 1), "{x} {"},
      {"placeholder at both ends", FormatText("{}-{}", "a", "b"), "a-b"},
  };
  // A value may be used twice or not at all. A {} past the last value, and braces such as {x} or a
  // lone {, are copied unchanged.
  for (const Case& c : cases) EXPECT_EQ(c.filled, c.expected) << c.what;
}

// Each value must come out as written. A Text writes its Chinese form, the language in place at
// this point. The size_t at its maximum must be printed in full. The unsigned char 200 must appear
// as the number 200, not as a character.
TEST(Format, WritesEveryKindOfValue) {
  const char* pointer = "ptr";
  const char array[] = "arr";
  EXPECT_EQ(
      FormatText("{} {} {} {} {}", pointer, array, std::string("str"), std::string_view("view"), Text{"文字", "text"}),
      "ptr arr str view 文字");
  EXPECT_EQ(FormatText("{} {} {} {} {}", -1, 255u, int64_t{-9000000000}, size_t{18446744073709551615u},
                       static_cast<unsigned char>(200)),
            "-1 255 -9000000000 18446744073709551615 200");
}

// The first call runs in Chinese, the language the tests start from. Chinese is restored right
// after the English call, before the check, so the process-wide message language is back to what
// later tests expect.
TEST(Format, ChoosesTheLanguageOfTheMessage) {
  const Text message{"打开文件{}时出错!", "Error opening file {}!"};
  EXPECT_EQ(Format(message, "a.kdp"), "打开文件a.kdp时出错!");
  SetMessageLanguage(Language::English);
  const std::string english = Format(message, "a.kdp");
  SetMessageLanguage(Language::Chinese);
  EXPECT_EQ(english, "Error opening file a.kdp!");
}

}  // namespace
}  // namespace pv570
