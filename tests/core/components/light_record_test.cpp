// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "core/components/CLight.h"
#include "download_support.h"
#include "core/components/record_bytes_support.h"

namespace pv570 {
namespace {

using Bytes = std::vector<uint8_t>;


// Protocol 5's default light has address 16 and station 0. The download record stores the address
// high byte first (0x00, 0x10), unlike the low-byte-first file record.
TEST(LightDownloadRecord, NewLightForProtocol5) {
  test::Compile compile(5);  // third area list "IR"
  CLight light(compile.protocol, Point{0, 0});
  ASSERT_TRUE(compile.Build(light).ok());
  EXPECT_EQ(light.address, 16);
  EXPECT_EQ(light.station, 0);
  EXPECT_EQ(compile.Of(light).record, (Bytes{
                              0, 0,        // x, y
                              0,           // not double size
                              0,           // station
                              0x00,        // "IR"
                              0x00, 0x10,  // address 16
                              0,           // bytes to read: a bit
                              0,           // subAddress
                              0,           // bitOffset
                              0, 1,        // round: unlit while 0, lit while 1
                          }));
}

TEST(LightDownloadRecord, LampGlyphsFollowShapeAndLogic) {
  struct Case {
    uint8_t face, inverse, whileZero, whileOne;
  };
  // Bytes 10 and 11 are the glyphs shown while the bit is 0 and while it is 1. face picks the pair
  // (0, 1) or (2, 3), and inverse swaps the pair.
  const Case cases[] = {{0, 0, 0, 1}, {0, 1, 1, 0}, {1, 0, 2, 3}, {1, 1, 3, 2}};
  for (const Case& c : cases) {
    test::Compile compile(3);
    CLight light(compile.protocol, Point{0, 0});
    light.face = c.face;
    light.inverse = c.inverse;
    ASSERT_TRUE(compile.Build(light).ok());
    EXPECT_EQ(test::Slice(compile.Of(light).record, 10, 12), (Bytes{c.whileZero, c.whileOne})) << int(c.face) << int(c.inverse);
  }
}

TEST(LightDownloadRecord, AddressByProtocol) {
  struct Case {
    uint8_t protocol;
    Bytes address;  // bytes 5, 6
  };
  const Case cases[] = {
      // Word and bit in one value: address x 16 + subAddress.
      {11, {0x12, 0x35}},
      {12, {0x12, 0x35}},
      {18, {0x12, 0x35}},
      {22, {0x12, 0x35}},
      {3, {0x01, 0x23}},
      {5, {0x01, 0x23}},
  };
  // Worked example: 0x0123 x 16 + 5 = 0x1235 for the word-and-bit protocols, while protocols 3 and
  // 5 send 0x0123 unchanged. Byte 8 carries the subAddress 5 in every case.
  for (const Case& c : cases) {
    test::Compile compile(c.protocol);
    CLight light(compile.protocol, Point{0, 0});
    light.address = 0x0123;
    light.subAddress = 5;
    ASSERT_TRUE(compile.Build(light).ok());
    EXPECT_EQ(test::Slice(compile.Of(light).record, 5, 7), c.address) << int(c.protocol);
    EXPECT_EQ(compile.Of(light).record[8], 5) << int(c.protocol);
  }
}

TEST(LightDownloadRecord, FieldsOfAWordAreaLight) {
  test::Compile compile(19);  // third area list "0x 1x 3x 4x"
  CLight light(compile.protocol, Point{0, 0});
  light.x = 24;
  light.y = 32;
  light.doubleSize = 1;
  light.station = 12;
  light.areaIndex = 3;  // "4x", 2 bytes
  light.address = 300;
  light.subAddress = 2;
  light.bitOffset = 15;
  ASSERT_TRUE(compile.Build(light).ok());
  // Address 300 is 0x012C, sent high byte first. doubleSize 1 becomes 2 in byte 2, and byte 7 is
  // 2, the bytes read for the "4x" area.
  EXPECT_EQ(compile.Of(light).record, (Bytes{24, 32, 2, 12, 0x02, 0x01, 0x2C, 2, 2, 15, 0, 1}));
}

TEST(LightDownloadRecord, ParameterProtocolSendsTypeAndParameterWord) {
  test::Compile compile(31);
  CLight light(compile.protocol, Point{0, 0});
  light.paramWord = 0x0203;
  light.paramType = 16;  // a bit parameter
  ASSERT_TRUE(compile.Build(light).ok());
  // Under protocol 31, byte 4 holds the parameter type in place of the area byte. Bytes 5 and 6
  // hold the parameter word 0x0203 high byte first, followed by the round-lamp glyphs 0, 1.
  EXPECT_EQ(test::Slice(compile.Of(light).record, 4, 9), (Bytes{16, 0x02, 0x03, 0, 1}));
}

}  // namespace
}  // namespace pv570
