// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "core/components/CRegister.h"
#include "core/components/RangeRepair.h"
#include "download_support.h"
#include "core/components/record_bytes_support.h"

namespace pv570 {
namespace {

using Bytes = std::vector<uint8_t>;


// Protocol 3 with its default areas and no changes: limits are off, so the record stops after the
// 11 fixed bytes, and the input range is 0 to 65535, the largest value two bytes hold.
TEST(RegisterDownloadRecord, NewRegisterOnA16BitArea) {
  test::Compile compile(3);  // "4x": 2 bytes per element
  CRegister reg(compile.protocol, Point{0, 0});
  ASSERT_TRUE(compile.Build(reg).ok());
  EXPECT_EQ(reg.inputLow, 0);
  EXPECT_EQ(reg.inputHigh, 65535);
  // Cells is 5 because the default 5 unsigned digits need no sign, point or leading zero; bytes to
  // read is 2, one "4x" element.
  EXPECT_EQ(compile.Of(reg).record, (Bytes{
                            0, 0,        // x, y
                            0x20,        // decimal
                            1,           // station
                            0x02,        // "4x"
                            0x00, 0x00,  // address
                            2,           // bytes to read
                            0,           // subAddress
                            5,           // cells
                            0,           // decimals
                        }));
  // The default 0..65535 pair is already ordered, so no limit warning is raised, and nothing is
  // password protected.
  EXPECT_EQ(compile.flags.limitWarning, 0);
  EXPECT_FALSE(compile.flags.passwordUsed);
}

// Limits add 8 bytes of input high and low; dataMode 1 adds 8 more of engineering high and low.
// Each is a big-endian 32-bit value: 1000 is 00 00 03 E8, 10 is 00 00 00 0A, 100000 is 00 01 86 A0
// and -100 is FF FF FF 9C.
TEST(RegisterDownloadRecord, LimitsMakeThe19And27ByteRecords) {
  struct Case {
    uint8_t limitsOn, dataMode;
    Bytes limits;  // bytes 11 onwards
  };
  const Case cases[] = {
      {0, 0, {}},
      // Engineering data without limits: the engineering limits are not sent.
      {0, 1, {}},
      {1, 0, {0x00, 0x00, 0x03, 0xE8, 0x00, 0x00, 0x00, 0x0A}},
      {1, 1, {0x00, 0x00, 0x03, 0xE8, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x01, 0x86, 0xA0, 0xFF, 0xFF, 0xFF, 0x9C}},
  };
  for (const Case& c : cases) {
    test::Compile compile(3);
    CRegister reg(compile.protocol, Point{0, 0});
    reg.limitsOn = c.limitsOn;
    reg.dataMode = c.dataMode;
    reg.inputHigh = 1000;
    reg.inputLow = 10;
    reg.engHigh = 100000;
    reg.engLow = -100;
    ASSERT_TRUE(compile.Build(reg).ok());
    EXPECT_EQ(compile.Of(reg).recordLength, 11 + c.limits.size()) << int(c.limitsOn) << int(c.dataMode);
    // For the two cases without limits the slice from byte 11 is empty, so nothing trails the
    // fixed part.
    EXPECT_EQ(test::Slice(compile.Of(reg).record, 11, compile.Of(reg).record.size()), c.limits) << int(c.limitsOn) << int(c.dataMode);
  }
}

// Byte 9 counts the digits, plus one for a sign when signed, one for the point when there are
// decimals, and one for a leading zero when decimals reach or pass the digits. For 1 digit, 1
// decimal, signed, that is 1 + 1 + 1 + 1 = 4.
TEST(RegisterDownloadRecord, CellsByteCountsSignPointAndLeadingZero) {
  struct Case {
    uint8_t digits, decimals, signedFlag, cells;
  };
  const Case cases[] = {
      {5, 0, 0, 5},
      {5, 0, 1, 6},
      {5, 2, 1, 7},   // sign, 3 digits, point, 2 digits
      {4, 4, 0, 6},   // a zero, the point and 4 digits
      {1, 1, 1, 4},
      {3, 5, 0, 5},   // more decimals than digits: still a point and a zero
      {10, 10, 0, 12},
  };
  for (const Case& c : cases) {
    test::Compile compile(3);
    CRegister reg(compile.protocol, Point{0, 0});
    reg.digits = c.digits;
    reg.decimals = c.decimals;
    reg.signedFlag = c.signedFlag;
    ASSERT_TRUE(compile.Build(reg).ok());
    EXPECT_EQ(compile.Of(reg).record[9], c.cells) << int(c.digits) << "/" << int(c.decimals) << "/" << int(c.signedFlag);
    // Byte 10 carries decimals as entered, even 5 decimals on 3 digits.
    EXPECT_EQ(compile.Of(reg).record[10], c.decimals);
  }
}

// Every attribute flag is set, so byte 2 becomes 0xFF; the other bytes check station, area,
// address and subAddress in one pass.
TEST(RegisterDownloadRecord, AttributeBitsAndPasswordFlag) {
  test::Compile compile(3);
  CRegister reg(compile.protocol, Point{0, 0});
  reg.inverse = 1;
  reg.doubleSize = 1;
  reg.dataMode = 1;
  reg.settable = 1;
  reg.signedFlag = 1;
  reg.decimalMode = 1;
  reg.passwordProtected = 1;
  reg.limitsOn = 1;
  reg.inputHigh = 100;
  reg.station = 7;
  reg.areaIndex = 1;  // "3x"
  reg.address = 0xABCD;
  reg.regCount = 2;
  reg.subAddress = 4;
  ASSERT_TRUE(compile.Build(reg).ok());
  // Bytes 2 to 8 hold the attributes, station 7, the area byte for "3x", address 0xABCD high byte
  // first, 4 bytes to read, then subAddress 4.
  EXPECT_EQ(test::Slice(compile.Of(reg).record, 2, 9), (Bytes{0xFF, 7, 0x82, 0xAB, 0xCD, 4, 4}));
  EXPECT_TRUE(compile.flags.passwordUsed);

  // Clearing passwordProtected removes only bit 0x40 of the attribute byte, so 0xFF becomes 0xBF.
  // A new Compile is used so passwordUsed covers this build alone.
  reg.passwordProtected = 0;
  test::Compile plain(3);
  ASSERT_TRUE(plain.Build(reg).ok());
  EXPECT_EQ(plain.Of(reg).record[2], 0xBF);
  EXPECT_FALSE(plain.flags.passwordUsed);
}

// On protocol 31, bytes 4 to 7 hold the parameter type, the parameter address high byte first, and
// 4 bytes to read for the 32-bit type.
TEST(RegisterDownloadRecord, ParameterProtocolSendsTypeAndParameterAddress) {
  test::Compile compile(31);
  CRegister reg(compile.protocol, Point{0, 0});
  reg.paramType = 100;  // a 32-bit parameter
  reg.paramAddress = 0x0369;
  ASSERT_TRUE(compile.Build(reg).ok());
  EXPECT_EQ(test::Slice(compile.Of(reg).record, 4, 8), (Bytes{100, 0x03, 0x69, 4}));
}

// When high is not above low, the sent high becomes low + 1: 5/5 gives 6/5 and 50/100 gives
// 101/100. The comparison is signed or unsigned by signedFlag. An ordered pair is sent as is and
// raises no warning.
TEST(RegisterDownloadRecord, InvertedLimitsAreRepairedWithWarningOne) {
  struct Case {
    uint8_t signedFlag;
    int32_t high, low;
    int32_t repairedHigh, repairedLow;
    bool warned;
    Bytes sent;  // bytes 11..18
  };
  const Case cases[] = {
      {0, 65535, 0, 65535, 0, false, {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}},
      {0, 5, 5, 6, 5, true, {0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x05}},
      // All bits set is the largest unsigned value, not -1.
      {0, -1, 0, -1, 0, false, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}},
      {1, -1, 0, 1, 0, true, {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}},
      {1, 50, 100, 101, 100, true, {0x00, 0x00, 0x00, 0x65, 0x00, 0x00, 0x00, 0x64}},
      // low -1 would give a high of 0: the pair becomes -1 / -2.
      {1, -5, -1, -1, -2, true, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}},
  };
  for (const Case& c : cases) {
    test::Compile compile(3);
    CRegister reg(compile.protocol, Point{0, 0});
    reg.signedFlag = c.signedFlag;
    reg.limitsOn = 1;
    reg.inputHigh = c.high;
    reg.inputLow = c.low;
    ASSERT_TRUE(compile.Build(reg).ok());
    // The component keeps what was entered; the repair is listed.
    EXPECT_EQ(reg.inputHigh, c.high);
    EXPECT_EQ(reg.inputLow, c.low);
    // The repaired values are read through SentValue, since the component's own fields keep what
    // was entered.
    EXPECT_EQ(compile.SentValue("inputHigh", reg.inputHigh), c.repairedHigh) << c.high << "/" << c.low;
    EXPECT_EQ(compile.SentValue("inputLow", reg.inputLow), c.repairedLow) << c.high << "/" << c.low;
    // A repair both lists an entry and sets limitWarning to 1; an ordered pair does neither.
    EXPECT_EQ(compile.repairs.empty(), !c.warned) << c.high << "/" << c.low;
    EXPECT_EQ(compile.flags.limitWarning, c.warned ? 1 : 0) << c.high << "/" << c.low;
    // Bytes 11 to 18 carry the repaired pair, high then low, big-endian: 101 is 00 00 00 65.
    EXPECT_EQ(test::Slice(compile.Of(reg).record, 11, 19), c.sent) << c.high << "/" << c.low;
  }
}

