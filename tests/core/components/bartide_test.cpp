// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/components/CBar.h"
#include "core/components/CTide.h"
#include "record_support.h"

namespace pv570 {
namespace {

using test::Bytes;
using test::Cat;
using test::Profile;
using test::Zeros;

// The common part up to regCount (all a version-10 file holds), every field
// a distinct value.
Bytes CommonFields(uint8_t kind) {
  // Multi-byte fields are little-endian: fullScale 0x9C FF FF FF reads as -100, and the address
  // bytes 0x06, 0x05 give 0x0506. The kind byte comes from the caller, so one list serves the bar
  // (6) and the trend (7).
  return {
      kind,                    // kind
      0x08, 0x00, 0x00, 0x00,  // x = 8
      0x04, 0x00, 0x00, 0x00,  // y = 4
      0x20,                    // width 32
      0x18,                    // height 24
      0x00,                    // decimalMode
      0x01,                    // signedFlag
      0x9C, 0xFF, 0xFF, 0xFF,  // fullScale -100
      0x78, 0x56, 0x34, 0x12,  // zeroScale 0x12345678
      0x03,                    // station
      0x04,                    // areaIndex
      0x06, 0x05,              // address 0x0506
      0x07,                    // regCount
  };
}
// These parameter fields follow regCount in files newer than version 10; paramWord is
// little-endian, so 0x0B, 0x0A is 0x0A0B.
const Bytes kBarParamFields = {
    0x09,        // paramIndex
    0x0B, 0x0A,  // paramWord 0x0A0B
    0x0C,        // paramType
};
const Bytes kBarFields = {
    0x03,  // direction (right)
    0x0D,  // subAddress
};
// interval is a little-endian 16-bit value: 0x2C, 0x01 is 300.
const Bytes kTideFields = {
    0x2C, 0x01,  // interval 300
    0x0E,        // points
    0x0F,        // subAddress
};

// Takes the shared base, so one check covers both CBar and CTide after reading CommonFields.
void ExpectCommonFields(const CBarTide& g) {
  EXPECT_EQ(g.x, 8);
  EXPECT_EQ(g.y, 4);
  EXPECT_EQ(g.width, 32);
  EXPECT_EQ(g.height, 24);
  EXPECT_EQ(g.decimalMode, 0);
  EXPECT_EQ(g.signedFlag, 1);
  EXPECT_EQ(g.fullScale, -100);
  EXPECT_EQ(g.zeroScale, 0x12345678);
  EXPECT_EQ(g.station, 3);
  EXPECT_EQ(g.areaIndex, 4);
  EXPECT_EQ(g.address, 0x0506);
  EXPECT_EQ(g.regCount, 7);
  // 8, 4 dots are 18, 9 pixels; 32 x 24 dots are 72 x 54 pixels.
  EXPECT_EQ(g.CanvasRect(), (Rect{18, 9, 90, 63}));
}

TEST(BarRecord, ReadsEveryFieldAndWritesTheSameBytes) {
  // The trailing 99 zero bytes are part of what Written emits, so the round trip compares the
  // whole record.
  const Bytes file = Cat({CommonFields(6), kBarParamFields, kBarFields, Zeros(99)});
  CBar bar(Profile(3));
  ASSERT_EQ(test::ReadInto(bar, file), 0u);
  EXPECT_EQ(bar.kind, 6);
  ExpectCommonFields(bar);
  EXPECT_EQ(bar.paramIndex, 9);
  EXPECT_EQ(bar.paramWord, 0x0A0B);
  EXPECT_EQ(bar.paramType, 0x0C);
  EXPECT_EQ(bar.Direction(), BarDirection::Right);
  EXPECT_EQ(bar.subAddress, 0x0D);
  EXPECT_EQ(test::Written(bar), file);
}

TEST(TideRecord, ReadsEveryFieldAndWritesTheSameBytes) {
  const Bytes file = Cat({CommonFields(7), kBarParamFields, kTideFields, Zeros(99)});
  CTide trend(Profile(3));
  ASSERT_EQ(test::ReadInto(trend, file), 0u);
  EXPECT_EQ(trend.kind, 7);
  ExpectCommonFields(trend);
  EXPECT_EQ(trend.paramIndex, 9);
  EXPECT_EQ(trend.paramWord, 0x0A0B);
  EXPECT_EQ(trend.paramType, 0x0C);
  EXPECT_EQ(trend.interval, 300);
  EXPECT_EQ(trend.points, 0x0E);
  EXPECT_EQ(trend.subAddress, 0x0F);
  EXPECT_EQ(test::Written(trend), file);
}

TEST(BarTideRecord, Version10HasNoParameterFieldsAndIsWrittenInFull) {
  CBar bar(Profile(kParamProtocol));
  // The third argument reads the file as version 10, so it has no parameter fields between
  // regCount and the bar fields.
  ASSERT_EQ(test::ReadInto(bar, Cat({CommonFields(6), kBarFields, Zeros(99)}), 10), 0u);
  ExpectCommonFields(bar);
  EXPECT_EQ(bar.Direction(), BarDirection::Right);
  EXPECT_EQ(bar.paramIndex, 0);
  EXPECT_EQ(bar.paramType, 0);
  EXPECT_EQ(bar.paramWord, 0x0101);  // the protocol-31 default
  // Writing still emits the parameter fields: paramIndex 0, paramWord 0x0101 as 0x01, 0x01, then
  // paramType 0.
  EXPECT_EQ(test::Written(bar), Cat({CommonFields(6), Bytes{0x00, 0x01, 0x01, 0x00}, kBarFields, Zeros(99)}));

  CTide trend(Profile(3));
  ASSERT_EQ(test::ReadInto(trend, Cat({CommonFields(7), kTideFields, Zeros(99)}), 10), 0u);
  ExpectCommonFields(trend);
  EXPECT_EQ(trend.interval, 300);
  // With protocol 3 the unread parameter fields stay zero, so four zero bytes are written in their
  // place.
  EXPECT_EQ(test::Written(trend), Cat({CommonFields(7), Zeros(4), kTideFields, Zeros(99)}));
}

TEST(BarTideDefaults, NewBarAndTrend) {
  const CBar bar(Profile(3, {"4x", "3x"}), Point{90, 27});
  EXPECT_EQ(bar.kind, static_cast<uint8_t>(ComponentKind::Bar));
  // Placement is in pixels at 2.25 pixels per dot: 90 / 2.25 = 40 and 27 / 2.25 = 12.
  EXPECT_EQ(bar.x, 40);
  EXPECT_EQ(bar.y, 12);
  EXPECT_EQ(bar.width, 16);
  EXPECT_EQ(bar.height, 48);
  // For "4x" fullScale has all 16 bits of a 2-byte register set.
  EXPECT_EQ(bar.fullScale, 65535);
  EXPECT_EQ(bar.zeroScale, 0);
  EXPECT_EQ(bar.Direction(), BarDirection::Up);
  EXPECT_EQ(bar.address, 0);  // even where the base default is 1
  EXPECT_EQ(bar.regCount, 1);
  EXPECT_EQ(bar.signedFlag, 0);
  EXPECT_EQ(bar.decimalMode, 1);
  EXPECT_EQ(bar.station, 1);

  const CTide trend(Profile(5), Point{0, 0});
  EXPECT_EQ(trend.kind, static_cast<uint8_t>(ComponentKind::Trend));
  EXPECT_EQ(trend.width, 96);
  EXPECT_EQ(trend.height, 48);
  EXPECT_EQ(trend.points, 20);
  EXPECT_EQ(trend.interval, 5);
  EXPECT_EQ(trend.address, 0);
  EXPECT_EQ(trend.station, 0);
}

TEST(BarTideDefaults, FullScaleTakesAllBitsOfTheFirstRegisterArea) {
  struct Case {
    uint8_t protocol;
    std::vector<std::string> areas;
    int32_t fullScale;
  };
  // Only the first area counts: "VB" gives 255 even though "VW" follows, and a bit area gives 0.
  const Case cases[] = {
      {3, {"4x"}, 65535},
      {35, {"VB", "VW"}, 255},
      {35, {"VD"}, -1},  // 4 bytes: all 32 bits set
      {3, {"1x"}, 0},    // a bit area
      {kParamProtocol, {"RC", "KV"}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.areas.front());
    EXPECT_EQ(CBar(Profile(c.protocol, c.areas)).fullScale, c.fullScale);
    EXPECT_EQ(CTide(Profile(c.protocol, c.areas)).fullScale, c.fullScale);
  }
}

TEST(BarTideDefaults, Protocol31PresetsTheParameterAddress) {
  const CBar bar(Profile(kParamProtocol));
  const CTide trend(Profile(kParamProtocol));
  // The same three presets are checked on both graphs through the shared base pointer.
  for (const CBarTide* g : {static_cast<const CBarTide*>(&bar), static_cast<const CBarTide*>(&trend)}) {
    EXPECT_EQ(g->paramWord, 0x0101);
    EXPECT_EQ(g->address, 1);
    // The graph's own defaults come last and clear the parameter number.
    EXPECT_EQ(g->subAddress, 0);
  }
}

TEST(BarTideGeometry, RectFollowsWidthAndHeightInDots) {
  CBar bar(Profile(3));
  // 16 x 48 dots are 36 x 108 pixels, so from (9, 18) the rectangle ends at 45, 126.
  EXPECT_EQ(bar.RectAt(9, 18), (Rect{9, 18, 45, 126}));  // 16 x 48 dots
  bar.width = 17;  // 38.25 pixels, rounded half up
  bar.height = 19;  // 42.75 pixels
  // 38.25 rounds to 38 and 42.75 to 43, so the rectangle ends at 9 + 38 = 47 and 18 + 43 = 61.
  EXPECT_EQ(bar.RectAt(9, 18), (Rect{9, 18, 47, 61}));

  CTide trend(Profile(3));
  // 96 x 48 dots are 216 x 108 pixels.
  EXPECT_EQ(trend.RectAt(0, 0), (Rect{0, 0, 216, 108}));  // 96 x 48 dots
}

TEST(BarTideCopy, CopiesEveryStoredField) {
  CTide trend(Profile(3));
  test::ReadInto(trend, Cat({CommonFields(7), kBarParamFields, kTideFields, Zeros(99)}));

  // Clone returns a base-class pointer, so the copy is cast back to CTide before its written bytes
  // and rectangle are compared.
  auto copy = trend.Clone();
  const auto& t = static_cast<const CTide&>(*copy);
  EXPECT_EQ(test::Written(t), test::Written(trend));
  EXPECT_EQ(t.CanvasRect(), trend.CanvasRect());

  CBar bar(Profile(3));
  test::ReadInto(bar, Cat({CommonFields(6), kBarParamFields, kBarFields, Zeros(99)}));
  EXPECT_EQ(test::Written(static_cast<const CBar&>(*bar.Clone())), test::Written(bar));
}

TEST(BarTideJson, RoundTripsToTheSameRecord) {
  CBar bar(Profile(3));
  test::ReadInto(bar, Cat({CommonFields(6), kBarParamFields, kBarFields, Zeros(99)}));
  // The JSON is read into a component made with a protocol-31 profile, yet the bytes match, so
  // every written field comes from the JSON rather than from the profile's presets.
  const CBar barBack = test::ThroughJson(bar, Profile(kParamProtocol));
  EXPECT_EQ(test::Written(barBack), test::Written(bar));
  EXPECT_EQ(barBack.CanvasRect(), bar.CanvasRect());

  CTide trend(Profile(3));
  test::ReadInto(trend, Cat({CommonFields(7), kBarParamFields, kTideFields, Zeros(99)}));
  // -1 checks that an all-bits fullScale survives the JSON trip as a signed 32-bit value.
  trend.fullScale = -1;  // all bits set, as a new 32-bit graph has
  const CTide trendBack = test::ThroughJson(trend, Profile(5));
  EXPECT_EQ(test::Written(trendBack), test::Written(trend));
}

}  // namespace
}  // namespace pv570
