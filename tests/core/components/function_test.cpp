// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/components/CFunction.h"
#include "record_support.h"

namespace pv570 {
namespace {

using test::Bytes;
using test::Cat;
using test::Profile;
using test::Zeros;

// Every field a distinct value, so a swapped or missing field shows.
const Bytes kVersion10Fields = {
    0x04,                    // kind
    0x10, 0x00, 0x00, 0x00,  // x = 16
    0x08, 0x00, 0x00, 0x00,  // y = 8
    0x00,                    // doubleSize
    0x01,                    // inverse
    0x03,                    // subAddress
    0x05,                    // face
    0x06,                    // station
    0x07,                    // areaIndex
    0x09, 0x08,              // address 0x0809
    0x01,                    // hand
    0x0A,                    // hidden
    0x0B,                    // password
    0x02,                    // action
    0x0C,                    // coilOp
    0x0D,                    // jumpTarget
    0x0F, 0x0E,              // screenNo 0x0E0F
    0xFE, 0xFF, 0xFF, 0xFF,  // value -2
    0x01,                    // valueFormat (HEX)
    0x11,                    // signedValue
};
// The five parameter bytes that follow the version-10 fields. paramWord is stored low byte first,
// so 0x14, 0x13 reads as 0x1314.
const Bytes kKeyParamFields = {
    0x12,        // paramIndex
    0x14, 0x13,  // paramWord 0x1314
    0x15,        // regParamType
    0x16,        // coilParamType
};

// The record is the version-10 fields, then the parameter bytes, then 98 trailing zero bytes. The
// read must report 0 before any field is checked.
TEST(FunctionRecord, ReadsEveryFieldAndWritesTheSameBytes) {
  const Bytes file = Cat({kVersion10Fields, kKeyParamFields, Zeros(98)});
  CFunction key(Profile(3));
  ASSERT_EQ(test::ReadInto(key, file), 0u);

  EXPECT_EQ(key.kind, 4);
  EXPECT_EQ(key.x, 16);
  EXPECT_EQ(key.y, 8);
  EXPECT_EQ(key.doubleSize, 0);
  EXPECT_EQ(key.inverse, 1);
  EXPECT_EQ(key.subAddress, 3);
  EXPECT_EQ(key.face, 5);
  EXPECT_EQ(key.station, 6);
  EXPECT_EQ(key.areaIndex, 7);
  EXPECT_EQ(key.address, 0x0809);
  EXPECT_EQ(key.hand, 1);
  EXPECT_EQ(key.hidden, 0x0A);
  EXPECT_EQ(key.password, 0x0B);
  // The action is read back through Action(), so the stored byte 0x02 comes out as
  // KeyAction::SetRegister.
  EXPECT_EQ(key.Action(), KeyAction::SetRegister);
  EXPECT_EQ(key.coilOp, 0x0C);
  EXPECT_EQ(key.jumpTarget, 0x0D);
  EXPECT_EQ(key.screenNo, 0x0E0F);
  EXPECT_EQ(key.value, -2);
  EXPECT_EQ(key.valueFormat, kValueHex);
  EXPECT_EQ(key.signedValue, 0x11);
  EXPECT_EQ(key.paramIndex, 0x12);
  EXPECT_EQ(key.paramWord, 0x1314);
  EXPECT_EQ(key.regParamType, 0x15);
  EXPECT_EQ(key.coilParamType, 0x16);
  // Not in the file: it follows the stored format.
  EXPECT_TRUE(key.HexValue());
  // The stored signedValue byte is 0x11, yet SignedValueFormat() is false. Both flags are taken
  // from valueFormat (0x01, hex) and not from that byte.
  EXPECT_FALSE(key.SignedValueFormat());
  // 16, 8 dots are 36, 18 pixels; the hand doubles the width.
  EXPECT_EQ(key.CanvasRect(), (Rect{36, 18, 108, 54}));

  // Writing must give back every byte, the 98 reserved zeros included.
  EXPECT_EQ(test::Written(key), file);
}

// Read as version 10, the record stops after signedValue, so the four parameter fields stay 0.
// Writing still emits them as five zero bytes, which makes the written record five bytes longer
// than the one read.
TEST(FunctionRecord, Version10HasNoParameterFieldsAndIsWrittenInFull) {
  CFunction key(Profile(3));
  ASSERT_EQ(test::ReadInto(key, Cat({kVersion10Fields, Zeros(98)}), 10), 0u);
  EXPECT_EQ(key.signedValue, 0x11);
  EXPECT_EQ(key.paramIndex, 0);
  EXPECT_EQ(key.paramWord, 0);
  EXPECT_EQ(key.regParamType, 0);
  EXPECT_EQ(key.coilParamType, 0);
  EXPECT_EQ(test::Written(key), Cat({kVersion10Fields, Zeros(5), Zeros(98)}));
}

// The point is in pixels: 90 and 27 divided by 2.25 pixels per dot give 40 and 12 dots. Only the
// action and station vary by protocol here. Protocol 1 jumps to a screen, the others set a coil,
// and protocol 5 uses station 0.
TEST(FunctionDefaults, NewKeyIsTheRightArrowKey) {
  struct Case {
    uint8_t protocol;
    KeyAction action;
    uint8_t station;
  };
  for (const Case& c : {Case{1, KeyAction::ScreenJump, 1}, Case{3, KeyAction::SetCoil, 1},
                        Case{5, KeyAction::SetCoil, 0}, Case{kParamProtocol, KeyAction::SetCoil, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.protocol));
    const CFunction key(Profile(c.protocol), Point{90, 27});
    EXPECT_EQ(key.kind, static_cast<uint8_t>(ComponentKind::FunctionKey));
    EXPECT_EQ(key.x, 40);
    EXPECT_EQ(key.y, 12);
    EXPECT_EQ(key.face, 2);
    EXPECT_EQ(key.Action(), c.action);
    EXPECT_EQ(key.station, c.station);
    EXPECT_EQ(key.coilOp, 0);
    EXPECT_EQ(key.jumpTarget, 0);
    EXPECT_EQ(key.screenNo, 0);
    EXPECT_EQ(key.value, 0);
    EXPECT_EQ(key.valueFormat, kValueUnsigned);
    EXPECT_EQ(key.hand + key.hidden + key.password, 0);
    EXPECT_EQ(key.paramWord, 0);  // unlike light and graphs, not preset for protocol 31
    EXPECT_EQ(key.regCount, 1);
  }
}

// A plain key is a 36-pixel square from (9, 9). hand doubles only the width to 72, doubleSize
// doubles both sides to 72 x 72, and both together give 144 x 72.
TEST(FunctionGeometry, HandDoublesTheWidthAndDoubleSizeBothSides) {
  struct Case {
    uint8_t doubleSize, hand;
    Rect rect;
  };
  for (const Case& c : {Case{0, 0, {9, 9, 45, 45}}, Case{0, 1, {9, 9, 81, 45}}, Case{1, 0, {9, 9, 81, 81}},
                        Case{1, 1, {9, 9, 153, 81}}}) {
    CFunction key(Profile(3));
    key.doubleSize = c.doubleSize;
    key.hand = c.hand;
    EXPECT_EQ(key.RectAt(9, 9), c.rect) << int(c.doubleSize) << int(c.hand);
  }
}

TEST(FunctionChoices, ValueFormatKeepsItsFlagsConsistent) {
  struct Case {
    uint8_t format, signedValue;
    bool hexValue, signedFormat;
  };
  CFunction key(Profile(3));
  // Each step starts from the previous format, so stale flags would show.
  for (const Case& c : {Case{kValueSigned, 1, false, true}, Case{kValueHex, 0, true, false},
                        Case{kValueSigned, 1, false, true}, Case{kValueUnsigned, 0, false, false}}) {
    // SetValueFormat also sets signedValue: 1 for signed, 0 for hex and unsigned. HexValue() is
    // true only for hex.
    key.SetValueFormat(c.format);
    EXPECT_EQ(key.valueFormat, c.format);
    EXPECT_EQ(key.signedValue, c.signedValue) << int(c.format);
    EXPECT_EQ(key.HexValue(), c.hexValue) << int(c.format);
    EXPECT_EQ(key.SignedValueFormat(), c.signedFormat) << int(c.format);
  }
}

TEST(FunctionCopy, CopiesTheStoredFields) {
  CFunction key(Profile(3));
  test::ReadInto(key, Cat({kVersion10Fields, kKeyParamFields, Zeros(98)}));

  // Clone returns the base type, so the copy is cast back to CFunction. Equal written bytes and
  // the hex flag show that the format came across too.
  auto copy = key.Clone();
  const auto& k = static_cast<const CFunction&>(*copy);
  EXPECT_EQ(test::Written(k), test::Written(key));
  EXPECT_TRUE(k.HexValue());
  EXPECT_EQ(k.CanvasRect(), key.CanvasRect());
}

TEST(FunctionJson, RoundTripsToTheSameRecord) {
  CFunction key(Profile(3));
  test::ReadInto(key, Cat({kVersion10Fields, kKeyParamFields, Zeros(98)}));
  // The key is read back under protocol 1, whose new keys jump to a screen instead of setting a
  // coil. Equal bytes therefore show that the fields come from the JSON and not from the profile's
  // defaults.
  const CFunction back = test::ThroughJson(key, Profile(1));
  EXPECT_EQ(test::Written(back), test::Written(key));
  EXPECT_EQ(back.CanvasRect(), key.CanvasRect());
  EXPECT_TRUE(back.HexValue());
}

}  // namespace
}  // namespace pv570
