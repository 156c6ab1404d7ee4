// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "core/project/LinkDefaults.h"

namespace pv570 {
namespace {

using Texts = std::vector<std::string_view>;

// Casts a code so that the brace lists in the loops below hold uint8_t values rather than ints.
constexpr uint8_t U8(int code) { return static_cast<uint8_t>(code); }

// Copies the views into a vector so that EXPECT_EQ can compare them with a Texts literal and print
// both sides.
Texts ToVector(std::span<const std::string_view> s) { return {s.begin(), s.end()}; }

// Settings with distinctive values in every field a default may set, so that
// a field the row leaves alone shows that it was kept.
ProjectSettings Before() {
  ProjectSettings s;
  s.baudIndex = 6;
  s.dataBitsIndex = 1;
  s.stopBitsIndex = 1;
  s.parityIndex = 1;
  s.linkType = 1;
  s.timeout = 77;
  s.plcStation = 9;
  s.controlStation = 7;
  s.password = 1234;
  return s;
}

// Fields are filled by position. The four serial indexes are always checked. An optional left as
// nullopt means the Before value must be kept; for example, row {2, 0, 1, 0, 2, 1, 10000, {}, 2}
// keeps plcStation 9 but expects controlStation 2.
struct LinkCase {
  int code;
  uint8_t baud, dataBits, stopBits, parity;
  std::optional<uint8_t> linkType;  // nullopt: kept
  std::optional<uint16_t> timeout = {};
  std::optional<uint8_t> plcStation = {};
  std::optional<uint8_t> controlStation = {};
};

// Starts from Before, so every field a row does not name must equal its Before value, including
// password 1234.
ProjectSettings Expected(const LinkCase& c) {
  ProjectSettings s = Before();
  s.baudIndex = c.baud;
  s.dataBitsIndex = c.dataBits;
  s.stopBitsIndex = c.stopBits;
  s.parityIndex = c.parity;
  if (c.linkType) s.linkType = *c.linkType;
  if (c.timeout) s.timeout = *c.timeout;
  if (c.plcStation) s.plcStation = *c.plcStation;
  if (c.controlStation) s.controlStation = *c.controlStation;
  return s;
}

// Marks rows that leave linkType alone. Their expected link type stays at Before's 1, while
// five-value rows expect 0.
constexpr std::optional<uint8_t> kKept = std::nullopt;

TEST(StartupLinkDefaults, RowsOfTheTable) {
  const LinkCase cases[] = {
      {1, 3, 1, 0, 0, 0},   {43, 3, 1, 0, 0, 0},
      {2, 0, 1, 0, 2, 1, 10000, {}, 2},
      {3, 4, 1, 0, 2, 0, 500}, {34, 4, 1, 0, 2, 0, 500},
      {4, 3, 0, 0, 2, 0},   {39, 3, 0, 0, 2, 0},
      {5, 3, 0, 1, 2, 0},   {27, 3, 0, 1, 2, 0},
      {7, 3, 1, 0, 1, 0},   {44, 3, 1, 0, 1, 0},
      {8, 3, 1, 0, 2, 0},   {41, 3, 1, 0, 2, 0},
      {14, 4, 1, 0, 0, 0, {}, 1},
      {15, 4, 1, 0, 0, 0},
      {16, 4, 0, 0, 2, 0},  {20, 4, 0, 0, 2, 0},
      {18, 5, 1, 0, 0, 0},
      {19, 4, 1, 0, 2, 0},  {25, 4, 1, 0, 2, 0},
      {21, 4, 1, 0, 2, 0, {}, 1},
      {28, 4, 1, 1, 0, kKept}, {35, 4, 1, 1, 0, kKept},
      {29, 3, 1, 0, 0, kKept}, {31, 3, 1, 0, 0, kKept},
      {33, 4, 1, 0, 1, kKept}, {42, 4, 1, 0, 1, kKept},
      {36, 3, 0, 0, 2, kKept, {}, {}, 0},
      // No protocol: 8 data bits and 2 stop bits.
      {0, 3, 1, 1, 0, 0},   {45, 3, 1, 1, 0, 0},  {255, 3, 1, 1, 0, 0},
  };
  // Each row runs on a fresh Before. The whole ProjectSettings is compared, so a field set by
  // mistake also fails.
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.code);
    ProjectSettings s = Before();
    ApplyStartupLinkDefaults(s, static_cast<uint8_t>(c.code));
    EXPECT_EQ(s, Expected(c));
  }
}

// This table differs from the startup one for some codes. With no protocol it gives index 0 for
// data and stop bits where startup gives 1. Code 15 keeps the link type here but sets it at
// startup. Codes 28 and 35 set it here but keep it at startup.
TEST(ProtocolChoiceDefaults, RowsOfTheTable) {
  const LinkCase cases[] = {
      // No protocol: 7 data bits and 1 stop bit here.
      {0, 3, 0, 0, 0, 0},   {45, 3, 0, 0, 0, 0},
      {1, 3, 1, 0, 0, 0},   {31, 3, 1, 0, 0, 0},  {32, 3, 1, 0, 0, 0},
      {2, 0, 1, 0, 2, 1, 10000},
      {3, 4, 1, 0, 2, 0, 500}, {34, 4, 1, 0, 2, 0, 500},
      {36, 3, 0, 0, 2, 0},  {38, 3, 0, 0, 2, 0},
      {5, 3, 0, 1, 2, 0},
      {6, 3, 1, 0, 1, 0},   {7, 3, 1, 0, 1, 0},
      {8, 3, 1, 0, 2, 0},   {12, 3, 1, 0, 2, 0},
      {14, 4, 1, 0, 0, 0, {}, 1},
      {15, 4, 1, 0, 0, kKept},
      {16, 4, 0, 0, 2, 0},  {26, 4, 0, 0, 2, 0},
      {18, 5, 1, 0, 0, 0},
      {19, 4, 1, 0, 2, 0},  {20, 4, 1, 0, 2, 0},
      {21, 4, 1, 0, 2, 0, {}, 1},
      {24, 3, 1, 0, 2, 0},  {41, 3, 1, 0, 2, 0},
      {27, 3, 0, 1, 2, 0},
      {28, 4, 1, 1, 0, 0},  {35, 4, 1, 1, 0, 0},
      {29, 4, 1, 0, 0, 0},  {30, 4, 1, 0, 0, 0},
      {33, 4, 1, 0, 1, 0},  {42, 4, 1, 0, 1, 0},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.code);
    ProjectSettings s = Before();
    ApplyProtocolChoiceDefaults(s, static_cast<uint8_t>(c.code));
    EXPECT_EQ(s, Expected(c));
  }
}

