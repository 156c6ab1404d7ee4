// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/protocol/AreaTypeCode.h"
#include "support/workspace_support.h"

namespace pv570 {
namespace {

// A profile of the given protocol whose every area list holds just `name`,
// so any name can be tried with any protocol and list.
ProtocolProfile OneArea(int code, const std::string& name) {
  // The name sits at index 0 of all three lists, so a case always asks for index 0.
  ProtocolProfile p;
  p.code = static_cast<uint8_t>(code);
  p.registerAreas = p.bitAreas = p.thirdAreas = {name};
  return p;
}

// One expected code for the register list and one shared by the bit and third lists, since both
// give the same code.
struct TypeCase {
  const char* name;
  int protocol;
  int fromRegisterList;  // selector 1
  int fromBitLists;      // selectors 2 and 3
};

// One case per (name, protocol rule, selector rule) of the type-code table,
// with a protocol outside every special case for each "else".
constexpr TypeCase kTypeCases[] = {
    {"0x", 3, 0, 0}, {"IR", 5, 0, 0}, {"F", 17, 0, 0}, {"MX", 22, 0, 0},
    {"Int", 44, 2, 2}, {"Float", 44, 0x14, 0x14}, {"ALM", 44, 0x12, 0x12},
    {"Y", 28, 32, 32}, {"Y", 35, 32, 32}, {"Y", 20, 0, 0}, {"Y", 23, 0, 0},
    {"M", 20, 32, 32}, {"M", 23, 32, 32}, {"M", 26, 64, 64}, {"M", 28, 48, 48},
    {"M", 29, 16, 16}, {"M", 30, 16, 16}, {"M", 32, 16, 16}, {"M", 35, 16, 16}, {"M", 36, 16, 16},
    {"M", 2, 0, 0}, {"M", 4, 0, 0},
    {"R", 6, 0, 0}, {"R", 17, 4, 4}, {"R", 24, 16, 16}, {"R", 37, 16, 16}, {"R", 26, 32, 32},
    {"R", 7, 2, 2}, {"R", 33, 2, 2},
    {"1x", 3, 0x80, 0x80}, {"3x", 3, 0x82, 0x82}, {"4x", 21, 2, 2}, {"5x", 19, 0x42, 0x42},
    {"6x", 25, 0x22, 0x22},
    {"B", 43, 0, 0}, {"B", 41, 1, 1}, {"VB", 43, 0, 0}, {"VB", 1, 1, 1},
    {"W", 27, 162, 48}, {"W", 29, 194, 194}, {"W", 30, 194, 194}, {"W", 9, 2, 2},
    {"VW", 27, 162, 48}, {"VW", 29, 194, 194}, {"VW", 2, 2, 2},
    {"DM", 24, 178, 178}, {"DM", 37, 178, 178}, {"DM", 5, 2, 2},
    {"VD", 2, 4, 4},
    {"D", 4, 2, 2}, {"D", 11, 2, 2}, {"D", 12, 2, 2}, {"D", 13, 2, 2}, {"D", 18, 2, 2},
    {"D", 38, 2, 2}, {"D", 39, 2, 2}, {"D", 42, 2, 2}, {"D", 10, 18, 18}, {"D", 20, 130, 130},
    {"D", 23, 130, 130}, {"D", 27, 130, 16}, {"D", 28, 34, 34}, {"D", 36, 194, 194},
    {"D", 1, 4, 4}, {"D", 0, 4, 4},
    {"SD", 20, 146, 146}, {"Z", 20, 162, 162},
    {"T", 27, 210, 96}, {"T", 20, 2, 80}, {"C", 27, 226, 112}, {"C", 20, 194, 96},
    {"C_double", 20, 210, 210}, {"CTH", 20, 50, 50}, {"CTC", 20, 66, 66},
    {"X", 35, 128, 128}, {"X", 20, 16, 16}, {"SM", 20, 48, 48}, {"S", 20, 64, 64},
    {"MW", 8, 2, 2}, {"MW", 14, 2, 2}, {"MW", 22, 2, 2}, {"MW", 1, 0, 0},
    {"DT", 6, 2, 2}, {"DT", 1, 0, 0}, {"TM", 24, 194, 194},
    {"H", 27, 146, 32}, {"H", 1, 0, 0}, {"CIO", 27, 178, 64}, {"CIO", 1, 0, 0},
    {"A", 27, 194, 80}, {"A", 1, 0, 0},
    {"WM", 26, 194, 194}, {"WM", 1, 0, 0}, {"WR", 26, 162, 162}, {"WR", 1, 0, 0},
    {"Q", 29, 32, 32}, {"Q", 30, 32, 32}, {"Q", 1, 0, 0},
    {"I", 29, 128, 128}, {"I", 30, 128, 128}, {"I", 1, 0, 0},
    {"AIW", 29, 162, 162}, {"AIW", 30, 162, 162}, {"AIW", 35, 0, 0},
    {"AQW", 29, 178, 178}, {"AQW", 30, 178, 178}, {"AQW", 35, 0, 0},
    {"V", 35, 194, 194}, {"V", 28, 178, 178},
    {"B3", 15, 48, 48}, {"B9", 15, 144, 144}, {"B10", 15, 160, 160}, {"B11", 15, 176, 176},
    {"B12", 15, 192, 192}, {"B13", 15, 208, 208},
    {"N7", 15, 66, 66}, {"N9", 15, 98, 98}, {"N10", 15, 162, 162}, {"N11", 15, 178, 178},
    {"N12", 15, 194, 194}, {"N13", 15, 210, 210}, {"N14", 15, 226, 226}, {"N15", 15, 242, 242},
    {"AI", 35, 162, 162}, {"AQ", 35, 178, 178},
    // Names the table does not know, and near misses: exact, case-sensitive.
    {"CTL", 44, 0, 0}, {"RC", 31, 0, 0}, {"m", 20, 0, 0}, {"dm", 24, 0, 0}, {"vw", 29, 0, 0},
    {"D ", 20, 0, 0}, {"", 20, 0, 0},
};

// The same name gives different codes by protocol: "Y" is 32 under protocols 28 and 35 but 0 under
// 20 and 23, and "W" under 27 is 162 from the register list but 48 from the bit lists.
TEST(AreaTypeCode, EveryRuleOfTheTable) {
  for (const TypeCase& c : kTypeCases) {
    SCOPED_TRACE(std::string(c.name) + " protocol " + std::to_string(c.protocol));
    const ProtocolProfile p = OneArea(c.protocol, c.name);
    EXPECT_EQ(AreaTypeCode(p, 0, AreaList::Register), c.fromRegisterList);
    EXPECT_EQ(AreaTypeCode(p, 0, AreaList::Bit), c.fromBitLists);
    // The third list must give the same code as the bit list for every case.
    EXPECT_EQ(AreaTypeCode(p, 0, AreaList::Third), c.fromBitLists);
  }
}

TEST(AreaTypeCode, ReadsTheNameAtTheIndexOfTheChosenList) {
  // The register list's five names give 130, 146, 162, 178 and 194 in order, the same codes the
  // table gives "D", "H", "W", "CIO" and "A" under protocol 27.
  const ProtocolProfile p = test::AppliedProfile(27);  // "D H W CIO A" and "H W CIO A"
  const int words[] = {130, 146, 162, 178, 194};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(AreaTypeCode(p, i, AreaList::Register), words[i]) << i;
  // The bit lists start at "H", so index 0 gives 32, the bit-list code of "H" under 27, up to 80
  // for "A".
  const int bits[] = {32, 48, 64, 80};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(AreaTypeCode(p, i, AreaList::Bit), bits[i]) << i;
    EXPECT_EQ(AreaTypeCode(p, i, AreaList::Third), bits[i]) << i;
  }
  EXPECT_EQ(AreaBytes(p, 0, AreaList::Register), 2);
  // Under protocol 2 the second register entry "VD" takes 4 bytes, where "D" under 27 takes 2.
  EXPECT_EQ(AreaBytes(test::AppliedProfile(2), 1, AreaList::Register), 4);  // "VD"
}

TEST(AreaTypeCode, IndexOutOfRangeTakesTheNearestEntry) {
  const ProtocolProfile p = test::AppliedProfile(20);  // "D" .. "C_double"
  // Index 5 is one past the last entry "C_double", so it and every larger index give its 210.
  EXPECT_EQ(AreaTypeCode(p, 5, AreaList::Register), 210);
  EXPECT_EQ(AreaTypeCode(p, 6, AreaList::Register), 210);
  EXPECT_EQ(AreaTypeCode(p, 255, AreaList::Register), 210);
  // A negative index takes the first entry, "D", whose code under protocol 20 is 130.
  EXPECT_EQ(AreaTypeCode(p, -1, AreaList::Register), 130);
  // An empty list has no area to code.
  EXPECT_EQ(AreaTypeCode(test::AppliedProfile(40), 0, AreaList::Bit), 0);
  // Any index into an empty list gives 0, clamped or not.
  EXPECT_EQ(AreaTypeCode(test::AppliedProfile(0), 3, AreaList::Register), 0);
}

struct BitCase {
  const char* name;
  int protocol;
  int code;
};

TEST(AreaBitCode, EveryRuleOfTheTable) {
  // Codes exist only under protocol 28, for "X" to "C" from 18 in steps of 16, under 29, 30, 35
  // and 36 for "M", and under 29 and 30 for "Q".
  constexpr BitCase cases[] = {
      {"X", 28, 18}, {"Y", 28, 34}, {"M", 28, 50}, {"S", 28, 66}, {"T", 28, 82}, {"C", 28, 98},
      {"M", 29, 18}, {"M", 30, 18}, {"M", 35, 18}, {"M", 36, 18}, {"Q", 29, 34}, {"Q", 30, 34},
      // Everything else is 0.
      {"X", 35, 0}, {"Y", 35, 0}, {"M", 20, 0}, {"M", 2, 0}, {"S", 20, 0}, {"T", 20, 0},
      {"C", 20, 0}, {"Q", 28, 0}, {"I", 29, 0}, {"0x", 3, 0}, {"m", 28, 0},
  };
  for (const BitCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " protocol " + std::to_string(c.protocol));
    EXPECT_EQ(AreaBitCode(OneArea(c.protocol, c.name), 0), c.code);
  }
}

