// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/archive/ArchiveError.h"
#include "core/components/CChars.h"
#include "record_support.h"

namespace pv570 {
namespace {

using test::Bytes;
using test::Cat;
using test::Profile;
using test::Zeros;

// "A中" in GBK: one ASCII byte and one Chinese character.
const std::string kText = "A\xD6\xD0";

const Bytes kTextRecord = Cat({
    {0x01},                    // kind
    {0x28, 0x00, 0x00, 0x00},  // x = 40
    {0x0C, 0x00, 0x00, 0x00},  // y = 12
    {0x01},                    // doubleSize
    {0x02},                    // inverse
    {0x03, 'A', 0xD6, 0xD0},   // text, one length byte
    Zeros(50),
});

TEST(TextRecord, ReadsEveryFieldAndWritesTheSameBytes) {
  CChars text(Profile(3));
  ASSERT_EQ(test::ReadInto(text, kTextRecord, 10), 0u);
  EXPECT_EQ(text.kind, 1);
  EXPECT_EQ(text.x, 40);
  EXPECT_EQ(text.y, 12);
  EXPECT_EQ(text.doubleSize, 1);
  EXPECT_EQ(text.inverse, 2);
  EXPECT_EQ(text.text, kText);
  // The rectangle after loading: 3 bytes of double size from (90, 27) pixels.
  EXPECT_EQ(text.TextLength(), 3);
  EXPECT_EQ(text.CanvasRect(), (Rect{90, 27, 90 + 3 * 36, 27 + 72}));
  EXPECT_EQ(test::Written(text), kTextRecord);
}

TEST(TextRecord, LongTextUsesTheLongStringForm) {
  CChars text(Profile(3), Point{0, 0}, std::string(300, 'x'));
  const Bytes written = test::Written(text);
  EXPECT_EQ(Bytes(written.begin() + 11, written.begin() + 14), (Bytes{0xFF, 0x2C, 0x01}));

  CChars back(Profile(3));
  ASSERT_EQ(test::ReadInto(back, written), 0u);
  EXPECT_EQ(back.text, text.text);
  // The one-byte length saturates instead of wrapping to 44.
  EXPECT_EQ(back.TextLength(), 255);
}

TEST(TextRecord, TruncatedRecordIsAnArchiveError) {
  const Bytes cut(kTextRecord.begin(), kTextRecord.end() - 1);
  CChars text(Profile(3));
  EXPECT_THROW(test::ReadInto(text, cut), ArchiveError);
}

TEST(Text, PlacingConstructorDefaults) {
  // Protocol 5 moves the base defaults: address 16, station 0.
  const CChars text(Profile(5), Point{100, 40}, kText);
  EXPECT_EQ(text.kind, 1);
  EXPECT_EQ(text.x, 44);  // 100 x 4/9 + 0.5
  EXPECT_EQ(text.y, 18);
  EXPECT_EQ(text.address, 16);
  EXPECT_EQ(text.station, 0);
  EXPECT_EQ(text.decimalMode, 1);
  EXPECT_EQ(text.doubleSize, 0);
  EXPECT_EQ(text.inverse, 0);
  EXPECT_EQ(text.TextLength(), 3);
  // Drawn where the saved dots (44, 18) put it, not at the click.
  EXPECT_EQ(text.CanvasRect(), (Rect{99, 41, 99 + 3 * 18, 41 + 36}));
}

TEST(Text, TwentyFourBytesFillTheLcdWidth) {
  CChars text(Profile(3), Point{0, 0}, std::string(CChars::kMaxTextBytes, 'A'));
  EXPECT_EQ(text.CanvasRect().width(), kCanvasWidth);
  EXPECT_EQ(PixelsToDots(text.CanvasRect().width()), kLcdWidth);
  EXPECT_TRUE(text.IsInsideCanvas());
  text.doubleSize = 1;
  EXPECT_EQ(text.RectAt(0, 0), (Rect{0, 0, 2 * kCanvasWidth, 72}));
}

TEST(Text, CloneCopiesTheText) {
  CChars text(Profile(3));
  ASSERT_EQ(test::ReadInto(text, kTextRecord), 0u);
  const auto copy = text.Clone();
  EXPECT_EQ(copy->CanvasRect(), text.CanvasRect());
  EXPECT_EQ(test::Written(*copy), kTextRecord);
}

TEST(TextJson, RoundTripGivesTheSameRecord) {
  CChars text(Profile(3));
  ASSERT_EQ(test::ReadInto(text, kTextRecord), 0u);
  Json j;
  text.ToJson(j);
  EXPECT_EQ(j["text"], "A中");
  EXPECT_EQ(test::Written(test::ThroughJson(text, Profile(3))), kTextRecord);

  // Bytes that are not GBK survive too.
  text.text = "\x81";
  CChars back = test::ThroughJson(text, Profile(3));
  EXPECT_EQ(back.text, "\x81");
  EXPECT_EQ(back.TextLength(), 1);
}

}  // namespace
}  // namespace pv570
