// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/forms/AlarmListForm.h"
#include "core/project/Project.h"
#include "core/project/ProjectEdit.h"
#include "support/workspace_support.h"

namespace pv570::test {
namespace {

CAlarmList List(const ProtocolProfile& profile, size_t texts, uint8_t area = 0) {
  CAlarmList list(profile);
  list.areaIndex = area;
  for (size_t i = 0; i < texts; ++i) list.texts.push_back("T" + std::to_string(i));
  return list;
}

TEST(AlarmListForm, StartCoilFieldsFollowTheProtocol) {
  struct Case {
    uint8_t code;
    uint8_t area;
    int64_t addressMin, addressMax;
    NumBase addressBase, stationBase;
    bool subShown;
    int64_t subMax;
    NumBase subBase;
    bool offsetShown;
    int64_t offsetMax;
  } cases[] = {
      {1, 0, 0, 65535, NumBase::Hex, NumBase::Hex, true, 255, NumBase::Hex, true, 7},    // "B": one byte
      {1, 2, 0, 65535, NumBase::Hex, NumBase::Hex, true, 255, NumBase::Hex, true, 31},   // "D": four bytes
      {2, 0, 0, 9999, NumBase::Decimal, NumBase::Decimal, true, 7, NumBase::Hex, false, 15},
      {3, 0, 1, 65535, NumBase::Decimal, NumBase::Decimal, false, 0, NumBase::Decimal, false, 15},
      {7, 0, 0, 9999, NumBase::Octal, NumBase::Decimal, false, 0, NumBase::Hex, false, 15},
      {11, 0, 0, 9999, NumBase::Decimal, NumBase::Decimal, true, 0, NumBase::Decimal, false, 15},
      {19, 0, 1, 65535, NumBase::Decimal, NumBase::Decimal, false, 15, NumBase::Hex, false, 15},  // "0x"
      {19, 1, 1, 65535, NumBase::Decimal, NumBase::Decimal, true, 15, NumBase::Hex, false, 15},   // "3x"
      {25, 2, 1, 65535, NumBase::Decimal, NumBase::Decimal, true, 15, NumBase::Hex, false, 15},   // "4x"
      {20, 0, 0, 9999, NumBase::Decimal, NumBase::Decimal, false, 0, NumBase::Decimal, false, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " area " + std::to_string(c.area));
    const ProtocolProfile profile = AppliedProfile(c.code);
    AlarmListForm form(profile, List(profile, 0, c.area));
    EXPECT_EQ(form.Area().entries, profile.alarmAreas);
    EXPECT_EQ(form.Area().chosen, c.area);
    EXPECT_EQ(form.Station().minimum, profile.stationMin);
    EXPECT_EQ(form.Station().maximum, profile.stationMax);
    EXPECT_EQ(form.Station().base, c.stationBase);
    EXPECT_EQ(form.Address().minimum, c.addressMin);
    EXPECT_EQ(form.Address().maximum, c.addressMax);
    EXPECT_EQ(form.Address().base, c.addressBase);
    EXPECT_EQ(form.SubAddress().shown, c.subShown);
    EXPECT_EQ(form.SubAddress().maximum, c.subMax);
    EXPECT_EQ(form.SubAddress().base, c.subBase);
    EXPECT_EQ(form.Offset().shown, c.offsetShown);
    if (c.offsetShown) {
      EXPECT_EQ(form.Offset().maximum, c.offsetMax);
    }
    EXPECT_EQ(form.Offset().base, NumBase::Hex);
  }
}

TEST(AlarmListForm, ChoosingTheAreaShowsOrHidesTheSubAddress) {
  const ProtocolProfile profile = AppliedProfile(19);
  AlarmListForm form(profile, List(profile, 0));
  EXPECT_FALSE(form.SubAddress().shown);
  form.ChooseArea(2);
  EXPECT_TRUE(form.SubAddress().shown);
  form.ChooseArea(0);
  EXPECT_FALSE(form.SubAddress().shown);
}

TEST(AlarmListForm, RowLabelsPerProtocolFamily) {
  struct Case {
    uint8_t code;
    uint8_t area;
    uint16_t address;
    uint8_t sub, offset;
    std::vector<std::pair<int, const char*>> labels;  // row, label
  } cases[] = {
      // The offset protocol: address, sub-address and the bit, in hex.
      {1, 1, 0x12, 3, 10, {{0, "0012 03 0a"}, {5, "0012 03 0f"}}},
      // Bytes of 8 bits: "M10.7", then the next byte.
      {2, 0, 10, 6, 0, {{0, "M10.6"}, {1, "M10.7"}, {2, "M11.0"}}},
      {29, 0, 3, 0, 0, {{9, "M4.1"}}},
      // The bit as the last hex digit.
      {11, 0, 10, 0, 0, {{15, "M10f"}, {16, "M110"}}},
      {15, 0, 10, 0, 0, {{0, "B3:10/0"}, {17, "B3:11/1"}}},
      {5, 0, 16, 0, 0, {{0, "IR16.0"}, {16, "IR17.0"}}},
      // Coils simply numbered.
      {19, 0, 1, 0, 0, {{0, "0x1"}, {2, "0x3"}}},
      {19, 1, 1, 0, 0, {{0, "3x1.0"}, {16, "3x2.0"}}},
      {21, 0, 5, 0, 0, {{0, "0x5"}, {3, "0x8"}}},
      // No sub-address.
      {3, 1, 1, 0, 0, {{0, "1x/1"}, {2, "1x/3"}}},
      {7, 0, 8, 0, 0, {{0, "M10"}, {1, "M11"}}},
      {4, 0, 100, 0, 0, {{0, "M100"}, {4, "M104"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.code));
    const ProtocolProfile profile = AppliedProfile(c.code);
    CAlarmList list = List(profile, 20, c.area);
    list.address = c.address;
    list.subAddress = c.sub;
    list.bitOffset = c.offset;
    AlarmListForm form(profile, list);
    for (const auto& [row, label] : c.labels) EXPECT_EQ(form.RowLabel(row), label) << "row " << row;
    // The row for a new text has no coil.
    EXPECT_EQ(form.RowLabel(int(form.working().texts.size())), "");
  }
}

TEST(AlarmListForm, LabelsFollowTheStartCoilAsItIsTyped) {
  const ProtocolProfile profile = AppliedProfile(2);
  AlarmListForm form(profile, List(profile, 3));
  form.SetAddress(20);
  form.SetSubAddress(7);
  EXPECT_EQ(form.RowLabel(1), "M21.0");
  form.SetSubAddress(8);  // past bitIndexMax
  EXPECT_EQ(form.working().subAddress, 7);
}

TEST(AlarmListForm, RowLimits) {
  struct Case {
    uint8_t code;
    uint8_t area;
    uint8_t offset;
    size_t texts;
    size_t kept;
    int rows;
  } cases[] = {
      {3, 0, 0, 254, 254, 255},  // the row for a new text below the limit
      {3, 0, 0, 255, 255, 255},  // none at it: the header counts texts in one byte
      {3, 0, 0, 300, 255, 255},
      {1, 0, 0, 8, 8, 8},        // protocol 1: the bits of one element
      {1, 1, 0, 8, 8, 9},
      {1, 2, 0, 40, 32, 32},
      {1, 1, 10, 16, 6, 6},      // a 16-bit word from bit 10: bits 10 to 15
      {1, 1, 10, 3, 3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " area " + std::to_string(c.area) + " texts " + std::to_string(c.texts));
    const ProtocolProfile profile = AppliedProfile(c.code);
    CAlarmList list = List(profile, c.texts, c.area);
    list.bitOffset = c.offset;
    AlarmListForm form(profile, list);
    EXPECT_EQ(form.working().texts.size(), c.kept);
    EXPECT_EQ(form.RowCount(), c.rows);
  }
}

TEST(AlarmListForm, ChangingTheAreaOrOffsetRemovesTextsThatNoLongerFit) {
  const ProtocolProfile one = AppliedProfile(1);
  AlarmListForm form(one, List(one, 20, 2));  // "D": 32 bits
  form.ChooseArea(1);                         // "W": 16
  EXPECT_EQ(form.working().texts.size(), 16u);
  form.SetOffset(5);
  EXPECT_EQ(form.working().texts.size(), 11u);
  EXPECT_EQ(form.RowLabel(10), "0000 00 0f");
  form.SetOffset(0);  // what was removed stays removed
  EXPECT_EQ(form.working().texts.size(), 11u);
  EXPECT_EQ(form.RowCount(), 12);
  form.ChooseArea(2);
  form.SetOffset(31);
  EXPECT_EQ(form.working().texts.size(), 1u);
  form.ChooseArea(0);  // "B": the offset is brought into its 8 bits
  EXPECT_EQ(form.working().bitOffset, 7);
  EXPECT_EQ(form.Offset().maximum, 7);
  // Cancel brings them all back.
  EXPECT_EQ(form.Cancelled().texts.size(), 20u);

  // Elsewhere the area does not limit the rows.
  const ProtocolProfile modbus = AppliedProfile(3);
  AlarmListForm other(modbus, List(modbus, 100));
  other.ChooseArea(1);
  EXPECT_EQ(other.working().texts.size(), 100u);
  EXPECT_EQ(other.RowLabel(99), "1x/100");
}

// Types into the box as the dialog does: each change is the whole text.
void Type(AlarmListForm& form, const std::string& text) {
  for (size_t i = 1; i <= text.size(); ++i) form.SetEditText(text.substr(0, i));
}

TEST(AlarmListForm, TypingIsStoredAtOnce) {
  const ProtocolProfile profile = AppliedProfile(3);
  AlarmListForm form(profile, List(profile, 0));
  EXPECT_EQ(form.RowCount(), 1);
  EXPECT_FALSE(form.Editor().shown);
  form.SetEditText("lost");  // no box shown
  EXPECT_TRUE(form.working().texts.empty());

  form.ClickRow(0);
  EXPECT_TRUE(form.Editor().shown);
  Type(form, "AB");
  EXPECT_EQ(form.working().texts, (std::vector<std::string>{"AB"}));
  EXPECT_EQ(form.RowCount(), 2);
  EXPECT_EQ(form.RowLabel(0), "0x/1");

  form.ClickRow(1);
  Type(form, "C");
  form.ClickRow(2);
  Type(form, "D");
  form.ClickRow(5);  // past the grid
  EXPECT_EQ(form.editRow(), 2);
  EXPECT_EQ(form.working().texts, (std::vector<std::string>{"AB", "C", "D"}));
}

TEST(AlarmListForm, ClearingARow) {
  const ProtocolProfile profile = AppliedProfile(3);
  struct Case {
    std::vector<std::string> texts;
    int row;
    std::vector<std::string> after;
    int editRow;
  } cases[] = {
      // A text follows: the row stays, empty.
      {{"a", "b", "c"}, 1, {"a", "", "c"}, 1},
      // The last row keeps an empty entry (OK removes it).
      {{"a", "b", "c"}, 2, {"a", "b", ""}, 2},
      // Only empty rows follow: they go, with the row cleared and the empty
      // rows before it, and the box stands on the row for a new text.
      {{"a", "", "b", ""}, 2, {"a"}, 1},
      {{"", "b", ""}, 1, {}, 0},
  };
  for (const Case& c : cases) {
    CAlarmList list(profile);
    list.texts = c.texts;
    AlarmListForm form(profile, list);
    form.ClickRow(c.row);
    form.SetEditText("");
    EXPECT_EQ(form.working().texts, c.after);
    EXPECT_EQ(form.editRow(), c.editRow);
    EXPECT_EQ(form.RowCount(), int(c.after.size()) + 1);
  }
}

TEST(AlarmListForm, TextsKeepTo128BytesOfPanelCharacters) {
  EXPECT_EQ(AlarmListForm::KeepTyped("温度过高 A1"), "\xCE\xC2\xB6\xC8\xB9\xFD\xB8\xDF A1");
  // Not in the panel's character set: outside GB2312, or no GBK at all.
  EXPECT_EQ(AlarmListForm::KeepTyped("a丂b😀c"), "abc");
  EXPECT_EQ(AlarmListForm::KeepTyped(std::string(200, 'x')), std::string(128, 'x'));
  // A double-byte character that would pass the limit is not cut in half.
  EXPECT_EQ(AlarmListForm::KeepTyped(std::string(127, 'x') + "温"), std::string(127, 'x'));

  const ProtocolProfile profile = AppliedProfile(3);
  AlarmListForm form(profile, List(profile, 0));
  form.ClickRow(0);
  form.SetEditText(std::string(130, 'y'));
  EXPECT_EQ(form.working().texts.at(0), std::string(128, 'y'));
  form.SetEditText("ok\x81\x40");
  EXPECT_EQ(form.working().texts.at(0), "ok");
}

TEST(AlarmListForm, EnterMovesOnAndWraps) {
  const ProtocolProfile three = AppliedProfile(3);
  AlarmListForm form(three, List(three, 14));
  form.ClickRow(0);
  form.PressEnter();
  EXPECT_EQ(form.editRow(), 1);
  EXPECT_EQ(form.Editor().text, "T1");
  form.ClickRow(14);  // the new-text row, empty: Enter stays
  form.PressEnter();
  EXPECT_EQ(form.editRow(), 14);
  Type(form, "x");
  form.PressEnter();  // row 16 of the grid is out of sight
  EXPECT_FALSE(form.editRow());
  EXPECT_FALSE(form.Editor().shown);
  form.ClickRow(13);
  form.PressEnter();
  EXPECT_EQ(form.editRow(), 14);

  // At the row limit the box goes back to the first row.
  const ProtocolProfile one = AppliedProfile(1);
  AlarmListForm full(one, List(one, 8));  // "B": 8 rows
  full.ClickRow(7);
  full.PressEnter();
  EXPECT_EQ(full.editRow(), 0);
}

TEST(AlarmListForm, OkDropsEmptyTextsAtTheEndAndCancelBringsBackTheTexts) {
  Project project;
  project.ApplyProtocolCode(3);
  project.alarms.texts = {"a", "b"};
  const CAlarmList before = project.alarms;
  // The address field starts at 1 for this protocol; the list as opened
  // is what Cancel gives while no start coil field was touched.
  AlarmListForm untouched(project.profile(), project.alarms);
  untouched.ClickRow(0);
  untouched.SetEditText("q");
  untouched.SetStation(before.station);
  EXPECT_EQ(untouched.working().address, 1);
  EXPECT_EQ(untouched.Cancelled(), before);

  AlarmListForm form(project.profile(), project.alarms);
  form.ClickRow(1);
  form.SetEditText("");
  form.ClickRow(0);
  form.SetEditText("");
  EXPECT_EQ(form.working().texts.size(), 0u);
  form.ClickRow(0);
  Type(form, "new");
  form.ClickRow(1);
  Type(form, "x");
  form.SetEditText("");
  form.SetStation(9);

  const CAlarmList cancelled = form.Cancelled();
  EXPECT_EQ(cancelled.texts, before.texts);
  EXPECT_EQ(cancelled.station, 9);

  CAlarmList confirmed = form.Confirmed();
  EXPECT_EQ(confirmed.texts, (std::vector<std::string>{"new"}));
  auto inverse = ApplyEdit(project, ReplaceAlarmList{confirmed});
  ASSERT_TRUE(inverse);
  EXPECT_EQ(project.alarms, confirmed);
  ASSERT_TRUE(ApplyEdit(project, std::move(*inverse)));
  EXPECT_EQ(project.alarms, before);
}

}  // namespace
}  // namespace pv570::test
