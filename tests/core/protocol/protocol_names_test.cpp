// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/protocol/ProtocolNames.h"

namespace pv570 {
namespace {

TEST(ProtocolNames, NameOfCodeIsEntryCodeMinusOne) {
  // Code 2 has different Chinese and English names, while codes 23 and 44 give the same text from
  // both functions.
  EXPECT_EQ(ProtocolName(1), "ECOSTEP");
  EXPECT_EQ(ProtocolName(2), "西门子S7-200 系列");
  EXPECT_EQ(ProtocolEnglishName(2), "Siemens (S7-200)");
  EXPECT_EQ(ProtocolName(23), "丰炜");
  EXPECT_EQ(ProtocolEnglishName(23), "丰炜");
  EXPECT_EQ(ProtocolEnglishName(34), "techwayson V80");
  EXPECT_EQ(ProtocolName(44), "ABB ACS800");
  EXPECT_EQ(ProtocolEnglishName(44), "ABB ACS800");
}

TEST(ProtocolNames, KeepTheShippedQuirks) {
  // The Chinese name keeps its two trailing spaces, and the English name names only FX 1S.
  EXPECT_EQ(ProtocolName(38), "三菱(FX1N/1S)  ");
  EXPECT_EQ(ProtocolEnglishName(38), "Mitsubishi (FX 1S)");
  EXPECT_EQ(ProtocolName(41), "");
  EXPECT_EQ(ProtocolEnglishName(41), "");
}

TEST(ProtocolNames, EmptyOutsideTheTable) {
  // 0, 45, 255 and -1 all fall outside the table and give empty names.
  for (int code : {0, 45, 255, -1}) {
    EXPECT_EQ(ProtocolName(code), "") << code;
    EXPECT_EQ(ProtocolEnglishName(code), "") << code;
  }
}

TEST(ProtocolNames, EveryOtherProtocolHasBothNames) {
  for (int code = 1; code <= kProtocolCount; ++code) {
    // Code 41 is left out because both of its names are empty.
    if (code == 41) continue;
    EXPECT_FALSE(ProtocolName(code).empty()) << code;
    EXPECT_FALSE(ProtocolEnglishName(code).empty()) << code;
  }
}

}  // namespace
}  // namespace pv570
