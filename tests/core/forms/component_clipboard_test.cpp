// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard is outside input: what it holds is placed only when a page
// could have made it, and where the canvas shows it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/archive/JsonMessages.h"
#include "core/components/CChars.h"
#include "core/components/CDynamic.h"
#include "core/components/CRegister.h"
#include "core/components/ComponentMessages.h"
#include "core/forms/ComponentClipboard.h"
#include "core/forms/form_support.h"

namespace pv570 {
namespace {

using test::ProfileOf;

// The clipboard text of a text component at (x, y) holding `text`.
std::string CopiedText(int32_t x, int32_t y, const std::string& text) {
  // The component is built at the origin and then moved, so the clipboard text carries any
  // coordinates, even ones off the canvas.
  CChars chars(ProfileOf(3), Point{0, 0}, text);
  chars.x = x;
  chars.y = y;
  return ComponentToClipboard(chars);
}

TEST(ComponentClipboard, CopyPastesAsAnEqualComponent) {
  CRegister reg(ProfileOf(3));
  reg.x = 40;
  reg.y = 16;
  reg.address = 1234;
  // The round trip is judged by comparing the two clipboard texts, which holds every copied field
  // at once.
  auto pasted = ComponentFromClipboard(ComponentToClipboard(reg), ProfileOf(3));
  ASSERT_TRUE(pasted.ok()) << pasted.error();
  ASSERT_NE(*pasted, nullptr);
  EXPECT_EQ(ComponentToClipboard(**pasted), ComponentToClipboard(reg));
}

TEST(ComponentClipboard, ComponentOffTheCanvasIsPulledOntoIt) {
  const struct {
    int32_t x, y;
    int32_t wantX, wantY;
  } cases[] = {{-1847, -3, 0, 0}, {500, 900, 192 - 3 * 8, 64 - 16}, {1000, 20, 192 - 3 * 8, 20}};
  for (const auto& c : cases) {
    auto pasted = ComponentFromClipboard(CopiedText(c.x, c.y, "abc"), ProfileOf(3));
    ASSERT_TRUE(pasted.ok()) << pasted.error();
    ASSERT_NE(*pasted, nullptr);
    EXPECT_EQ((*pasted)->x, c.wantX) << c.x;
    EXPECT_EQ((*pasted)->y, c.wantY) << c.y;
    EXPECT_TRUE((*pasted)->IsInsideCanvas()) << c.x;
  }
}

TEST(ComponentClipboard, WhatNoPageCouldMakeIsRefusedWithItsMessage) {
  CDynamic manyRows(ProfileOf(3), Point{0, 0}, "one");
  // The three row vectors are grown together to 70, so only the row count is past what the grid
  // allows.
  manyRows.texts.resize(70, "t");
  manyRows.values.resize(70, 1);
  manyRows.valueStrings.resize(70, "1");
  CDynamic longRow(ProfileOf(3), Point{0, 0}, std::string(25, 'r'));
  // 1 << 20 is 1048576 bytes, and the expected message quotes that size, the first 16 characters
  // with an ellipsis, and the limit.
  const std::string megabyte(1u << 20, 'A');
  const struct {
    const char* what;
    std::string clipboard;
    std::string message;
  } cases[] = {
      {"1 MB text at x = -1847", CopiedText(-1847, 0, megabyte),
       msg::TextTooLong(std::string(16, 'A') + "…", megabyte.size(), CChars::kMaxTextBytes)},
      {"character the panel cannot show", CopiedText(0, 0, "A\x81\x40"),
       msg::CharacterNotOnPanel("\xE4\xB8\x82", "0x8140")},
      {"dynamic text row longer than the grid takes", ComponentToClipboard(longRow),
       msg::TextTooLong(std::string(16, 'r') + "…", 25, 24)},
      {"more dynamic text rows than the grid has", ComponentToClipboard(manyRows),
       msg::DynamicTextTooManyRows(70, CDynamic::kRows)},
      {"number out of its field's range",
       R"({"class": "CRegister", "component": {"kind": 2, "x": 0, "y": 0, "station": 300}})",
       msg::JsonFieldOutOfRange("component.station", "300", 0, 255)},
  };
  // A payload that names a component but breaks a rule is an error carrying that rule's message,
  // not an empty paste.
  for (const auto& c : cases) {
    auto pasted = ComponentFromClipboard(c.clipboard, ProfileOf(3));
    ASSERT_FALSE(pasted.ok()) << c.what;
    EXPECT_EQ(pasted.error(), c.message) << c.what;
  }
}

TEST(ComponentClipboard, OtherDataUnderOurTypeIsNothingToPaste) {
  for (const std::string text : {"", "hello", "[1, 2]", R"({"class": 3, "component": {}})",
                                 R"({"class": "CKnob", "component": {}})", R"({"component": {}})",
                                 R"({"class": "CChars"})", "{\"class\": \"CChars\", \"component\": {"}) {
    // Text that is not a component payload, including truncated JSON, a wrong class type or an
    // unknown class, pastes nothing without an error.
    auto pasted = ComponentFromClipboard(text, ProfileOf(3));
    ASSERT_TRUE(pasted.ok()) << text << ": " << pasted.error();
    EXPECT_EQ(*pasted, nullptr) << text;
  }
}

}  // namespace
}  // namespace pv570

namespace pv570 {
namespace {

TEST(ComponentClipboard, SeveralComponentsComeBackInTheirOrderAndOneStaysInTheSingleForm) {
  CChars a(ProfileOf(3), Point{0, 0}, "A");
  a.x = 4;
  CRegister b(ProfileOf(3));
  b.x = 40;
  b.y = 16;
  // The list form keeps the components' order; SameFields checks each pasted component against its
  // source.
  const std::vector<const CBase*> both{&a, &b};
  auto pasted = ComponentsFromClipboard(ComponentsToClipboard(both), ProfileOf(3));
  ASSERT_TRUE(pasted);
  ASSERT_EQ(pasted->size(), 2u);
  EXPECT_TRUE((*pasted)[0]->SameFields(a));
  EXPECT_TRUE((*pasted)[1]->SameFields(b));

  const std::vector<const CBase*> one{&a};
  // A list of one is written exactly as the single form, and the single form reads back as a list
  // of one.
  EXPECT_EQ(ComponentsToClipboard(one), ComponentToClipboard(a));
  auto single = ComponentsFromClipboard(ComponentToClipboard(a), ProfileOf(3));
  ASSERT_TRUE(single);
  ASSERT_EQ(single->size(), 1u);

  // A list with a member that is no component is another program's data;
  // one with a member the page could not make is refused as a whole.
  EXPECT_TRUE(ComponentsFromClipboard(R"({"components": [{"class": "CChars", "component": {}}, 5]})", ProfileOf(3))
                  ->empty());
  // The member's doubleSize of 300 cannot be made, so the whole list fails and the result is
  // false, where the list with a 5 in it came back empty but was not refused.
  EXPECT_FALSE(ComponentsFromClipboard(
      R"({"components": [{"class": "CChars", "component": {"doubleSize": 300}}]})", ProfileOf(3)));
}

}  // namespace
}  // namespace pv570
