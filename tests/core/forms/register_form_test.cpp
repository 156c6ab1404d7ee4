// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/forms/FormMessages.h"
#include "core/forms/RegisterForm.h"
#include "core/forms/form_support.h"

namespace pv570::test {
namespace {

// A new register of the protocol at the panel's top-left corner.
RegisterForm FormOn(const ProtocolProfile& profile) { return RegisterForm(CRegister(profile, {0, 0}), profile); }

// Digits and decimals pull each other: decimals above digits raise digits, digits below decimals
// lower decimals, and digits stop at 10. The width in cells is digits, plus one for a point when
// decimals > 0, plus one for a leading zero when decimals equal digits. For example, 6/6 gives 8
// cells, and 4/2 gives 5.
TEST(RegisterForm, DigitsAndDecimalsPullEachOtherAndSetTheWidth) {
  struct Case {
    int digits, decimals;    // start
    bool setDigits;          // else decimals
    int typed;
    int wantDigits, wantDecimals;
    int64_t wantXMax;        // 192 - cells x 8
  } cases[] = {
      {5, 0, false, 6, 6, 6, 192 - 8 * 8},   // a leading zero and the point
      {5, 3, true, 2, 2, 2, 192 - 4 * 8},
      {5, 2, true, 4, 4, 2, 192 - 5 * 8},
      {5, 0, true, 11, 10, 0, 192 - 10 * 8}, // at most 10
      {5, 0, false, 10, 10, 10, 192 - 12 * 8},
      {3, 1, false, 0, 3, 0, 192 - 3 * 8},
  };
  const ProtocolProfile profile = ProfileOf(3);
  for (const Case& c : cases) {
    CRegister r(profile, {0, 0});
    r.digits = uint8_t(c.digits);
    r.decimals = uint8_t(c.decimals);
    RegisterForm form(r, profile);
    if (c.setDigits) form.SetDigits(c.typed);
    else form.SetDecimals(c.typed);
    SCOPED_TRACE(std::to_string(c.digits) + "/" + std::to_string(c.decimals) + " typed " + std::to_string(c.typed));
    EXPECT_EQ(form.component().digits, c.wantDigits);
    EXPECT_EQ(form.component().decimals, c.wantDecimals);
    // The x maximum keeps the register inside 192 pixels at 8 per cell. For instance, 8 cells give
    // 192 - 64 = 128.
    EXPECT_EQ(form.x().maximum, c.wantXMax);
  }
}

// The flag in each expected range is true exactly for the 32-bit ranges. The signed 32-bit low end
// is -2147483647, one above the int32 minimum. Protocol 0 falls back to a 16-bit word.
TEST(RegisterForm, LimitRangeFollowsAreaSignAndCount) {
  struct Case {
    uint8_t protocol;
    int area;
    bool isSigned;
    int count;
    LimitRange want;
  } cases[] = {
      {3, 0, false, 1, {0, 65535, false}},               // "4x"
      {3, 0, true, 1, {-32768, 32767, false}},
      {3, 0, false, 2, {0, 4294967295, true}},           // two registers: 32-bit clamping
      {3, 0, true, 2, {-2147483647, 2147483647, true}},
      {1, 0, false, 1, {0, 255, false}},                 // "B": one byte
      {1, 0, true, 1, {-128, 127, false}},
      {1, 2, true, 1, {-2147483647, 2147483647, true}},  // "D": 32-bit
      {44, 1, false, 1, {0, 4294967295, true}},          // "Float"
      {7, 0, false, 1, {0, 65535, false}},               // "R"
      {15, 3, true, 1, {-32768, 32767, false}},          // "N11"
      {20, 5, false, 2, {0, 4294967295, true}},          // "C_double" reads two
      {31, 0, false, 1, {0, 65535, false}},              // parameters: 16-bit
      {32, 0, false, 1, {0, 65535, false}},
      {0, 0, false, 1, {0, 65535, false}},               // no protocol: a word
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("protocol " + std::to_string(c.protocol) + " area " + std::to_string(c.area));
    EXPECT_EQ(RegisterLimitRange(ProfileOf(c.protocol), c.area, c.isSigned, c.count), c.want);
  }
}

TEST(RegisterForm, HexBcdClearsAndDisablesTheSignAndNarrowsNothingBack) {
  const ProtocolProfile profile = ProfileOf(3);
  RegisterForm form = FormOn(profile);
  form.SetLimitsOn(true);
  form.SetSigned(true);
  // Turning the sign on clamps the default high of 65535 to the signed word's top, 32767.
  EXPECT_EQ(form.inputHigh().value, 32767);  // 65535 does not fit a signed word
  form.SetInputLow(-100);
  // Hex/BCD forces decimalMode 0 and clears and disables the sign. The low of -100 is clamped to 0
  // in the unsigned range, but the high stays 32767 and is not widened back to 65535. While
  // disabled, SetSigned is ignored; returning to decimal re-enables it and gives the low field a
  // signed base.
  form.SetMode(RegisterForm::kModeHexBcd);
  EXPECT_EQ(form.component().decimalMode, 0);
  EXPECT_EQ(form.component().signedFlag, 0);
  EXPECT_EQ(form.signedNumber(), (CheckField{false, false}));
  EXPECT_EQ(form.inputLow().value, 0);
  EXPECT_EQ(form.inputHigh().value, 32767);
  EXPECT_EQ(form.inputHigh().base, NumBase::Decimal);
  form.SetSigned(true);  // disabled
  EXPECT_EQ(form.component().signedFlag, 0);
  form.SetMode(RegisterForm::kModeDecimal);
  EXPECT_EQ(form.signedNumber(), (CheckField{false, true}));
  form.SetSigned(true);
  EXPECT_EQ(form.inputLow().base, NumBase::Signed);
}

TEST(RegisterForm, SignAndCountBringTheFourLimitsIntoTheNewRange) {
  const ProtocolProfile profile = ProfileOf(3);
  RegisterForm form = FormOn(profile);
  form.SetLimitsOn(true);
  form.SetDataMode(1);
  // Data mode 1 enables the engineering limits, and a count of 2 widens the range to unsigned
  // 32-bit. The component stores limits as int32, so 3000000000 is kept as 3000000000 - 4294967296
  // = -1294967296.
  form.SetRegCount(2);
  form.SetInputHigh(100000);
  form.SetEngHigh(3000000000);
  form.SetEngLow(70000);
  EXPECT_EQ(form.component().engHigh, int32_t(3000000000u - 4294967296u));
  // Back to one register, every limit above 65535 is clamped to it. Turning the sign on then
  // clamps them to 32767, while input low stays 0.
  form.SetRegCount(1);
  EXPECT_EQ(form.inputHigh().value, 65535);
  EXPECT_EQ(form.engHigh().value, 65535);
  EXPECT_EQ(form.engLow().value, 65535);
  form.SetSigned(true);
  EXPECT_EQ(form.component().inputHigh, 32767);
  EXPECT_EQ(form.component().engLow, 32767);
  EXPECT_EQ(form.component().inputLow, 0);
}

TEST(RegisterForm, WideInputLimitsOutsideThirtyTwoBitsKeepTheLastAcceptedValue) {
  const ProtocolProfile profile = ProfileOf(1);
  RegisterForm form = FormOn(profile);
  form.SetArea(2);  // "D", 32-bit
  form.SetLimitsOn(true);
  EXPECT_EQ(form.inputHigh().value, 255);  // the default of the one-byte area fits
  // On a 32-bit area an out-of-range entry is refused rather than clamped. 5000000000 leaves
  // 3000000000, and -2147483648 leaves -2147483647. A change of the range itself, such as turning
  // the sign on, does clamp the stored value.
  form.SetInputHigh(3000000000);
  EXPECT_EQ(form.inputHigh().value, 3000000000);
  form.SetInputHigh(5000000000);
  EXPECT_EQ(form.inputHigh().value, 3000000000);
  form.SetInputLow(-1);
  EXPECT_EQ(form.inputLow().value, 0);
  form.SetSigned(true);  // 3000000000 no longer fits: the top of the signed range
  EXPECT_EQ(form.inputHigh().value, 2147483647);
  form.SetInputLow(-2147483647);
  form.SetInputLow(-2147483648);  // one below the accepted range
  EXPECT_EQ(form.inputLow().value, -2147483647);
  // A word area clamps instead: its field never shows more than it holds.
  form.SetArea(0);
  form.SetSigned(false);
  // Protocol 1's area 0 is one byte, so 70000 is clamped to 255.
  form.SetInputHigh(70000);
  EXPECT_EQ(form.inputHigh().value, 255);
}

TEST(RegisterForm, LimitFieldsTakePartOnlyWithLimitsAndEngineeringData) {
  RegisterForm form = FormOn(ProfileOf(3));
  EXPECT_FALSE(form.inputHigh().enabled);
  EXPECT_FALSE(form.dataMode().enabled);
  // Limit fields start disabled, and writes to disabled fields do not reach the component: input
  // high stays at its default 65535 and data mode at 0. The engineering fields also need data mode
  // 1.
  form.SetInputHigh(5);
  form.SetDataMode(1);
  EXPECT_EQ(form.component().inputHigh, 65535);
  EXPECT_EQ(form.component().dataMode, 0);
  form.SetLimitsOn(true);
  EXPECT_TRUE(form.inputLow().enabled);
  EXPECT_TRUE(form.dataMode().enabled);
  EXPECT_FALSE(form.engHigh().enabled);
  EXPECT_EQ(form.dataMode().entries, (std::vector<std::string>{"原始数据", "工程数据"}));
  form.SetDataMode(1);
  EXPECT_TRUE(form.engLow().enabled);
  form.SetLimitsOn(false);
  EXPECT_FALSE(form.engLow().enabled);
  EXPECT_EQ(form.component().dataMode, 1);  // kept for when the limits come back
}

TEST(RegisterForm, ClearingSettableClearsAndDisablesPassword) {
  RegisterForm form = FormOn(ProfileOf(3));
  EXPECT_FALSE(form.password().enabled);
  // Password is disabled until settable is on, so the first SetPassword is ignored. Clearing
  // settable clears and disables the password again.
  form.SetPassword(true);
  EXPECT_EQ(form.component().passwordProtected, 0);
  form.SetSettable(true);
  form.SetPassword(true);
  EXPECT_EQ(form.password(), (CheckField{true, true}));
  form.SetSettable(false);
  EXPECT_EQ(form.password(), (CheckField{false, false}));
}

TEST(RegisterForm, AreaRulesOfTheProtocolFamilies) {
  struct Case {
    uint8_t protocol;
    int area;
    bool settableEnabled, countEnabled;
    int count;  // after asking for 2 on a free area first
  } cases[] = {
      {3, 1, false, true, 2},    // "3x" is read-only
      {16, 1, false, true, 2},
      {34, 1, false, true, 2},
      {3, 0, true, true, 2},     // "4x"
      {19, 0, true, true, 2},    // "3x" of the extended Modbus stays settable
      {25, 0, true, true, 2},
      {20, 1, true, true, 2},    // "SD"
      {20, 2, true, false, 1},   // "Z": one register
      {20, 5, true, false, 2},   // "C_double": two
      {23, 0, true, true, 2},    // "D"
      {29, 0, false, false, 1},  // "AIW"
      {29, 1, true, false, 1},   // "AQW"
      {30, 2, true, true, 2},    // "VW"
      {7, 0, true, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("protocol " + std::to_string(c.protocol) + " area " + std::to_string(c.area));
    const ProtocolProfile profile = ProfileOf(c.protocol);
    RegisterForm form = FormOn(profile);
    // Each case first picks an area that allows two registers (area 2 for protocols 29 and 30,
    // else 0), sets count 2, settable and password, and only then switches to the case's area.
    // Read-only areas must clear settable and password. Areas with a fixed count force 1 or 2 and
    // disable the count field, and otherwise the earlier 2 survives.
    form.SetArea(profile.code == 29 || profile.code == 30 ? 2 : 0);
    form.SetRegCount(2);
    form.SetSettable(true);
    form.SetPassword(true);
    form.SetArea(c.area);
    EXPECT_EQ(form.settable().enabled, c.settableEnabled);
    EXPECT_EQ(form.regCount().enabled, c.countEnabled);
    EXPECT_EQ(form.component().regCount, c.count);
    // A read-only area cannot stay settable, nor keep its password.
    EXPECT_EQ(form.component().settable, c.settableEnabled ? 1 : 0);
    EXPECT_EQ(form.component().passwordProtected, c.settableEnabled ? 1 : 0);
    // The limit range always matches the count the register reads.
    EXPECT_EQ(form.limitRange(), RegisterLimitRange(profile, c.area, false, c.count));
  }
}

TEST(RegisterForm, ForcedCountResetsTheLimitRange) {
  const ProtocolProfile profile = ProfileOf(20);
  RegisterForm form = FormOn(profile);
  // Protocol 20's area 3 forces one register. That shrinks the range to a word, so input high
  // 1000000 becomes 65535, and the count field is disabled, so asking for 2 again is ignored.
  form.SetLimitsOn(true);
  form.SetRegCount(2);
  form.SetInputHigh(1000000);
  form.SetArea(3);  // "T": one register of a word
  EXPECT_EQ(form.component().regCount, 1);
  EXPECT_EQ(form.inputHigh().value, 65535);
  form.SetRegCount(2);  // disabled
  EXPECT_EQ(form.component().regCount, 1);
}

TEST(RegisterForm, AddressFieldsFollowTheProfile) {
  struct Case {
    uint8_t protocol;
    NumField station, address;
    bool subShown, subEnabled, countShown, subTypeShown;
  } cases[] = {
      {1, {1, 1, 15, NumBase::Hex}, {0, 0, 65535, NumBase::Hex}, true, true, false, false},
      {3, {1, 1, 247}, {1, 1, 65535}, false, true, true, false},
      {7, {1, 1, 1}, {1024, 0, 9999, NumBase::Octal}, false, false, true, false},
      {21, {85, 85, 85}, {1, 1, 65535}, false, true, true, false},
      {31, {1, 1, 255}, {1, 1, 255}, false, false, false, true},
      {44, {1, 1, 255}, {0, 0, 255}, true, true, true, false},
      {32, {1, 1, 255}, {0, 0, 2564}, false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("protocol " + std::to_string(c.protocol));
    // The second argument to ProfileOf fixes protocol 21's station, giving the range 85 to 85. The
    // address fields differ by protocol in start value, range and base: hex for protocol 1, octal
    // for 7.
    const ProtocolProfile profile = ProfileOf(c.protocol, 85);
    RegisterForm form = FormOn(profile);
    EXPECT_EQ(form.station(), c.station);
    EXPECT_EQ(form.address(), c.address);
    EXPECT_EQ(form.subAddress().shown, c.subShown);
    EXPECT_EQ(form.subAddress().enabled, c.subEnabled);
    EXPECT_EQ(form.regCount().shown, c.countShown);
    EXPECT_EQ(form.subType().shown, c.subTypeShown);
    EXPECT_EQ(form.area().entries, profile.registerAreas);
  }
}

TEST(RegisterForm, TypedAddressValuesAreKeptInRange) {
  const ProtocolProfile profile = ProfileOf(3);
  RegisterForm form = FormOn(profile);
  // Under protocol 3, station 300 is clamped to 247 and address 0 to the minimum 1, while 40001
  // lies within 65535. Area 7 is past the two areas, so the last one, index 1, is chosen.
  form.SetStation(300);
  form.SetAddress(0);
  EXPECT_EQ(form.component().station, 247);
  EXPECT_EQ(form.component().address, 1);
  form.SetAddress(40001);
  EXPECT_EQ(form.component().address, 40001);
  form.SetArea(7);  // past the end: the last area
  EXPECT_EQ(form.component().areaIndex, 1);
}

TEST(RegisterForm, ParameterFollowsAreaAndAddressUnderProtocol31) {
  const ProtocolProfile profile = ProfileOf(31);
  RegisterForm form = FormOn(profile);
  // Under protocol 31 the area and sub-type select a parameter. subAddress and paramType come from
  // per-area tables. paramAddress is (area + 1) * 256 + address: area 1 with address 5 gives 517.
  form.SetAddress(5);
  form.SetArea(1);  // "KV"
  ASSERT_EQ(form.subType().entries.size(), 20u);
  EXPECT_EQ(form.subType().entries[1], "Unit");
  form.SetSubType(1);
  EXPECT_EQ(form.component().paramIndex, 1);
  EXPECT_EQ(form.component().subAddress, 76);
  EXPECT_EQ(form.component().paramType, 50);
  EXPECT_EQ(form.component().paramAddress, 2 * 256 + 5);
  // The address is clamped to 255, so paramAddress becomes 2 * 256 + 255 = 767. Area 5 keeps
  // parameter index 1 and gives 6 * 256 + 255 = 1791.
  form.SetAddress(0x1FF);  // beyond the protocol's 255
  EXPECT_EQ(form.component().address, 255);
  EXPECT_EQ(form.component().paramAddress, 2 * 256 + 255);
  form.SetArea(5);  // "DI": entry 1 is "AlarmInterlock"
  EXPECT_EQ(form.component().subAddress, 18);
  EXPECT_EQ(form.component().paramType, 194);
  EXPECT_EQ(form.component().paramAddress, 6 * 256 + 255);
  form.SetArea(0);
  // Index 25 does not fit DU's four entries, so it is clamped to 3, and the component and control
  // agree on 3.
  form.SetSubType(25);  // "Setting"
  form.SetArea(6);      // "DU" has four: its last one, "Mode"
  EXPECT_EQ(form.component().paramIndex, 3);
  EXPECT_EQ(form.component().subAddress, 48);
  EXPECT_EQ(form.subType().chosen, 3);
}

TEST(RegisterForm, DoubleSizeNarrowsThePositionAndPullsTheRegisterBack) {
  const ProtocolProfile profile = ProfileOf(3);
  CRegister r(profile, {0, 0});
  r.x = 150;
  r.y = 40;
  RegisterForm form(r, profile);
  // At normal size, x may reach 152, the 192-pixel width less five 8-pixel cells. Double size
  // halves the room to 112 and limits y to 32, pulling the register at (150, 40) back to (112,
  // 32). A later SetX(500) is clamped to 112 as well.
  EXPECT_EQ(form.x(), (NumField{150, 0, 152}));
  form.SetDoubleSize(true);
  EXPECT_EQ(form.x(), (NumField{112, 0, 112}));
  EXPECT_EQ(form.y(), (NumField{32, 0, 32}));
  form.SetX(500);
  EXPECT_EQ(form.component().x, 112);
}

// Protocol 19 lets a 3x register be settable; the page says the PLC will
// not take what is entered there.
TEST(RegisterForm, ASettableRegisterInAReadOnlyAreaIsNoted) {
  struct Case {
    uint8_t protocol;
    int area;
    bool settable;
    bool noted;
  } cases[] = {
      {19, 0, true, true},    // "3x"
      {19, 0, false, false},
      {19, 1, true, false},   // "4x"
      {25, 0, true, true},
      {3, 1, true, false},    // "3x" of protocol 3 is never settable
      {3, 0, true, false},    // "4x"
  };
  // The note appears only when protocols 19 and 25 make their "3x" area settable. Protocol 3 never
  // allows a settable "3x", so it never shows the note.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.protocol) + " area " + std::to_string(c.area));
    RegisterForm form = FormOn(ProfileOf(c.protocol));
    form.SetArea(c.area);
    form.SetSettable(c.settable);
    EXPECT_EQ(form.readOnlyNote().shown, c.noted);
    if (c.noted) {
      // The note's text is built from the area's name.
      EXPECT_EQ(form.readOnlyNote().text, msg::ReadOnlyAreaWritten("3x"));
    }
  }
}

}  // namespace
}  // namespace pv570::test
