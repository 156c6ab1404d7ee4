// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/components/CBar.h"
#include "core/components/CTide.h"
#include "core/forms/BarTrendForm.h"
#include "core/forms/ParamRule.h"
#include "core/forms/form_support.h"

namespace pv570::test {
namespace {

TEST(BarTrendForm, TitleAndControlsOfEachGraph) {
  const ProtocolProfile profile = ProfileOf(5, 85);
  const BarTrendForm bar(CBar(profile), profile);
  const BarTrendForm trend(CTide(profile), profile);
  // The bar shows the Direction choice but not Points or Interval, and the trend is the other way
  // round; Num compares value, minimum and maximum, so Width(16, 16, 192) means a value of 16 in
  // the range 16 to 192.
  EXPECT_STREQ(bar.Title(), "棒状图属性");
  EXPECT_STREQ(trend.Title(), "趋势图属性");
  EXPECT_TRUE(bar.Direction().shown);
  EXPECT_EQ(bar.Direction().entries, (std::vector<std::string>{"向上", "向下", "向左", "向右"}));
  EXPECT_FALSE(bar.Points().shown);
  EXPECT_FALSE(bar.Interval().shown);
  EXPECT_FALSE(trend.Direction().shown);
  EXPECT_EQ(trend.Points(), Num(20, 2, 94));
  EXPECT_EQ(trend.Interval(), Num(5, 1, 60000));
  EXPECT_EQ(bar.Width(), Num(16, 16, 192));
  EXPECT_EQ(bar.Height(), Num(48, 16, 64));
}

TEST(BarTrendForm, TurningABarToTheOtherAxisSwapsItsSides) {
  const ProtocolProfile profile = ProfileOf(5, 85);
  BarTrendForm form(CBar(profile), profile);
  // The entries run up, down, left, right, so indices 0 and 1 are upright and 2 and 3 lie flat.
  form.SetDirection(1);  // down: same axis
  EXPECT_EQ(form.Width().value, 16);
  EXPECT_EQ(form.Height().value, 48);
  // Going from upright to flat swaps the sides, 16 by 48 becoming 48 by 16, and X may then reach
  // 192 - 48 = 144.
  form.SetDirection(3);  // right
  EXPECT_EQ(form.Width().value, 48);
  EXPECT_EQ(form.Height().value, 16);
  EXPECT_EQ(form.X().maximum, 144);
  // Left after right stays on the same axis, so nothing is swapped again.
  form.SetDirection(2);
  EXPECT_EQ(form.Width().value, 48);

  // A long horizontal bar turned upright is cut to what fits below it.
  CBar wide(profile);
  wide.direction = 3;
  wide.width = 100;
  wide.height = 16;
  wide.y = 30;
  BarTrendForm turned(wide, profile);
  // Turned upright, the 100-wide bar would be 100 high, but at y = 30 only 64 - 30 = 34 rows
  // remain, so its height is cut to 34 and y is kept.
  turned.SetDirection(0);
  EXPECT_EQ(turned.component().width, 16);
  EXPECT_EQ(turned.component().height, 34);
  EXPECT_EQ(turned.component().y, 30);
}

TEST(BarTrendForm, TrendPointsFollowTheWidth) {
  const ProtocolProfile profile = ProfileOf(5, 85);
  CTide trend(profile);
  trend.points = 90;
  // At the default width, 90 points is within the maximum of 94 and is kept.
  BarTrendForm form(trend, profile);
  EXPECT_EQ(form.Points().maximum, 94);
  // At width 40 the points may reach only 38, two fewer than the width, and the stored 90 is
  // brought down to 38 with it.
  form.SetWidth(40);
  EXPECT_EQ(form.Points(), Num(38, 2, 38));
  EXPECT_EQ(static_cast<const CTide&>(form.component()).points, 38);
  // With width 40, x can go no further than 192 - 40 = 152, and the width is then capped at 192 -
  // 152 = 40.
  form.SetX(160);
  EXPECT_EQ(form.component().x, 152);
  EXPECT_EQ(form.Width().maximum, 40);
  // Interval values above 60000 are clamped to 60000 rather than refused.
  form.SetInterval(70000);
  EXPECT_EQ(static_cast<const CTide&>(form.component()).interval, 60000);
}

TEST(BarTrendForm, HexBcdClearsAndDisablesSigned) {
  const ProtocolProfile profile = ProfileOf(5, 85);
  CBar bar(profile);
  bar.signedFlag = 1;
  bar.fullScale = 1000;
  bar.zeroScale = -1000;
  BarTrendForm form(bar, profile);
  EXPECT_TRUE(form.Signed().checked);
  EXPECT_EQ(form.ZeroScale().value, -1000);
  // Mode 0 unchecks and disables Signed and clears the flag. The zero scale of -1000 cannot stay
  // without a sign, so it falls to 0.
  form.SetMode(0);
  EXPECT_EQ(form.Signed(), CheckState(false, false));
  EXPECT_EQ(form.component().signedFlag, 0);
  EXPECT_EQ(form.component().zeroScale, 0);  // no negative numbers unsigned
  // While the box is disabled, checking it does not change the flag.
  form.SetSigned(true);
  EXPECT_EQ(form.component().signedFlag, 0);
  form.SetMode(1);
  EXPECT_TRUE(form.Signed().enabled);
}

TEST(BarTrendForm, ScaleRangeAsFilled) {
  struct Case {
    uint8_t protocol;
    bool bar;
    int area;
    uint8_t regCount;
    bool isSigned;
    int64_t minimum, maximum;
  } cases[] = {
      {5, true, 0, 1, false, 0, 65535},  // "DM" 2 bytes
      {5, true, 0, 1, true, -32768, 32767},
      {5, true, 0, 2, false, 0, 4294967295},
      {5, false, 0, 2, true, -2147483648, 2147483647},  // (2 x 2) & 15 bytes
      {2, false, 1, 2, false, 0, 4294967295},           // 8 bytes: the field holds 32 bits
      {1, true, 0, 1, false, 0, 255},                   // "B" 1 byte
      {20, true, 5, 1, false, 200, 255},                // "C_double", type code 210
      {2, true, 1, 1, false, 0, 4294967295},            // "VD" 4 bytes
      {31, true, 0, 1, false, 0, 65535},                // "RC" "Itime", a word
  };
  // Each case fills the same fields through CBarTide, so a bar and a trend are checked by one
  // path. The zero scale shares the full scale's maximum, and the base becomes Signed only with
  // the flag.
  for (const Case& c : cases) {
    const ProtocolProfile profile = ProfileOf(c.protocol, 85);
    std::unique_ptr<CBarTide> graph;
    if (c.bar) graph = std::make_unique<CBar>(profile);
    else graph = std::make_unique<CTide>(profile);
    graph->areaIndex = uint8_t(c.area);
    graph->regCount = c.regCount;
    graph->signedFlag = c.isSigned;
    const BarTrendForm form(*graph, profile);
    EXPECT_EQ(form.FullScale().minimum, c.minimum) << int(c.protocol) << " area " << c.area;
    EXPECT_EQ(form.FullScale().maximum, c.maximum) << int(c.protocol) << " area " << c.area;
    EXPECT_EQ(form.ZeroScale().maximum, c.maximum);
    EXPECT_EQ(form.FullScale().base, c.isSigned ? NumBase::Signed : NumBase::Decimal);
  }
}

TEST(BarTrendForm, ScaleRangeAfterAChangeAndRefusedValues) {
  const ProtocolProfile profile = ProfileOf(5, 85);
  BarTrendForm form(CBar(profile), profile);
  // By default one unsigned register is filled to its top, 65535.
  EXPECT_EQ(form.FullScale().value, 65535);
  form.SetSigned(true);  // one register: the range of its bits
  EXPECT_EQ(form.FullScale(), Num(32767, -32768, 32767, NumBase::Signed));
  EXPECT_EQ(form.component().fullScale, 32767);
  // With two registers the signed minimum is -2147483647, one above the 32-bit end, so -2147483648
  // is refused below.
  form.SetRegCount(2);  // more: the whole 32 bits, signed one short of the end
  EXPECT_EQ(form.FullScale().minimum, -2147483647);
  EXPECT_EQ(form.FullScale().maximum, 2147483647);
  form.SetZeroScale(-2147483648);
  EXPECT_EQ(form.component().zeroScale, 0);  // refused: the last accepted value stays
  form.SetZeroScale(-5);
  EXPECT_EQ(form.component().zeroScale, -5);
  // Dropping the sign clears the zero scale of -5 to 0 and opens the top to 4294967295.
  form.SetSigned(false);
  EXPECT_EQ(form.component().zeroScale, 0);
  EXPECT_EQ(form.FullScale().maximum, 4294967295);
  // 4294967295 is stored as -1 in the component's field; 4294967296 is past the maximum, so the
  // last value, -1, stays.
  form.SetFullScale(4294967295);
  EXPECT_EQ(form.component().fullScale, -1);
  form.SetFullScale(4294967296);
  EXPECT_EQ(form.component().fullScale, -1);
  // Back at one register, the stored value, read as 4294967295, is above 65535 and is brought down
  // to 65535.
  form.SetRegCount(1);
  EXPECT_EQ(form.component().fullScale, 65535);
}

TEST(BarTrendForm, CounterAreasOfProtocolsTwentyAndTwentyThree) {
  const ProtocolProfile profile = ProfileOf(20, 85);  // "D", "SD", "Z", "T", "C", "C_double"
  BarTrendForm form(CBar(profile), profile);
  // Area 0 lets the register count be chosen, so 2 is taken.
  EXPECT_TRUE(form.RegCount().enabled);
  form.SetRegCount(2);
  EXPECT_EQ(form.component().regCount, 2);
  // Areas 2 and 5 fix the count, to 1 and 2, and disable the field, so SetRegCount has no effect
  // there.
  form.SetArea(2);  // "Z"
  EXPECT_EQ(form.component().regCount, 1);
  EXPECT_FALSE(form.RegCount().enabled);
  form.SetRegCount(2);
  EXPECT_EQ(form.component().regCount, 1);
  // Area 5 also narrows both scales to 200 to 255, and the stored full and zero scales are moved
  // to its two ends.
  form.SetArea(5);  // "C_double"
  EXPECT_EQ(form.component().regCount, 2);
  EXPECT_FALSE(form.RegCount().enabled);
  EXPECT_EQ(form.FullScale().minimum, 200);
  EXPECT_EQ(form.FullScale().maximum, 255);
  EXPECT_EQ(form.component().fullScale, 255);
  EXPECT_EQ(form.component().zeroScale, 200);
  form.SetArea(1);  // "SD"
  EXPECT_TRUE(form.RegCount().enabled);

  // A loaded "C_double" graph reads two registers.
  CTide trend(profile);
  trend.areaIndex = 5;
  // The count for area 5 is set when the form is built, not only when the area is changed.
  EXPECT_EQ(BarTrendForm(trend, profile).component().regCount, 2);
}

TEST(BarTrendForm, AreaSixXDisablesTheScales) {
  const ProtocolProfile profile = ProfileOf(19, 85);  // "3x", "4x", "5x", "6x"
  BarTrendForm form(CBar(profile), profile);
  EXPECT_TRUE(form.FullScale().enabled);
  // Area 3 disables both scale fields, and a value set while they are disabled is not stored.
  form.SetArea(3);
  EXPECT_FALSE(form.FullScale().enabled);
  EXPECT_FALSE(form.ZeroScale().enabled);
  form.SetFullScale(7);
  EXPECT_NE(form.component().fullScale, 7);
}

TEST(BarTrendForm, AddressSubAddressAndCountPerProtocol) {
  struct Case {
    uint8_t protocol;
    int64_t addressMin, addressMax;
    NumBase base;
    bool subShown, countShown;
  } cases[] = {
      {5, 0, 9999, NumBase::Decimal, false, true},
      {3, 1, 65535, NumBase::Decimal, false, true},
      {7, 0, 9999, NumBase::Octal, false, true},
      {1, 0, 65535, NumBase::Decimal, true, false},  // hexadecimal coils, decimal registers
      {44, 0, 255, NumBase::Decimal, true, true},
      {29, 0, 4094, NumBase::Decimal, false, true},
      {31, 1, 255, NumBase::Decimal, false, false},
  };
  // Only protocol 31 shows the SubType choice, and the sub-address is decimal for every protocol
  // listed.
  for (const Case& c : cases) {
    const ProtocolProfile profile = ProfileOf(c.protocol, 85);
    const BarTrendForm form(CBar(profile), profile);
    EXPECT_EQ(form.Address().minimum, c.addressMin) << int(c.protocol);
    EXPECT_EQ(form.Address().maximum, c.addressMax) << int(c.protocol);
    EXPECT_EQ(form.Address().base, c.base) << int(c.protocol);
    EXPECT_EQ(form.SubAddress().shown, c.subShown) << int(c.protocol);
    EXPECT_EQ(form.SubAddress().base, NumBase::Decimal);
    EXPECT_EQ(form.RegCount().shown, c.countShown) << int(c.protocol);
    EXPECT_EQ(form.SubType().shown, c.protocol == 31);
  }
}

TEST(BarTrendForm, ProtocolThirtyOneParameters) {
  const ProtocolProfile profile = ProfileOf(31, 85);
  BarTrendForm form(CTide(profile), profile);
  struct Step {
    int area, subType, address;  // -1: keep
    uint8_t subAddress, paramType;
    uint16_t paramWord;
  } steps[] = {
      {-1, -1, -1, 5, 50, 0x0101},    // "RC" "Itime"
      {-1, 23, -1, 68, 100, 0x0101},  // "Deviation_Max"
      {-1, 24, -1, 69, 100, 0x0101},  // "Value"
      {-1, 26, 9, 98, 50, 0x0109},    // "MinMaxResetInterval"
      {1, 0, -1, 69, 100, 0x0209},    // "KV" "Value"
      {6, 0, -1, 31, 50, 0x0709},     // "DU" "OP1"
  };
  // Each step sets the area, then the sub-type, then the address, and checks the three parameter
  // fields that follow from them.
  for (const Step& s : steps) {
    if (s.area >= 0) form.SetArea(s.area);
    if (s.subType >= 0) form.SetSubType(s.subType);
    if (s.address >= 0) form.SetAddress(s.address);
    EXPECT_EQ(form.component().subAddress, s.subAddress) << s.area << " " << s.subType;
    EXPECT_EQ(form.component().paramType, s.paramType) << s.area << " " << s.subType;
    // In these steps the high byte of paramWord is the area plus one, and the low byte is the
    // address: 1 at the start, then 9.
    EXPECT_EQ(form.component().paramWord, s.paramWord) << s.area << " " << s.subType;
  }
  // After area 6 the sub-type list is that area's four entries.
  EXPECT_EQ(form.SubType().entries, (std::vector<std::string>{"OP1", "OP2", "Op3", "Mode"}));
}

}  // namespace
}  // namespace pv570::test
