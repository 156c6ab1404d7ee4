// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/project/ApplyProtocol.h"
#include "core/protocol/ProtocolNames.h"

namespace pv570 {
namespace {

using Names = std::vector<std::string>;

// Applies one protocol code to a fresh, default-built profile and returns that profile. The
// settings are taken by value, so any change ApplyProtocol makes to them is lost. Tests that check
// the settings therefore call ApplyProtocol themselves. The int is cast to uint8_t, so a code
// above 255 would wrap.
ProtocolProfile Applied(int code, ProjectSettings settings = {}) {
  ProtocolProfile p;
  ApplyProtocol(p, settings, static_cast<uint8_t>(code));
  return p;
}

// Adds 1 for each list in every group of paramLists that holds at least one entry. A profile whose
// lists are all empty gives 0 whatever the size of paramLists.
int NonEmptyParamLists(const ProtocolProfile& p) {
  int n = 0;
  for (const auto& group : p.paramLists) {
    for (const auto& list : group) n += list.empty() ? 0 : 1;
  }
  return n;
}

// Area lists are compared whole and in order, so a missing, extra or reordered area also fails.
// Protocol 3 offers two register areas but only 0x as a bit area, while its third and alarm lists
// add 1x.
TEST(ApplyProtocol, ModbusRtuReadsInputsButWritesOnlyCoils) {
  const ProtocolProfile p = Applied(3);
  EXPECT_EQ(p.code, 3);
  EXPECT_EQ(p.registerAreas, (Names{"4x", "3x"}));
  EXPECT_EQ(p.bitAreas, (Names{"0x"}));
  EXPECT_EQ(p.thirdAreas, (Names{"0x", "1x"}));
  EXPECT_EQ(p.alarmAreas, (Names{"0x", "1x"}));
}

TEST(ApplyProtocol, Protocol40HasOnlyARegisterArea) {
  const ProtocolProfile p = Applied(40);
  EXPECT_EQ(p.registerAreas, (Names{"DM"}));
  EXPECT_TRUE(p.bitAreas.empty());
  EXPECT_TRUE(p.thirdAreas.empty());
  EXPECT_TRUE(p.alarmAreas.empty());
}

// One expected row of the protocol table: the station range, the four area lists in order, the
// largest bit and word addresses, and the largest bit index and register count.
struct RowCase {
  uint8_t code;
  uint8_t stationMin, stationMax;
  Names registerAreas, bitAreas, thirdAreas, alarmAreas;
  uint16_t bitAddressMax, wordAddressMax;
  uint8_t bitIndexMax, registerCountMax;
};

TEST(ApplyProtocol, RowsOfTheTable) {
  const RowCase cases[] = {
      {1, 1, 15, {"B", "W", "D"}, {"B", "W", "D"}, {"B", "W", "D"}, {"B", "W", "D"}, 65535, 65535, 255, 1},
      {2, 2, 126, {"VW", "VD"}, {"M"}, {"M"}, {"M"}, 9999, 8191, 7, 1},
      {6, 1, 254, {"DT"}, {"R"}, {"R"}, {"R"}, 9999, 32767, 15, 2},
      {15, 1, 1, {"N7", "N9", "N10", "N11", "N12", "N13", "N14", "N15"},
       {"B3", "B9", "B10", "B11", "B12", "B13"}, {"B3", "B9", "B10", "B11", "B12", "B13"},
       {"B3", "B9", "B10", "B11", "B12", "B13"}, 9999, 9999, 15, 2},
      {17, 0, 253, {"R"}, {"F"}, {"F"}, {"F"}, 9999, 9999, 0, 1},
      {19, 1, 247, {"3x", "4x", "5x", "6x"}, {"0x", "4x"}, {"0x", "1x", "3x", "4x"}, {"0x", "3x", "4x"},
       65535, 65535, 15, 2},
      {20, 1, 247, {"D", "SD", "Z", "T", "C", "C_double"}, {"M", "SM", "Y", "X", "S", "T", "C"},
       {"M", "SM", "Y", "X", "S", "T", "C"}, {"M", "SM"}, 9999, 9999, 15, 2},
      {23, 0, 255, {"D"}, {"M", "Y", "S"}, {"X", "M", "Y", "S"}, {"M"}, 9999, 9999, 0, 2},
      {24, 1, 255, {"DM", "TM"}, {"R"}, {"R"}, {"R"}, 20000, 20000, 255, 2},
      {28, 1, 247, {"D", "Z", "V"}, {"M", "S"}, {"X", "Y", "M", "S", "T", "C"}, {"M", "S"}, 65535, 65535, 15, 2},
      {29, 1, 255, {"AIW", "AQW", "VW"}, {"M", "Q"}, {"M", "Q", "I"}, {"M", "Q"}, 31, 4094, 7, 2},
      {31, 1, 255, {"RC", "KV", "AI", "UI", "AU", "DI", "DU"}, {"RC", "AI", "UI", "AU", "DI", "DU"},
       {"RC", "AI", "UI", "AU", "DI", "DU"}, {}, 255, 255, 0, 2},
      {32, 1, 255, {"W"}, {"M"}, {"M"}, {"M"}, 127, 2564, 15, 2},
      {35, 1, 255, {"AI", "AQ", "V"}, {"M", "X", "Y"}, {"M", "X", "Y"}, {"M"}, 2047, 2047, 0, 2},
      {36, 0, 255, {"DM"}, {"M"}, {"M"}, {"M"}, 127, 8000, 7, 2},
      {42, 0, 255, {"D"}, {"M"}, {"M"}, {"M"}, 8191, 12287, 0, 2},
      {44, 1, 255, {"Int", "Float"}, {"CTL"}, {"CTL"}, {"ALM"}, 255, 255, 255, 2},
  };
  // Each row gets its own fresh profile, so no value carries over from the row before. The int{}
  // widening makes SCOPED_TRACE print the code as a number rather than as a character.
  for (const RowCase& c : cases) {
    SCOPED_TRACE(int{c.code});
    const ProtocolProfile p = Applied(c.code);
    EXPECT_EQ(p.stationMin, c.stationMin);
    EXPECT_EQ(p.stationMax, c.stationMax);
    EXPECT_EQ(p.registerAreas, c.registerAreas);
    EXPECT_EQ(p.bitAreas, c.bitAreas);
    EXPECT_EQ(p.thirdAreas, c.thirdAreas);
    EXPECT_EQ(p.alarmAreas, c.alarmAreas);
    EXPECT_EQ(p.bitAddressMax, c.bitAddressMax);
    EXPECT_EQ(p.wordAddressMax, c.wordAddressMax);
    EXPECT_EQ(p.bitIndexMax, c.bitIndexMax);
    EXPECT_EQ(p.registerCountMax, c.registerCountMax);
  }
}

// Sweeps every code from 1 to kProtocolCount. Each must offer at least one register area and a
// station range whose minimum does not exceed its maximum.
TEST(ApplyProtocol, EveryProtocolOffersRegisterAreas) {
  for (int code = 1; code <= kProtocolCount; ++code) {
    const ProtocolProfile p = Applied(code);
    EXPECT_FALSE(p.registerAreas.empty()) << code;
    EXPECT_LE(p.stationMin, p.stationMax) << code;
  }
}

// Applies 31 twice to the same profile; the lists must come out equal to the first result, not
// grown. Protocol 31 then has 26 non-empty lists, and the first list of the first group has 27
// entries starting with Itime.
TEST(ApplyProtocol, Protocol31FillsItsParameterListsOnce) {
  ProtocolProfile p;
  ProjectSettings s;
  ApplyProtocol(p, s, 31);
  const auto first = p.paramLists;
  ApplyProtocol(p, s, 31);
  EXPECT_EQ(p.paramLists, first);
  EXPECT_EQ(NonEmptyParamLists(p), 26);
  EXPECT_EQ(p.paramLists[0][0].front(), "Itime");  // "RC", read-word list
  EXPECT_EQ(p.paramLists[0][0].size(), 27u);
  EXPECT_TRUE(p.alarmAreas.empty());
  EXPECT_EQ(p.formats, (Names{"无符号", "HEX", "有符号"}));

  // Leaving protocol 31 drops its lists.
  ApplyProtocol(p, s, 3);
  // Moving the same profile to protocol 3 must empty all 26 lists, and protocol 20 on a fresh
  // profile has none.
  EXPECT_EQ(NonEmptyParamLists(p), 0);
  EXPECT_EQ(NonEmptyParamLists(Applied(20)), 0);
}

// Protocol 21 takes its station range from the project: plcStation 85 gives a minimum and maximum
// of 85.
TEST(ApplyProtocol, Protocol21AllowsOnlyTheProjectStation) {
  ProjectSettings s;
  s.plcStation = 85;
  const ProtocolProfile p = Applied(21, s);
  EXPECT_EQ(p.stationMin, 85);
  EXPECT_EQ(p.stationMax, 85);
}

// Codes 26 and 27 allow only station 0. Codes 4, 7, 15, 38 and 39 allow only station 1.
TEST(ApplyProtocol, SingleStationProtocols) {
  for (int code : {26, 27}) {
    const ProtocolProfile p = Applied(code);
    EXPECT_EQ(p.stationMin, 0) << code;
    EXPECT_EQ(p.stationMax, 0) << code;
  }
  for (int code : {4, 7, 15, 38, 39}) {
    const ProtocolProfile p = Applied(code);
    EXPECT_EQ(p.stationMin, 1) << code;
    EXPECT_EQ(p.stationMax, 1) << code;
  }
}

// Codes 0, 45 and 255 stand for no protocol. Starting from protocol 31 fills every list first, so
// emptying them is really tested. The code is still recorded, but the four bounds set here must
// survive untouched.
TEST(ApplyProtocol, NoProtocolEmptiesListsAndKeepsBounds) {
  for (int code : {0, 45, 255}) {
    SCOPED_TRACE(code);
    ProtocolProfile p;
    ProjectSettings s;
    ApplyProtocol(p, s, 31);
    p.stationMin = 3;  // bounds of the previous protocol, made distinctive
    p.stationMax = 77;
    p.bitAddressMax = 1234;
    p.wordAddressMax = 4321;
    ApplyProtocol(p, s, static_cast<uint8_t>(code));
    EXPECT_EQ(p.code, code);
    EXPECT_TRUE(p.registerAreas.empty());
    EXPECT_TRUE(p.bitAreas.empty());
    EXPECT_TRUE(p.thirdAreas.empty());
    EXPECT_TRUE(p.alarmAreas.empty());
    EXPECT_EQ(NonEmptyParamLists(p), 0);
    EXPECT_EQ(p.stationMin, 3);
    EXPECT_EQ(p.stationMax, 77);
    EXPECT_EQ(p.bitAddressMax, 1234);
    EXPECT_EQ(p.wordAddressMax, 4321);
    // The defaults still apply.
    EXPECT_EQ(p.formats, (Names{"无符号", "HEX", "有符号"}));
    EXPECT_EQ(p.registerCountMax, 2);
    EXPECT_EQ(p.bitIndexMax, 0);
    EXPECT_TRUE(p.statusControlEnabled);
  }
  EXPECT_TRUE(Applied(0).alarmListEnabled);  // from a fresh profile, where it starts off
}

// With 0xFF in, protocol 1 leaves 0xF8: only the low three bits (0x07) are cleared. The control
// area index 3 is kept.
TEST(ApplyProtocol, Protocol1TurnsOffTheThreeStatusFunctionsOnly) {
  ProjectSettings s;
  s.statusControl = 0xFF;
  s.controlArea = 3;
  ProtocolProfile p;
  ApplyProtocol(p, s, 1);
  EXPECT_EQ(s.statusControl, 0xF8);
  EXPECT_EQ(s.controlArea, 3);
}

// Protocol 2 sets the control area index to 0, which is VW in its register areas. The status bits
// are left as they were.
TEST(ApplyProtocol, Protocol2ResetsTheControlArea) {
  ProjectSettings s;
  s.statusControl = kStatusReportScreen;
  s.controlArea = 1;
  ProtocolProfile p;
  ApplyProtocol(p, s, 2);
  EXPECT_EQ(s.controlArea, 0);
  EXPECT_EQ(p.registerAreas.at(s.controlArea), "VW");
  EXPECT_EQ(s.statusControl, kStatusReportScreen);
}

// Settings are compared whole with ==, so any field that changed other than statusStride fails.
// Protocol 20 sets the stride from 2 back to 1.
TEST(ApplyProtocol, OtherSettingsAreLeftAlone) {
  ProjectSettings before;
  before.statusControl = 0x07;
  before.controlArea = 2;
  before.plcStation = 9;
  before.baudIndex = 4;
  before.statusStride = 2;
  ProjectSettings s = before;
  ProtocolProfile p;
  ApplyProtocol(p, s, 20);
  ProjectSettings expected = before;
  expected.statusStride = 1;
  EXPECT_EQ(s, expected);
}

// The optional fields and flags, swept over every protocol on one profile so
// that a value left over from the previous protocol shows up too.
TEST(ApplyProtocol, ExceptionsToTheDefaults) {
  // Each set lists the codes that depart from the default for one flag. Any code outside a set
  // must have the default value.
  const std::set<int> hex = {1, 42};
  const std::set<int> octal = {7};
  const std::set<int> bitSubHidden = {3,  4,  7,  8,  9,  10, 13, 16, 17, 20, 24, 26,
                                      28, 31, 33, 34, 35, 37, 38, 39, 41, 42, 43};
  const std::set<int> wordSubShown = {1, 44};
  const std::set<int> countHidden = {1, 31};
  const std::set<int> statusOff = {1, 31};
  const std::set<int> controlAreaOff = {1, 2};
  const std::set<int> strideTwo = {2, 29, 30, 32, 33, 36, 40, 41, 42};

  ProtocolProfile p;
  ProjectSettings s;
  for (int code = 1; code <= kProtocolCount; ++code) {
    SCOPED_TRACE(code);
    ApplyProtocol(p, s, static_cast<uint8_t>(code));
    EXPECT_EQ(p.hexAddress, hex.contains(code));
    EXPECT_EQ(p.octalAddress, octal.contains(code));
    EXPECT_EQ(p.showBitSubAddress, !bitSubHidden.contains(code));
    EXPECT_EQ(p.showWordSubAddress, wordSubShown.contains(code));
    EXPECT_EQ(p.showRegisterCount, !countHidden.contains(code));
    EXPECT_EQ(p.showCoilParameter, code == 1);
    EXPECT_EQ(p.showOffset, code == 1);
    EXPECT_EQ(p.showCoilActions, code != 1);
    EXPECT_EQ(p.statusControlEnabled, !statusOff.contains(code));
    EXPECT_EQ(p.controlAreaSelectable, !controlAreaOff.contains(code));
    // statusStride lives in the settings, not the profile. Code 2 sets it to 2, so code 3 must set
    // it back to 1 on the same settings.
    EXPECT_EQ(s.statusStride, strideTwo.contains(code) ? 2 : 1);
    // Only protocol 2 offsets its baud code, by 3.
    EXPECT_EQ(p.baudCodeOffset, code == 2 ? 3 : 0);
    EXPECT_TRUE(p.alarmListEnabled);
  }
}

}  // namespace
}  // namespace pv570