// Whatever a table sets must be an entry of the list the dialog shows.
TEST(LinkDefaults, EveryDefaultIsAnEntryOfItsList) {
  // All 256 codes under both tables, each from default settings. Every index set must fall inside
  // its list, and the baud list depends on the code.
  for (int code = 0; code <= 255; ++code) {
    SCOPED_TRACE(code);
    const auto c = static_cast<uint8_t>(code);
    for (auto apply : {&ApplyStartupLinkDefaults, &ApplyProtocolChoiceDefaults}) {
      ProjectSettings s;
      apply(s, c);
      EXPECT_LT(s.baudIndex, BaudRates(c).size());
      EXPECT_LT(s.dataBitsIndex, DataBitsOptions().size());
      EXPECT_LT(s.stopBitsIndex, StopBitsOptions().size());
      EXPECT_LT(s.parityIndex, ParityOptions().size());
      EXPECT_LT(s.linkType, LinkTypeOptions().size());
    }
  }
  ProjectSettings s;
  // Protocol 2 lands on index 0 of its two-entry list, 9600. Protocol 18 lands on index 5 of the
  // full seven-entry list, 38400.
  ApplyStartupLinkDefaults(s, 2);
  EXPECT_EQ(BaudRates(2)[s.baudIndex], "9600");
  ApplyStartupLinkDefaults(s, 18);
  EXPECT_EQ(BaudRates(18)[s.baudIndex], "38400");
}

// Protocol 2 has two rates, codes 5 and 7 have five, and the other codes sampled, unknown 200
// included, have all seven.
TEST(LinkDefaults, BaudListsByProtocol) {
  EXPECT_EQ(ToVector(BaudRates(2)), (Texts{"9600", "19200"}));
  for (uint8_t code : {U8(5), U8(7)}) {
    EXPECT_EQ(ToVector(BaudRates(code)), (Texts{"1200", "2400", "4800", "9600", "19200"})) << int{code};
  }
  const Texts all = {"1200", "2400", "4800", "9600", "19200", "38400", "115200"};
  for (uint8_t code : {U8(0), U8(1), U8(3), U8(6), U8(44), U8(200)}) EXPECT_EQ(ToVector(BaudRates(code)), all) << int{code};
}

TEST(LinkDefaults, FixedLists) {
  EXPECT_EQ(ToVector(DataBitsOptions()), (Texts{"7位", "8位"}));
  EXPECT_EQ(ToVector(StopBitsOptions()), (Texts{"1位", "2位"}));
  EXPECT_EQ(ToVector(ParityOptions()), (Texts{"无校验", "奇校验", "偶校验"}));
  EXPECT_EQ(ToVector(LinkTypeOptions()), (Texts{"232", "485"}));
  EXPECT_EQ(ToVector(ComPortOptions()), (Texts{"COM1", "COM2", "COM3", "COM4", "COM5", "COM6"}));
}

// The timeout field appears for exactly the codes whose table rows set a timeout: 2, 3 and 34.
TEST(LinkDefaults, StationAndTimeoutFields) {
  for (int code = 0; code <= 255; ++code) {
    const auto c = static_cast<uint8_t>(code);
    EXPECT_EQ(HasStationField(c), code == 14 || code == 21 || code == 31) << code;
    EXPECT_EQ(HasTimeoutField(c), code == 2 || code == 3 || code == 34) << code;
  }
}

// The station is taken as an int, so negative or over-255 input can be given. For 21 the range is
// 1 to 247, so 0 and -5 become 1 and 248 and 300 become 247. For 14 it is 0 to 255.
TEST(LinkDefaults, TypedStationIsBroughtIntoRange) {
  EXPECT_EQ(ClampLinkStation(21, 0), 1);
  EXPECT_EQ(ClampLinkStation(21, 300), 247);
  EXPECT_EQ(ClampLinkStation(21, 248), 247);
  EXPECT_EQ(ClampLinkStation(21, 85), 85);
  EXPECT_EQ(ClampLinkStation(14, 300), 255);
  EXPECT_EQ(ClampLinkStation(14, 0), 0);
  EXPECT_EQ(ClampLinkStation(14, -5), 0);
  EXPECT_EQ(ClampLinkStation(21, -5), 1);
}

// Protocol 2 gives 2, and 5, 17 and 36 give 0. The other codes sampled, both no-protocol codes 0
// and 45 included, give 1.
TEST(LinkDefaults, ControlStationIsTheLowestStation) {
  EXPECT_EQ(DefaultControlStation(2), 2);
  for (uint8_t code : {U8(5), U8(17), U8(36)}) EXPECT_EQ(DefaultControlStation(code), 0) << int{code};
  for (uint8_t code : {U8(0), U8(1), U8(3), U8(11), U8(44), U8(45)}) EXPECT_EQ(DefaultControlStation(code), 1) << int{code};
}

}  // namespace
}  // namespace pv570