// With limits off the record is 11 bytes, yet the 0/0 pair is still repaired to high 1 and the
// warning is still set.
TEST(RegisterDownloadRecord, LimitsAreRepairedEvenWhenNotSent) {
  test::Compile compile(3);
  CRegister reg(compile.protocol, Point{0, 0});
  reg.inputHigh = 0;
  reg.inputLow = 0;
  ASSERT_TRUE(compile.Build(reg).ok());
  EXPECT_EQ(compile.Of(reg).recordLength, 11);
  EXPECT_EQ(compile.SentValue("inputHigh", reg.inputHigh), 1);
  EXPECT_EQ(compile.flags.limitWarning, 1);
}

// RepairRange returns true when it changed the pair. Where low + 1 would wrap past the top of the
// range, high becomes the top value and low the value just below it.
TEST(RepairRange, PairsAtTheTopOfTheRangeDoNotWrapRound) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    bool isSigned;
    int32_t high, low, repairedHigh, repairedLow;
  };
  const Case cases[] = {
      // Unsigned: a low of all bits set has no value above it.
      {false, 0, -1, -1, -2},
      {false, -1, -1, -1, -2},
      {false, -2, -1, -1, -2},
      // Signed: the largest value has no value above it either.
      {true, 0, kMax, kMax, kMax - 1},
      {true, kMax, kMax, kMax, kMax - 1},
      // The lowest values need nothing special.
      {true, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min(),
       std::numeric_limits<int32_t>::min() + 1, std::numeric_limits<int32_t>::min()},
      {false, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    int32_t high = c.high;
    int32_t low = c.low;
    EXPECT_TRUE(RepairRange(high, low, c.isSigned));
    EXPECT_EQ(high, c.repairedHigh) << c.isSigned << " " << c.high << "/" << c.low;
    EXPECT_EQ(low, c.repairedLow) << c.isSigned << " " << c.high << "/" << c.low;
    // A second call finds the repaired pair ordered and changes nothing.
    EXPECT_FALSE(RepairRange(high, low, c.isSigned));
  }
}

}  // namespace
}  // namespace pv570
