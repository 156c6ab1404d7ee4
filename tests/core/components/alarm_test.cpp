// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/components/CAlarmList.h"
#include "record_support.h"

namespace pv570 {
namespace {

using test::Bytes;
using test::Cat;
using test::Profile;
using test::Zeros;

const std::string kAlarmGbk = "\xB1\xA8\xBE\xAF";  // "报警"

// The start coil's six bytes. The address is stored high byte first.
const Bytes kStartCoil = {
    0x05,        // station
    0x02, 0x01,  // address 0x0102
    0x03,        // subAddress
    0x04,        // areaIndex
    0x06,        // bitOffset
};
// The count is two bytes, low byte first. Each text is prefixed by its length in bytes, which is
// why the two-character GBK text counts 4.
const Bytes kTexts = {
    0x03, 0x00,                    // three texts
    0x02, 'A', 'B',                // "AB"
    0x00,                          // "" (a coil without text)
    0x04, 0xB1, 0xA8, 0xBE, 0xAF,  // "报警"
};

TEST(AlarmListRecord, ReadsEveryFieldAndWritesTheSameBytes) {
  // The 100 zero bytes between the start coil and the texts must also be read and written back.
  const Bytes file = Cat({kStartCoil, Zeros(100), kTexts});
  CAlarmList alarms(Profile(3));
  alarms.texts = {"old", "texts", "are", "replaced"};
  // Reading replaces the four earlier texts rather than adding to them.
  ASSERT_EQ(test::ReadInto(alarms, file), 0u);

  EXPECT_EQ(alarms.station, 5);
  EXPECT_EQ(alarms.address, 0x0102);
  EXPECT_EQ(alarms.subAddress, 3);
  EXPECT_EQ(alarms.areaIndex, 4);
  EXPECT_EQ(alarms.bitOffset, 6);
  EXPECT_EQ(alarms.texts, (std::vector<std::string>{"AB", "", kAlarmGbk}));
  EXPECT_TRUE(alarms.HasTexts());

  // Writing reproduces the file byte for byte.
  EXPECT_EQ(test::Written(alarms), file);
}

TEST(AlarmListRecord, EmptyListIsSameInEveryVersion) {
  const Bytes file = Cat({kStartCoil, Zeros(100), Bytes{0x00, 0x00}});
  // The same bytes are read and written back unchanged under versions 1, 10 and 13.
  for (int version : {1, 10, 13}) {
    CAlarmList alarms(Profile(3));
    alarms.texts = {"old"};
    ASSERT_EQ(test::ReadInto(alarms, file, version), 0u);
    EXPECT_FALSE(alarms.HasTexts());
    EXPECT_EQ(test::Written(alarms), file);
  }
}

TEST(AlarmListDefaults, ResetFollowsTheProtocol) {
  struct Case {
    uint8_t protocol;
    uint8_t station;
    uint16_t address;
  };
  for (const Case& c : {Case{1, 1, 0}, Case{2, 2, 0}, Case{3, 1, 0}, Case{5, 0, 16}, Case{11, 0, 0},
                        Case{17, 0, 0}, Case{18, 0, 0}, Case{22, 0, 0}, Case{36, 0, 0}, Case{44, 1, 0}}) {
    CAlarmList alarms(Profile(3));
    // A full record is read first, so Reset has set fields and texts to clear.
    test::ReadInto(alarms, Cat({kStartCoil, Zeros(100), kTexts}));
    // Station and address come from the protocol given to Reset, not from the one the list was
    // made with.
    alarms.Reset(Profile(c.protocol));
    EXPECT_EQ(alarms.station, c.station) << int(c.protocol);
    EXPECT_EQ(alarms.address, c.address) << int(c.protocol);
    EXPECT_EQ(alarms.subAddress, 0);
    EXPECT_EQ(alarms.bitOffset, 0);
    EXPECT_EQ(alarms.areaIndex, 0);
    EXPECT_FALSE(alarms.HasTexts());
  }
}

TEST(AlarmListDefaults, ConstructorStation) {
  EXPECT_EQ(CAlarmList(Profile(2)).station, 2);
  EXPECT_EQ(CAlarmList(Profile(5)).station, 0);
  EXPECT_EQ(CAlarmList(Profile(5)).address, 0);
  EXPECT_EQ(CAlarmList(Profile(11)).station, 1);
  EXPECT_FALSE(CAlarmList(Profile(3)).HasTexts());
}

TEST(AlarmListJson, RoundTripsToTheSameRecord) {
  CAlarmList alarms(Profile(3));
  test::ReadInto(alarms, Cat({kStartCoil, Zeros(100), kTexts}));
  // A lone byte that is no GBK character must survive the JSON round trip as the same byte.
  alarms.texts.push_back("\x81");  // not a GBK character: kept as raw bytes

  Json j;
  alarms.ToJson(j);
  // In JSON the GBK text appears as UTF-8.
  EXPECT_EQ(j["texts"][2], "报警");
  CAlarmList back(Profile(5));
  // Made under protocol 5 yet equal afterwards, so FromJson sets the start coil fields as well as
  // the texts.
  ASSERT_TRUE(back.FromJson(Json::parse(j.dump())).ok());
  EXPECT_EQ(back, alarms);
  EXPECT_EQ(test::Written(back), test::Written(alarms));
}

TEST(AlarmListJson, TextsMustBeAnArray) {
  CAlarmList alarms(Profile(3));
  alarms.texts = {"kept"};
  EXPECT_FALSE(alarms.FromJson(Json{{"texts", "AB"}}).ok());
  EXPECT_FALSE(alarms.FromJson(Json{{"texts", Json::array({1})}}).ok());
  // A failed FromJson leaves the texts as they were.
  EXPECT_EQ(alarms.texts, std::vector<std::string>{"kept"});
}

}  // namespace
}  // namespace pv570