TEST(AreaBitCode, ReadsTheBitAreaListClamped) {
  const ProtocolProfile p28 = test::AppliedProfile(28);  // bit list "M", "S"; third list longer
  EXPECT_EQ(AreaBitCode(p28, 0), 50);
  EXPECT_EQ(AreaBitCode(p28, 1), 66);
  // Index 5 clamps to the last bit entry "S", 66, although protocol 28's third list is longer.
  EXPECT_EQ(AreaBitCode(p28, 5), 66);

  ProtocolProfile p;
  p.code = 29;
  p.bitAreas = {"M"};
  p.thirdAreas = {"Q"};
  // The bit list holds "M" and the third list "Q", and 18 is the code of "M", so only the bit list
  // is read.
  EXPECT_EQ(AreaBitCode(p, 0), 18);
  EXPECT_EQ(AreaBitCode(test::AppliedProfile(40), 0), 0);
}

TEST(DataFormatCode, ByFormatListEntry) {
  // Index 0 gives 2, 1 gives 0 and 2 gives 1; index 9 clamps to entry 2 and gives 1.
  const ProtocolProfile p = test::AppliedProfile(3);  // "无符号", "HEX", "有符号"
  EXPECT_EQ(DataFormatCode(p, 0), 2);
  EXPECT_EQ(DataFormatCode(p, 1), 0);
  EXPECT_EQ(DataFormatCode(p, 2), 1);
  EXPECT_EQ(DataFormatCode(p, 9), 1);  // clamped to the last entry
  // An empty profile gives 2, the same code as the first entry.
  EXPECT_EQ(DataFormatCode(ProtocolProfile{}, 0), 2);
}

}  // namespace
}  // namespace pv570
