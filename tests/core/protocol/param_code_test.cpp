// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/project/ApplyProtocol.h"
#include "core/protocol/ParamCode.h"

namespace pv570 {
namespace {

using Names = std::vector<std::string>;

// Only the profile is kept; the settings ApplyProtocol fills in are dropped.
ProtocolProfile Protocol31() {
  ProtocolProfile p;
  ProjectSettings s;
  ApplyProtocol(p, s, kParamProtocol);
  return p;
}

struct ParamCase {
  const char* group;
  const char* name;
  int number;
  int type;
};

TEST(ParamCode, WordAndBitParameters) {
  // The same name can differ by group: "Value" is 69 of type 100 in "RC" but 69 of type 16 in
  // "DI", and anything not listed gives number and type 0.
  constexpr ParamCase cases[] = {
      {"RC", "Itime", 5, 50},          {"RC", "Value", 69, 100},      {"RC", "MinMaxResetInterval", 98, 50},
      {"RC", "Inv3", 3, 16},           {"RC", "Dir4", 26, 16},        {"RC", "Status", 56, 16},
      {"KV", "Unit", 76, 50},          {"KV", "X9", 86, 100},         {"KV", "Y1", 88, 100},
      {"KV", "Input1", 38, 194},       {"AI", "AlarmSensorStatus", 20, 50}, {"AI", "Calib", 74, 100},
      {"AI", "SensorError", 35, 16},   {"UI", "DigAlarmStatus", 28, 50},    {"UI", "DigAlarmPriority", 29, 50},
      {"UI", "Status", 70, 16},        {"UI", "MinMaxReset", 99, 16}, {"AU", "Output", 5, 100},
      {"AU", "Mode", 48, 50},          {"AU", "ForceOutput", 71, 16}, {"DI", "AlarmInterlock", 18, 194},
      {"DI", "Value", 69, 16},         {"DI", "DateTimeReset", 97, 164}, {"DI", "ResetTimer", 100, 16},
      {"DI", "NegFlank", 49, 16},      {"DU", "Op3", 33, 50},         {"DU", "Value", 69, 16},
      // Not listed: unknown group, name of another group, wrong case, and
      // the one pick of the key and light lists that has no code.
      {"XX", "Value", 0, 0},           {"AI", "DigAlarmStatus", 0, 0}, {"DU", "OP3", 0, 0},
      {"rc", "Itime", 0, 0},           {"RC", "MinMaxReset", 0, 0},    {"KV", "", 0, 0},
  };
  for (const ParamCase& c : cases) {
    SCOPED_TRACE(std::string(c.group) + "/" + c.name);
    // The lookup needs the group and the name both to match exactly, case included.
    const ParamInfo info = ParamCode(c.group, c.name);
    EXPECT_EQ(info.number, c.number);
    EXPECT_EQ(info.type, c.type);
  }
}

TEST(ParamCode, GroupNumbersAndAddresses) {
  const char* groups[] = {"RC", "KV", "AI", "UI", "AU", "DI", "DU"};
  // Groups are numbered 1 to 7 in this order; wrong case or an empty name gives 0.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(ParamGroupNumber(groups[i]), i + 1) << groups[i];
  EXPECT_EQ(ParamGroupNumber("rc"), 0);
  EXPECT_EQ(ParamGroupNumber(""), 0);

  // The group number goes in the high byte and the low byte of the number in the low byte: "DU" is
  // 7, so 0x1234 gives 0x0734, and an unknown group gives 0x00FF.
  EXPECT_EQ(ParamAddress("RC", 5), 0x0105);
  EXPECT_EQ(ParamAddress("DU", 0x1234), 0x0734);
  EXPECT_EQ(ParamAddress("XX", 0x01FF), 0x00FF);
}

TEST(ParamCode, ListsInTheOrderThePagesShow) {
  EXPECT_EQ(ParamList("RC", ParamSelector::ReadWord),
            (Names{"Itime", "Dfactor", "Offset", "DeadBand", "DeadBandSeq", "AlarmLowLimit", "AlarmHighLimit",
                   "AlarmDelay", "AlarmStatus", "AlarmPriority", "Deviation", "Function1", "Function2",
                   "Function3", "LimitiTime", "LimitMin", "LimitMax", "LimitPBand", "PBand1", "PBand2", "PBand3",
                   "PBand4", "Deviation_Min", "Deviation_Max", "Value", "Setting", "MinMaxResetInterval"}));
  EXPECT_EQ(ParamList("KV", ParamSelector::ReadWord),
            (Names{"Value", "Unit", "X1", "X2", "X3", "X4", "X5", "X6", "X7", "X8", "X9", "Y1", "Y2", "Y3", "Y4",
                   "Y5", "Y6", "Y7", "Y8", "Y9"}));
  EXPECT_EQ(ParamList("UI", ParamSelector::ReadWord),
            (Names{"AlarmSensorStatus", "AlarmLowLimit", "AlarmHighLimit", "AlarmDelay", "AlarmSensorPriority",
                   "AlarmPriority", "AlarmStatus", "DigAlarmStatus", "DigAlarmPriority", "Filter", "SensorType",
                   "RangeMin", "RangeMax", "Min", "Max", "Value", "Calib", "Unit", "MinMaxResetInterval"}));
  EXPECT_EQ(ParamList("DU", ParamSelector::ReadWord), (Names{"OP1", "OP2", "Op3", "Mode"}));

  EXPECT_EQ(ParamList("UI", ParamSelector::WriteWord),
            (Names{"AlarmLowLimit", "AlarmHighLimit", "AlarmDelay", "AlarmSensorPriority", "AlarmPriority",
                   "DigAlarmPriority", "Filter", "SensorType", "RangeMin", "RangeMax", "Calib", "Unit",
                   "MinMaxResetInterval"}));
  EXPECT_EQ(ParamList("KV", ParamSelector::WriteWord).front(), "Unit");
  EXPECT_EQ(ParamList("AU", ParamSelector::WriteWord),
            (Names{"VoltMin", "VoltMax", "Mode", "FixedMinOut", "FixedMaxOut", "ManualOutputVolt",
                   "MinMaxResetInterval"}));
  // "DI" and "DU" offer the same names for writing as for reading.
  EXPECT_EQ(ParamList("DI", ParamSelector::WriteWord), ParamList("DI", ParamSelector::ReadWord));
  EXPECT_EQ(ParamList("DU", ParamSelector::WriteWord), ParamList("DU", ParamSelector::ReadWord));

  EXPECT_EQ(ParamList("UI", ParamSelector::WriteBit), (Names{"AlarmAck", "DigAlarmAck", "MinMaxReset"}));
  EXPECT_EQ(ParamList("UI", ParamSelector::ReadBit),
            (Names{"AlarmAck", "DigAlarmAck", "Status", "SensorError", "MinMaxReset"}));
  EXPECT_EQ(ParamList("DI", ParamSelector::ReadBit),
            (Names{"AlarmAck", "TimeAlarmAck", "Value", "ResetTimer", "PosFlank", "NegFlank"}));
  EXPECT_EQ(ParamList("RC", ParamSelector::WriteBit).back(), "MinMaxReset");
  EXPECT_EQ(ParamList("RC", ParamSelector::ReadBit).size(), 13u);
  // "KV" has no bit parameters, and an unknown group has no list at all.
  EXPECT_TRUE(ParamList("KV", ParamSelector::WriteBit).empty());
  EXPECT_TRUE(ParamList("KV", ParamSelector::ReadBit).empty());
  EXPECT_TRUE(ParamList("XX", ParamSelector::ReadWord).empty());
}

// Every pick a page offers has a code of the right kind (bit lists give bits,
// word lists give values), except "RC" "MinMaxReset", which has none.
TEST(ParamCode, EveryListedNameHasACodeOfItsKind) {
  for (const char* group : kParamGroups) {
    // Selectors are numbered from 1 to kParamSelectorCount, so the cast reaches every selector.
    for (int s = 1; s <= kParamSelectorCount; ++s) {
      const auto selector = static_cast<ParamSelector>(s);
      const bool bits = selector == ParamSelector::WriteBit || selector == ParamSelector::ReadBit;
      for (const std::string& name : ParamList(group, selector)) {
        SCOPED_TRACE(std::string(group) + "/" + name + " selector " + std::to_string(s));
        const ParamInfo info = ParamCode(group, name);
        // This pick appears in the "RC" write-bit list but has no entry, so it gives a default
        // ParamInfo.
        if (std::string(group) == "RC" && name == "MinMaxReset") {
          EXPECT_EQ(info, ParamInfo{});
        } else if (bits) {
          EXPECT_EQ(info.type, 16);
        } else {
          // Word picks have type 50, 100 or 194, never the bit type 16.
          EXPECT_TRUE(info.type == 50 || info.type == 100 || info.type == 194) << int{info.type};
        }
      }
    }
  }
}

TEST(ParamName, PicksTheGroupFromTheSelectorsAreaList) {
  const ProtocolProfile p = Protocol31();
  // Area index 1 of the word lists is "KV", whose third read-word name is "X1".
  EXPECT_EQ(ParamName(p, 1, ParamSelector::ReadWord, 2), "X1");          // "KV"
  EXPECT_EQ(ParamName(p, 1, ParamSelector::WriteWord, 0), "Unit");       // "KV"
  // The bit lists have no "KV", so index 1 there is "AI", and its second read-bit name
  // "SensorError" has code 35 of type 16.
  EXPECT_EQ(ParamName(p, 1, ParamSelector::ReadBit, 1), "SensorError");  // bit lists have no "KV": "AI"
  EXPECT_EQ(ParamName(p, 0, ParamSelector::WriteBit, 10), "MinMaxReset");
  // Area index 99 clamps to the last group, "DU", whose fourth read-word name is "Mode".
  EXPECT_EQ(ParamName(p, 99, ParamSelector::ReadWord, 3), "Mode");       // clamped to "DU"

  EXPECT_EQ(ParamCodeAt(p, 1, ParamSelector::ReadBit, 1), (ParamInfo{35, 16}));
  // Area 5 of the word lists is "DI", whose second read-word name gives {18, 194}, the same as in
  // WordAndBitParameters.
  EXPECT_EQ(ParamCodeAt(p, 5, ParamSelector::ReadWord, 1), (ParamInfo{18, 194}));  // "DI" "AlarmInterlock"
}

TEST(ParamName, NothingWhereTheListHasNoEntry) {
  const ProtocolProfile p = Protocol31();
  // Unlike the area index, the name index is not clamped: 4 past the end or -1 gives an empty name
  // and a default code.
  EXPECT_EQ(ParamName(p, 6, ParamSelector::ReadWord, 4), "");   // "DU" has four
  EXPECT_EQ(ParamName(p, 0, ParamSelector::ReadWord, -1), "");
  EXPECT_EQ(ParamCodeAt(p, 6, ParamSelector::ReadWord, 4), ParamInfo{});

  ProtocolProfile modbus;
  ProjectSettings s;
  // Under protocol 3 there is no parameter name or code at index 0.
  ApplyProtocol(modbus, s, 3);
  EXPECT_EQ(ParamName(modbus, 0, ParamSelector::ReadWord, 0), "");
  EXPECT_EQ(ParamCodeAt(modbus, 0, ParamSelector::ReadWord, 0), ParamInfo{});
}

}  // namespace
}  // namespace pv570
