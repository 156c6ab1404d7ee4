// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/forms/LightForm.h"
#include "core/forms/ParamRule.h"
#include "core/forms/form_support.h"

namespace pv570::test {
namespace {

// Builds a light with only the area index set; every other field keeps the CLight constructor's
// value for the profile.
CLight LightOf(const ProtocolProfile& profile, int areaIndex = 0) {
  CLight light(profile);
  light.areaIndex = uint8_t(areaIndex);
  return light;
}

// The address limits and base come from the protocol and area, as for function keys. Protocol 20
// mixes bases by area ("X" and "Y" octal, "M" decimal). Protocols 3, 16, 25 and 34 count from 1.
TEST(LightForm, AddressRangeAndBaseFollowTheProtocolAndArea) {
  struct Case {
    uint8_t protocol;
    int area;
    int64_t minimum, maximum;
    NumBase base;
  } cases[] = {
      {5, 0, 0, 9999, NumBase::Decimal},     // a plain protocol
      {1, 1, 0, 65535, NumBase::Hex},        // hexadecimal addresses
      {42, 0, 0, 8191, NumBase::Hex},
      {3, 1, 1, 65535, NumBase::Decimal},    // counted from 1
      {16, 0, 1, 65535, NumBase::Decimal},
      {34, 0, 1, 65535, NumBase::Decimal},
      {25, 2, 1, 65535, NumBase::Decimal},
      {7, 0, 0, 9999, NumBase::Octal},
      {20, 3, 0, 9999, NumBase::Octal},      // "X"
      {20, 2, 0, 9999, NumBase::Octal},      // "Y"
      {20, 0, 0, 9999, NumBase::Decimal},    // "M"
      {31, 0, 1, 255, NumBase::Decimal},     // the word address bound
      {32, 0, 0, 127, NumBase::Decimal},
      {29, 2, 0, 31, NumBase::Decimal},
  };
  for (const Case& c : cases) {
    const ProtocolProfile profile = ProfileOf(c.protocol, 85);
    const LightForm form(LightOf(profile, c.area), profile);
    const NumField address = form.Address();
    EXPECT_EQ(address.minimum, c.minimum) << int(c.protocol) << " area " << c.area;
    EXPECT_EQ(address.maximum, c.maximum) << int(c.protocol) << " area " << c.area;
    EXPECT_EQ(address.base, c.base) << int(c.protocol) << " area " << c.area;
  }
}

// Under protocol 20 the stored address 8 does not change when the base shown changes. The octal
// base comes from the form per area, since profile.octalAddress stays false.
TEST(LightForm, ProtocolTwentyShowsOctalWithoutChangingTheProfile) {
  const ProtocolProfile profile = ProfileOf(20, 85);
  LightForm form(LightOf(profile), profile);
  form.SetArea(3);  // "X"
  form.SetAddress(8);
  EXPECT_EQ(form.Address().base, NumBase::Octal);
  EXPECT_EQ(form.component().address, 8);
  form.SetArea(0);
  EXPECT_EQ(form.Address().base, NumBase::Decimal);
  EXPECT_FALSE(profile.octalAddress);
}

// The offset maximum is the area's bit count minus one: 15 for 2 bytes, 31 for 4 bytes, 7 for 1
// byte. Moving to a wider area keeps offset 12. Moving to the byte area clamps it to 7, and
// SetOffset(40) is clamped to 7 as well.
TEST(LightForm, OffsetCoversTheBitsOfTheAreaAndFollowsAnAreaChange) {
  const ProtocolProfile profile = ProfileOf(1, 85);  // "B" 1 byte, "W" 2 bytes, "D" 4 bytes
  CLight light = LightOf(profile, 1);
  light.bitOffset = 12;
  LightForm form(light, profile);
  EXPECT_EQ(form.Offset(), Num(12, 0, 15, NumBase::Hex));
  form.SetArea(2);
  EXPECT_EQ(form.Offset().maximum, 31);
  EXPECT_EQ(form.component().bitOffset, 12);
  form.SetArea(0);
  EXPECT_EQ(form.Offset().maximum, 7);
  EXPECT_EQ(form.component().bitOffset, 7);
  form.SetOffset(40);
  EXPECT_EQ(form.component().bitOffset, 7);

  // Only protocol 1 shows the offset.
  const ProtocolProfile modbus = ProfileOf(3, 85);
  EXPECT_FALSE(LightForm(LightOf(modbus), modbus).Offset().shown);
}

// Whether or not the sub address shows, it is always hex with the profile's bitIndexMax as its
// maximum. Only the shown flag varies by protocol and area.
TEST(LightForm, SubAddressShownPerProtocolAndArea) {
  struct Case {
    uint8_t protocol;
    int area;
    bool shown;
  } cases[] = {
      {5, 0, true},   // shown by default
      {3, 1, false},  // hidden by the protocol
      {19, 0, false}, {19, 1, false}, {19, 2, true}, {19, 3, true},  // "0x" "1x" "3x" "4x"
      {21, 0, false}, {21, 1, true},
      {25, 3, true},
      {31, 0, false},
  };
  for (const Case& c : cases) {
    const ProtocolProfile profile = ProfileOf(c.protocol, 85);
    const NumField sub = LightForm(LightOf(profile, c.area), profile).SubAddress();
    EXPECT_EQ(sub.shown, c.shown) << int(c.protocol) << " area " << c.area;
    EXPECT_EQ(sub.base, NumBase::Hex);
    EXPECT_EQ(sub.maximum, profile.bitIndexMax);
  }
}

// At x = 170 and y = 40 the light sits within the 176 and 48 limits. Double size drops those
// limits to 160 and 32, pulls x and y onto them, and makes the canvas 72 wide. SetX(300) is
// clamped to 160 afterward.
TEST(LightForm, DoubleSizeGrowsAboutTheCornerAndStaysOnThePanel) {
  const ProtocolProfile profile = ProfileOf(5, 85);
  CLight light = LightOf(profile);
  light.x = 170;
  light.y = 40;
  LightForm form(light, profile);
  EXPECT_EQ(form.X().maximum, 176);
  EXPECT_EQ(form.Y().maximum, 48);
  form.SetDoubleSize(true);
  EXPECT_TRUE(form.DoubleSize().checked);
  EXPECT_EQ(form.X(), Num(160, 0, 160));
  EXPECT_EQ(form.Y(), Num(32, 0, 32));
  EXPECT_EQ(form.component().CanvasRect().width(), 72);
  form.SetX(300);
  EXPECT_EQ(form.component().x, 160);
}

// Protocol 1 allows stations 1 to 15, so SetStation(20) stores 15. The shape index goes into face
// and the logic index into inverse. The area list is profile.thirdAreas, and no sub type shows
// outside protocol 31.
TEST(LightForm, ShapeLogicAndStation) {
  const ProtocolProfile profile = ProfileOf(1, 85);  // stations 1..15, hexadecimal
  LightForm form(LightOf(profile), profile);
  EXPECT_EQ(form.Shape().entries, (std::vector<std::string>{"圆形", "方形"}));
  EXPECT_EQ(form.Logic().entries, (std::vector<std::string>{"正逻辑", "负逻辑"}));
  form.SetShape(1);
  form.SetLogic(1);
  form.SetStation(20);
  EXPECT_EQ(form.component().face, 1);
  EXPECT_EQ(form.component().inverse, 1);
  EXPECT_EQ(form.component().station, 15);
  EXPECT_EQ(form.Station().base, NumBase::Hex);
  EXPECT_EQ(form.Area().entries, profile.thirdAreas);
  EXPECT_FALSE(form.SubType().shown);
}

// Under protocol 31 the sub type chooses the sub address and parameter type, and it fills a
// parameter word. That word's low byte is the address (0xC8 after SetAddress(200)) and its high
// byte follows the area. The address survives later area changes. Sub type 12 gives the fixed sub
// address 99. The list has 13 entries at first and six after the area moves to 5.
TEST(LightForm, ProtocolThirtyOneTakesTheParameterOfTheSubType) {
  const ProtocolProfile profile = ProfileOf(31, 85);
  LightForm form(CLight(profile), profile);
  EXPECT_EQ(form.SubType().entries.size(), 13u);
  // Each step changes one control (-1: none) and shows what the light holds.
  struct Step {
    int area, subType, address;
    uint8_t subAddress, paramType;
    uint16_t paramWord;
  } steps[] = {
      {-1, -1, -1, 1, 16, 0x0101},  // as filled: "RC" "Inv1"
      {-1, 11, -1, 56, 16, 0x0101}, // "Status"
      {-1, 12, -1, 99, 16, 0x0101}, // "MinMaxReset": the fixed pair, unknown to the lookup
      {-1, 0, 200, 1, 16, 0x01C8},
      {1, -1, -1, 22, 16, 0x03C8},  // "AI" "AlarmAck"
      {3, -1, -1, 99, 16, 0x05C8},  // "AU" "MinMaxReset"
      {5, 5, -1, 71, 16, 0x07C8},   // "DU" "ForceOutput"
  };
  for (const Step& s : steps) {
    if (s.area >= 0) form.SetArea(s.area);
    if (s.subType >= 0) form.SetSubType(s.subType);
    if (s.address >= 0) form.SetAddress(s.address);
    EXPECT_EQ(form.component().subAddress, s.subAddress) << s.area << " " << s.subType;
    EXPECT_EQ(form.component().paramType, s.paramType) << s.area << " " << s.subType;
    EXPECT_EQ(form.component().paramWord, s.paramWord) << s.area << " " << s.subType;
  }
  EXPECT_EQ(form.SubType().entries,
            (std::vector<std::string>{"Inv1", "Inv2", "Inv3", "Inv4", "Value", "ForceOutput"}));
  // A bit parameter has no bytes to take an offset in.
  EXPECT_EQ(form.Offset().maximum, 0);

  // An address below the field's range is taken as the field shows it, so
  // the address word never holds address 0.
  CLight stale(profile);
  stale.address = 0;
  EXPECT_EQ(LightForm(stale, profile).component().paramWord, 0x0101);
}

}  // namespace
}  // namespace pv570::test
