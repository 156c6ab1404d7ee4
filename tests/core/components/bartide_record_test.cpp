// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "core/components/CBar.h"
#include "core/components/CTide.h"
#include "download_support.h"
#include "core/components/record_bytes_support.h"

namespace pv570 {
namespace {

using Bytes = std::vector<uint8_t>;


TEST(BarDownloadRecord, NewBarOnA16BitArea) {
  test::Compile compile(3);  // first register area "4x": 2 bytes
  CBar bar(compile.protocol, Point{0, 0});
  ASSERT_TRUE(compile.Build(bar).ok());
  // With no limits, the unsigned full scale of a 16-bit area is 65535, sent high byte first.
  EXPECT_EQ(compile.Of(bar).record, (Bytes{
                            0, 0,                    // x, y
                            0x20,                    // decimal
                            1,                       // station
                            0x02,                    // "4x"
                            0x00, 0x00,              // address
                            2,                       // bytes to read
                            0,                       // subAddress
                            16, 48,                  // width, height
                            0x00, 0x00, 0xFF, 0xFF,  // full scale 65535
                            0x00, 0x00, 0x00, 0x00,  // zero scale 0
                            1,                       // grows up
                        }));
  EXPECT_EQ(compile.flags.limitWarning, 0);
}

TEST(BarDownloadRecord, DirectionIsSentAsOneBit) {
  const uint8_t bits[] = {1, 2, 4, 8};
  for (uint8_t direction = 0; direction < 4; ++direction) {
    test::Compile compile(3);
    CBar bar(compile.protocol, Point{0, 0});
    bar.direction = direction;
    ASSERT_TRUE(compile.Build(bar).ok());
    // Direction d is sent in byte 19 as the single bit 1 << d.
    EXPECT_EQ(compile.Of(bar).record[19], bits[direction]);
  }
}

TEST(BarDownloadRecord, InvertedScalesAreRepairedWithWarningThree) {
  struct Case {
    uint8_t signedFlag;
    int32_t full, zero;
    Bytes sent;  // bytes 11..18
    bool warned;
  };
  // Row one: full 50 below zero 100 is sent as 101 over 100. Row four: equal scales of 7 are sent
  // as 8 over 7.
  const Case cases[] = {
      {1, 50, 100, {0x00, 0x00, 0x00, 0x65, 0x00, 0x00, 0x00, 0x64}, true},
      {1, -5, -1, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}, true},
      // All 32 bits set is the largest unsigned value: nothing to repair.
      {0, -1, 0, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}, false},
      {0, 7, 7, {0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x07}, true},
  };
  for (const Case& c : cases) {
    test::Compile compile(3);
    CBar bar(compile.protocol, Point{0, 0});
    bar.signedFlag = c.signedFlag;
    bar.fullScale = c.full;
    bar.zeroScale = c.zero;
    ASSERT_TRUE(compile.Build(bar).ok());
    EXPECT_EQ(test::Slice(compile.Of(bar).record, 11, 19), c.sent) << c.full << "/" << c.zero;
    EXPECT_EQ(compile.flags.limitWarning, c.warned ? 3 : 0) << c.full << "/" << c.zero;
    // The component keeps what was entered; the repair is listed with the
    // value sent.
    EXPECT_EQ(bar.fullScale, c.full);
    EXPECT_EQ(bar.zeroScale, c.zero);
    const Bytes& record = compile.Of(bar).record;
    // SentValue must give the repaired full scale, read back here from bytes 11 to 14, high byte
    // first.
    EXPECT_EQ(static_cast<uint32_t>(compile.SentValue("fullScale", bar.fullScale)),
              uint32_t{record[11]} << 24 | uint32_t{record[12]} << 16 | uint32_t{record[13]} << 8 | record[14]);
    // A repair is listed exactly when warning 3 is raised.
    EXPECT_EQ(compile.repairs.empty(), !c.warned) << c.full << "/" << c.zero;
  }
}

TEST(BarDownloadRecord, ParameterProtocolSendsTypeAndParameterWord) {
  test::Compile compile(31);
  CBar bar(compile.protocol, Point{0, 0});
  bar.paramType = 100;  // a 32-bit parameter
  ASSERT_TRUE(compile.Build(bar).ok());
  // A new bar of protocol 31: group "RC", address 1, a 32-bit full scale.
  EXPECT_EQ(test::Slice(compile.Of(bar).record, 4, 8), (Bytes{100, 0x01, 0x01, 4}));
  // A 32-bit parameter's default full scale is all 32 bits set.
  EXPECT_EQ(test::Slice(compile.Of(bar).record, 11, 15), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(TrendDownloadRecord, AllTwentyFourBytes) {
  test::Compile compile(19);  // register areas "3x 4x 5x 6x"
  CTide trend(compile.protocol, Point{0, 0});
  trend.x = 8;
  trend.y = 4;
  trend.signedFlag = 1;
  trend.decimalMode = 0;
  trend.station = 3;
  trend.areaIndex = 1;  // "4x"
  trend.address = 0x0102;
  trend.regCount = 2;
  trend.fullScale = 1000;
  trend.zeroScale = -1000;
  trend.interval = 300;
  trend.points = 30;
  // Index and count are set before Build, and they land in the last two bytes.
  compile.Of(trend).trendIndex = 1;
  compile.Of(trend).trendCount = 2;
  ASSERT_TRUE(compile.Build(trend).ok());
  // Two registers of the 2-byte "4x" area give 4 bytes to read. Interval 300 is 0x012C and zero
  // scale -1000 is 0xFFFFFC18 in two's complement.
  EXPECT_EQ(compile.Of(trend).record, (Bytes{
                              8, 4,                    // x, y
                              0x10,                    // signed
                              3,                       // station
                              0x02,                    // "4x"
                              0x01, 0x02,              // address
                              4,                       // bytes to read
                              0,                       // subAddress
                              96, 48,                  // width, height
                              0x00, 0x00, 0x03, 0xE8,  // full scale 1000
                              0xFF, 0xFF, 0xFC, 0x18,  // zero scale -1000
                              30,                      // points
                              0x01, 0x2C,              // interval 300
                              2,                       // trends on the screen
                              1,                       // this one's place
                          }));
  EXPECT_EQ(compile.flags.limitWarning, 0);
}

TEST(TrendDownloadRecord, TwoTrendsOfAScreen) {
  test::Compile compile(3);
  CTide first(compile.protocol, Point{0, 0});
  CTide second(compile.protocol, Point{0, 0});
  compile.Of(first).trendIndex = 0;
  compile.Of(first).trendCount = 2;
  compile.Of(second).trendIndex = 1;
  compile.Of(second).trendCount = 2;
  ASSERT_TRUE(compile.Build(first).ok());
  ASSERT_TRUE(compile.Build(second).ok());
  // Bytes 22 and 23 are the screen's trend count, followed by this trend's place counted from 0.
  EXPECT_EQ(test::Slice(compile.Of(first).record, 22, 24), (Bytes{2, 0}));
  EXPECT_EQ(test::Slice(compile.Of(second).record, 22, 24), (Bytes{2, 1}));
}

}  // namespace
}  // namespace pv570
