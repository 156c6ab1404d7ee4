// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/archive/ArchiveError.h"
#include "core/components/CLight.h"
#include "record_support.h"

namespace pv570 {
namespace {

using test::Bytes;
using test::Cat;
using test::Profile;
using test::Zeros;

// Every field a distinct value, so a swapped or missing field shows.
const Bytes kLightFunc = {
    0x03,                    // kind
    0x28, 0x00, 0x00, 0x00,  // x = 40
    0x0C, 0x00, 0x00, 0x00,  // y = 12
    0x01,                    // doubleSize
    0x02,                    // inverse
    0x03,                    // subAddress
    0x04,                    // face
    0x05,                    // station
    0x06,                    // areaIndex
    0x08, 0x07,              // address 0x0708
    0x09,                    // bitOffset
};
// The four parameter bytes after bitOffset. paramWord is stored low byte first, so 0x0D, 0x0C
// reads as 0x0C0D.
const Bytes kLightParamFields = {
    0x0A,        // paramIndex
    0x0B,        // paramType
    0x0D, 0x0C,  // paramWord 0x0C0D
};

TEST(LightRecord, ReadsEveryFieldAndWritesTheSameBytes) {
  // The record ends with 50 reserved zero bytes after the parameter fields.
  const Bytes file = Cat({kLightFunc, kLightParamFields, Zeros(50)});
  CLight light(Profile(3));
  ASSERT_EQ(test::ReadInto(light, file), 0u);

  EXPECT_EQ(light.kind, 3);
  EXPECT_EQ(light.x, 40);
  EXPECT_EQ(light.y, 12);
  EXPECT_EQ(light.doubleSize, 1);
  EXPECT_EQ(light.inverse, 2);
  EXPECT_EQ(light.subAddress, 3);
  EXPECT_EQ(light.face, 4);
  EXPECT_EQ(light.station, 5);
  EXPECT_EQ(light.areaIndex, 6);
  EXPECT_EQ(light.address, 0x0708);
  EXPECT_EQ(light.bitOffset, 9);
  EXPECT_EQ(light.paramIndex, 0x0A);
  EXPECT_EQ(light.paramType, 0x0B);
  EXPECT_EQ(light.paramWord, 0x0C0D);
  // rect comes from the dot position and double size: 40, 12 dots are 90, 27 pixels.
  EXPECT_EQ(light.CanvasRect(), (Rect{90, 27, 162, 99}));

  EXPECT_EQ(test::Written(light), file);
}

// Read as version 10 under protocol 31, the record stops after bitOffset, so the parameter fields
// keep that protocol's defaults. Writing adds them back as paramIndex 0, paramType 0 and paramWord
// 0x0101, low byte first.
TEST(LightRecord, Version10HasNoParameterFieldsAndIsWrittenInFull) {
  CLight light(Profile(kParamProtocol));
  ASSERT_EQ(test::ReadInto(light, Cat({kLightFunc, Zeros(50)}), 10), 0u);
  EXPECT_EQ(light.bitOffset, 9);
  // The absent fields keep the defaults of a protocol-31 light.
  EXPECT_EQ(light.paramIndex, 0);
  EXPECT_EQ(light.paramType, 0);
  EXPECT_EQ(light.paramWord, 0x0101);

  EXPECT_EQ(test::Written(light), Cat({kLightFunc, Bytes{0x00, 0x00, 0x01, 0x01}, Zeros(50)}));
}

TEST(LightRecord, TruncatedReservedBytesAreAnError) {
  CLight light(Profile(3));
  // One reserved byte short, 49 instead of 50, is enough to make the read throw ArchiveError.
  EXPECT_THROW(test::ReadInto(light, Cat({kLightFunc, kLightParamFields, Zeros(49)})), ArchiveError);
}

TEST(LightDefaults, FollowTheProtocol) {
  // Protocol 5: the base defaults give address 16 and station 0.
  const CLight p5(Profile(5), Point{90, 27});
  // Point{90, 27} in pixels becomes 40, 12 dots at 2.25 pixels per dot.
  EXPECT_EQ(p5.kind, static_cast<uint8_t>(ComponentKind::Light));
  EXPECT_EQ(p5.x, 40);
  EXPECT_EQ(p5.y, 12);
  EXPECT_EQ(p5.address, 16);
  EXPECT_EQ(p5.station, 0);
  EXPECT_EQ(p5.decimalMode, 1);
  EXPECT_EQ(p5.face, 0);
  EXPECT_EQ(p5.inverse, 0);
  EXPECT_EQ(p5.doubleSize, 0);
  EXPECT_EQ(p5.bitOffset, 0);
  EXPECT_EQ(p5.paramWord, 0);

  // Protocol 31 presets paramWord to 0x0101 and uses 1 for address, subAddress and station.
  // Protocol 2 instead uses station 2 and address 0.
  const CLight p31(Profile(kParamProtocol), Point{0, 0});
  EXPECT_EQ(p31.paramWord, 0x0101);
  EXPECT_EQ(p31.address, 1);
  EXPECT_EQ(p31.subAddress, 1);
  EXPECT_EQ(p31.station, 1);

  const CLight p2(Profile(2), Point{0, 0});
  EXPECT_EQ(p2.station, 2);
  EXPECT_EQ(p2.address, 0);
}

TEST(LightGeometry, DoubleSizeDoublesTheSquareAtTheSameCorner) {
  CLight light(Profile(3), Point{45, 18});
  // A single-size light is a 36-pixel square from the given corner. doubleSize makes it 72 pixels
  // with the corner unchanged.
  EXPECT_EQ(light.RectAt(45, 18), (Rect{45, 18, 81, 54}));
  light.doubleSize = 1;
  EXPECT_EQ(light.RectAt(45, 18), (Rect{45, 18, 117, 90}));
}

TEST(LightCopy, CopiesTheStoredFields) {
  CLight light(Profile(3));
  test::ReadInto(light, Cat({kLightFunc, kLightParamFields, Zeros(50)}));

  // Clone returns the base type, so the copy is cast back to CLight before its record is written.
  auto copy = light.Clone();
  EXPECT_EQ(test::Written(static_cast<const CLight&>(*copy)), test::Written(light));
  EXPECT_EQ(copy->CanvasRect(), light.CanvasRect());
}

TEST(LightJson, RoundTripsToTheSameRecord) {
  CLight light(Profile(3));
  test::ReadInto(light, Cat({kLightFunc, kLightParamFields, Zeros(50)}));
  // Protocol 5 defaults to address 16 and station 0, unlike the record's 0x0708 and 5. Equal bytes
  // therefore show that the JSON carries every field.
  const CLight back = test::ThroughJson(light, Profile(5));
  EXPECT_EQ(test::Written(back), test::Written(light));
  EXPECT_EQ(back.CanvasRect(), light.CanvasRect());
}

}  // namespace
}  // namespace pv570
