// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/text/Gbk.h"

namespace pv570 {
namespace {

TEST(Gbk, CharStepping) {
  const std::string text = "A\xD6\xD0" "B\xB0";  // A, a Chinese character, B, a broken lead byte
  EXPECT_EQ(CharLength(text, 0), 1u);
  EXPECT_EQ(CharLength(text, 1), 2u);
  EXPECT_EQ(CharLength(text, 3), 1u);
  EXPECT_EQ(CharLength(text, 4), 1u);  // lead byte at the end: broken, length 1
  EXPECT_EQ(CharLength(text, 5), 0u);
  EXPECT_EQ(CharCount(text), 4u);
}

TEST(Gbk, PanelRepresentable) {
  struct Case {
    std::string gbk;
    bool panel;
  };
  const Case cases[] = {
      {"ABC 123", true},
      {"\xD6\xD0\xCE\xC4", true},   // GB2312 characters
      {"\xA1\xA1", true},           // first GB2312 code
      {"\xFE\xFE", true},           // last code of the table
      {"\x81\x40", false},          // GBK extension, not GB2312
      {"\xD6\x7F", false},          // trail byte below the GB2312 range
      {"A\xD6", false},             // broken character at the end
  };
  for (const auto& c : cases) EXPECT_EQ(IsPanelText(c.gbk), c.panel) << c.gbk;
  EXPECT_EQ(FirstNonPanelChar("AB\x81\x40"), 2u);
}

TEST(Gbk, Utf8Conversions) {
  EXPECT_EQ(Utf8ToGbk("中文A"), std::optional<std::string>("\xD6\xD0\xCE\xC4" "A"));
  EXPECT_EQ(GbkToUtf8("\xD6\xD0\xCE\xC4" "A"), std::optional<std::string>("中文A"));
  EXPECT_EQ(Utf8ToGbk("\xF0\x9F\x98\x80"), std::nullopt);  // an emoji has no GBK form
  EXPECT_EQ(GbkToUtf8("A\xD6"), std::nullopt);              // broken character
  EXPECT_EQ(GbkToUtf8Lossy("A\xD6"), "A\\xD6");
}

}  // namespace
}  // namespace pv570
