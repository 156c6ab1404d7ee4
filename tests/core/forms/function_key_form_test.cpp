// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/forms/FunctionKeyForm.h"
#include "core/forms/ParamRule.h"
#include "core/forms/form_support.h"

namespace pv570::test {
namespace {

// Builds a key for the profile with only the action and area index set, so every other field keeps
// the value the CFunction constructor gives it for that profile; the enum is stored as a byte.
CFunction KeyOf(const ProtocolProfile& profile, KeyAction action, int areaIndex = 0) {
  CFunction key(profile);
  key.action = uint8_t(action);
  key.areaIndex = uint8_t(areaIndex);
  return key;
}

// Under protocol 1, action 0 is disabled. The form therefore opens a set-coil key on action 1 and
// rewrites its coil operation and jump target. Later calls to SetAction(0) and SetJumpTarget(2)
// are refused. Protocol 5 at the end is the contrast: there the same key keeps action 0.
TEST(FunctionKeyForm, ProtocolOneCannotSetCoils) {
  const ProtocolProfile profile = ProfileOf(1, 85);
  CFunction key = KeyOf(profile, KeyAction::SetCoil);
  key.coilOp = 2;
  key.jumpTarget = 2;
  FunctionKeyForm form(key, profile);
  EXPECT_EQ(form.Action().chosen, 1);
  EXPECT_TRUE(form.JumpPageShown());
  // The key's coil operation 2 is replaced by 4 when the form moves the key off the disabled
  // action.
  EXPECT_EQ(form.component().coilOp, 4);
  EXPECT_EQ(form.JumpTarget().chosen, 0);
  // Indices 1 and 2 stay enabled, so only the first action is barred here.
  EXPECT_FALSE(form.ActionEnabled(0));
  EXPECT_TRUE(form.ActionEnabled(1));
  EXPECT_TRUE(form.ActionEnabled(2));
  EXPECT_FALSE(form.JumpTargetEnabled(2));
  form.SetAction(0);
  form.SetJumpTarget(2);
  // Both setters above were refused, so the component still holds action 1 and jump target 0.
  EXPECT_EQ(form.component().action, 1);
  EXPECT_EQ(form.component().jumpTarget, 0);
  form.SetAction(2);
  EXPECT_FALSE(form.CoilOp().shown);
  EXPECT_TRUE(form.Value().shown);

  const ProtocolProfile plain = ProfileOf(5, 85);
  // The same set-coil key under protocol 5 opens on choice 0 with the coil operation shown,
  // because nothing is disabled there.
  const FunctionKeyForm other(KeyOf(plain, KeyAction::SetCoil), plain);
  EXPECT_TRUE(other.ActionEnabled(0));
  EXPECT_EQ(other.Action().chosen, 0);
  EXPECT_TRUE(other.CoilOp().shown);
}

// Hiding the key clears and disables the hand, inverse and double-size boxes. It also shrinks the
// canvas rect to 36 by 36, which raises the X limit from 128 to 176. While the key is hidden,
// SetHand(true) is ignored. Unhiding re-enables the hand box but does not restore its old tick.
TEST(FunctionKeyForm, HiddenKeyDropsHandInverseAndDoubleSizeAndShrinks) {
  const ProtocolProfile profile = ProfileOf(5, 85);
  CFunction key = KeyOf(profile, KeyAction::SetCoil);
  key.x = 100;
  key.y = 20;
  key.hand = 1;
  key.doubleSize = 1;
  key.inverse = 1;
  FunctionKeyForm form(key, profile);
  EXPECT_EQ(form.X().maximum, 128);  // 64 dots wide
  EXPECT_EQ(form.Y().maximum, 32);
  form.SetHidden(true);
  for (const CheckField& box : {form.Hand(), form.Inverse(), form.DoubleSize()}) {
    EXPECT_FALSE(box.checked);
    EXPECT_FALSE(box.enabled);
  }
  // The canvas size comes from the component's own CanvasRect, so the form has to write the
  // cleared boxes back into the key before the size is checked.
  EXPECT_EQ(form.component().CanvasRect().width(), 36);
  EXPECT_EQ(form.component().CanvasRect().height(), 36);
  EXPECT_EQ(form.X().maximum, 176);
  // The component's hand stays 0 even though the setter was called, because the box is disabled.
  form.SetHand(true);
  EXPECT_EQ(form.component().hand, 0);
  form.SetHidden(false);
  EXPECT_TRUE(form.Hand().enabled);
  EXPECT_FALSE(form.Hand().checked);
}

// The key starts at x = 170. Turning on hand lowers the X maximum to 160 and pulls x down onto it.
// Adding double size lowers it again, so x ends at 128.
TEST(FunctionKeyForm, HandDoublesTheWidthAndKeepsTheKeyOnThePanel) {
  const ProtocolProfile profile = ProfileOf(5, 85);
  CFunction key = KeyOf(profile, KeyAction::SetCoil);
  key.x = 170;
  FunctionKeyForm form(key, profile);
  form.SetHand(true);
  EXPECT_EQ(form.X(), Num(160, 0, 160));
  form.SetDoubleSize(true);
  EXPECT_EQ(form.component().x, 128);
}

// A screen-jump key shows only the jump page. Every coil-side field (station, address, sub
// address, coil operation, value) reports hidden. The screen number runs from 1 to 65535.
TEST(FunctionKeyForm, ScreenJumpShowsNoCoilFields) {
  const ProtocolProfile profile = ProfileOf(5, 85);
  FunctionKeyForm form(KeyOf(profile, KeyAction::ScreenJump), profile);
  EXPECT_TRUE(form.JumpPageShown());
  EXPECT_FALSE(form.CoilPageShown());
  EXPECT_FALSE(form.Station().shown);
  EXPECT_FALSE(form.Address().shown);
  EXPECT_FALSE(form.SubAddress().shown);
  EXPECT_FALSE(form.CoilOp().shown);
  EXPECT_FALSE(form.Value().shown);
  EXPECT_EQ(form.ScreenNo(), Num(1, 1, 65535));
  form.SetScreenNo(300);
  EXPECT_EQ(form.component().screenNo, 300);
  // Jump target 1 disables the screen number, so the later SetScreenNo(5) is ignored and 300
  // stays.
  form.SetJumpTarget(1);
  EXPECT_FALSE(form.ScreenNo().enabled);
  form.SetScreenNo(5);
  EXPECT_EQ(form.component().screenNo, 300);
  // Protocol 5 does not list jump target 2 at all.
  EXPECT_FALSE(form.JumpTargetShown(2));
}

// The value field's limits and base come from the byte width of the chosen register area and from
// the format index: 0 is unsigned decimal, 1 is hex, 2 is signed. For example, a 2-byte area in
// signed format gives -32768..32767, and a 4-byte area unsigned gives 0..4294967295. Protocol 31
// gives 2-byte limits in every area.
TEST(FunctionKeyForm, ValueRangeFollowsTheAreaAndTheFormat) {
  struct Case {
    uint8_t protocol;
    int area;
    int format;
    int64_t minimum, maximum;
    NumBase base;
  } cases[] = {
      {5, 0, 0, 0, 65535, NumBase::Decimal},  // "DM", 2 bytes
      {5, 0, 1, 0, 65535, NumBase::Hex},
      {5, 0, 2, -32768, 32767, NumBase::Signed},
      {2, 1, 0, 0, 4294967295, NumBase::Decimal},  // "VD", 4 bytes
      {2, 1, 2, -2147483648, 2147483647, NumBase::Signed},
      {1, 0, 0, 0, 255, NumBase::Decimal},  // "B", 1 byte
      {31, 1, 2, -32768, 32767, NumBase::Signed},  // 2 bytes for every parameter
      {3, 0, 1, 0, 65535, NumBase::Hex},
  };
  for (const Case& c : cases) {
    const ProtocolProfile profile = ProfileOf(c.protocol, 85);
    CFunction key = KeyOf(profile, KeyAction::SetRegister, c.area);
    // The format is set on the key before the form is built, so the range checked is the one the
    // constructor derives.
    key.SetValueFormat(uint8_t(c.format));
    const NumField value = FunctionKeyForm(key, profile).Value();
    EXPECT_EQ(value.minimum, c.minimum) << int(c.protocol) << " format " << c.format;
    EXPECT_EQ(value.maximum, c.maximum) << int(c.protocol) << " format " << c.format;
    EXPECT_EQ(value.base, c.base) << int(c.protocol) << " format " << c.format;
  }
}

// Changing the area or the format clamps the stored value. Trace: on area 1 (4 bytes), signed, -2
// is stored with signedValue 1. Moving to area 0 keeps -2, since it fits -32768..32767. Format 0
// then reads -2 as the 32-bit pattern 0xFFFFFFFE, which is past 65535, so the value is clamped to
// 65535 and signedValue is cleared. Going back to signed clamps 65535 down to 32767.
TEST(FunctionKeyForm, FormatAndAreaChangesBringTheValueIntoRange) {
  const ProtocolProfile profile = ProfileOf(2, 85);  // "VW" 2 bytes, "VD" 4 bytes
  FunctionKeyForm form(KeyOf(profile, KeyAction::SetRegister, 1), profile);
  form.SetFormat(2);
  form.SetValue(-2);
  EXPECT_EQ(form.component().value, -2);
  EXPECT_EQ(form.component().signedValue, 1);
  form.SetArea(0);
  EXPECT_EQ(form.component().value, -2);
  form.SetFormat(0);  // the pattern 0xFFFFFFFE is past 65535
  EXPECT_EQ(form.component().value, 65535);
  EXPECT_EQ(form.component().signedValue, 0);
  form.SetFormat(2);
  EXPECT_EQ(form.component().value, 32767);
  form.SetFormat(1);
  form.SetArea(1);
  // In hex on the 4-byte area, 0xFFFFFFFF is stored in the component as -1. The field still
  // reports it as 4294967295, so the stored and shown values differ for the same bits.
  form.SetValue(0xFFFFFFFF);
  EXPECT_EQ(form.component().value, -1);
  EXPECT_EQ(form.Value().value, 4294967295);
  EXPECT_EQ(form.Format().entries, (std::vector<std::string>{"无符号", "HEX", "有符号"}));
}

// Whether the sub address shows depends on the action, the protocol and the area. On protocol 5 it
// shows for set coil but not for set register. Protocol 19 hides it for area 0 and shows it for
// area 1 under the same action.
TEST(FunctionKeyForm, SubAddressShownPerActionProtocolAndArea) {
  struct Case {
    uint8_t protocol;
    KeyAction action;
    int area;
    bool shown;
  } cases[] = {
      {5, KeyAction::SetCoil, 0, true},
      {5, KeyAction::SetRegister, 0, false},
      {44, KeyAction::SetRegister, 0, true},
      {1, KeyAction::SetRegister, 0, true},
      {3, KeyAction::SetCoil, 0, false},
      {19, KeyAction::SetCoil, 0, false},  // "0x"
      {19, KeyAction::SetCoil, 1, true},   // "4x"
      {21, KeyAction::SetCoil, 1, true},
      {25, KeyAction::SetRegister, 1, false},
      {20, KeyAction::SetCoil, 0, false},
  };
  for (const Case& c : cases) {
    const ProtocolProfile profile = ProfileOf(c.protocol, 85);
    const NumField sub = FunctionKeyForm(KeyOf(profile, c.action, c.area), profile).SubAddress();
    EXPECT_EQ(sub.shown, c.shown) << int(c.protocol) << " action " << int(c.action) << " area " << c.area;
  }
}

// The address limits and base follow the protocol, the action and the area. Protocols 1 and 42 use
// hex. Protocols 3 and 31 count from 1. Protocol 7 uses octal, and under protocol 20 only area 2
// is octal.
TEST(FunctionKeyForm, CoilAddressPerActionAndProtocol) {
  struct Case {
    uint8_t protocol;
    KeyAction action;
    int area;
    int64_t minimum, maximum;
    NumBase base;
  } cases[] = {
      {5, KeyAction::SetCoil, 0, 0, 9999, NumBase::Decimal},
      {1, KeyAction::SetRegister, 0, 0, 65535, NumBase::Hex},
      {42, KeyAction::SetCoil, 0, 0, 8191, NumBase::Hex},
      {3, KeyAction::SetCoil, 0, 1, 65535, NumBase::Decimal},
      {7, KeyAction::SetRegister, 0, 0, 9999, NumBase::Octal},
      {20, KeyAction::SetCoil, 2, 0, 9999, NumBase::Octal},   // "Y"
      {20, KeyAction::SetCoil, 1, 0, 9999, NumBase::Decimal}, // "SM"
      {31, KeyAction::SetRegister, 0, 1, 255, NumBase::Decimal},
      {32, KeyAction::SetCoil, 0, 0, 127, NumBase::Decimal},
      {32, KeyAction::SetRegister, 0, 0, 2564, NumBase::Decimal},
      {29, KeyAction::SetCoil, 0, 0, 31, NumBase::Decimal},
  };
  for (const Case& c : cases) {
    const ProtocolProfile profile = ProfileOf(c.protocol, 85);
    const NumField address = FunctionKeyForm(KeyOf(profile, c.action, c.area), profile).Address();
    EXPECT_EQ(address.minimum, c.minimum) << int(c.protocol);
    EXPECT_EQ(address.maximum, c.maximum) << int(c.protocol);
    EXPECT_EQ(address.base, c.base) << int(c.protocol);
  }
}

// The area list switches between profile.bitAreas and profile.registerAreas with the action. A
// register-area index 7 is past the bit areas, so on switching back the list shows its last entry,
// 5.
TEST(FunctionKeyForm, AreaListFollowsTheAction) {
  const ProtocolProfile profile = ProfileOf(15, 85);
  FunctionKeyForm form(KeyOf(profile, KeyAction::SetCoil), profile);
  EXPECT_EQ(form.Area().entries, profile.bitAreas);
  form.SetAction(2);
  EXPECT_EQ(form.Area().entries, profile.registerAreas);
  form.SetArea(7);  // "N15"
  form.SetAction(0);  // six bit areas: the index shows as the last
  EXPECT_EQ(form.Area().chosen, 5);
  // Under this protocol the coil operation 3 is taken as given.
  form.SetCoilOp(3);
  EXPECT_EQ(form.component().coilOp, 3);
  EXPECT_EQ(form.Key().entries.size(), 20u);
  EXPECT_EQ(form.Key().entries[2], "‘→’键");
  EXPECT_EQ(form.Key().chosen, 2);
}

// Each step optionally changes the action, area and sub type (-1 leaves that control alone). It
// then checks the sub address, the current action's parameter type and the parameter word. The
// word's high byte moves with the area (0x02 on register area 1, 0x06 on coil area 4) while the
// low byte stays 0x01.
TEST(FunctionKeyForm, ProtocolThirtyOneParametersOfBothActions) {
  const ProtocolProfile profile = ProfileOf(31, 85);
  FunctionKeyForm form(KeyOf(profile, KeyAction::SetRegister), profile);
  struct Step {
    int action, area, subType;  // -1: keep
    uint8_t subAddress, type;
    uint16_t paramWord;
  } steps[] = {
      {-1, -1, -1, 5, 50, 0x0101},    // "RC" "Itime"
      {-1, -1, 20, 75, 100, 0x0101},  // "Setting"
      {-1, -1, 21, 98, 50, 0x0101},   // "MinMaxResetInterval"
      {-1, 1, 0, 76, 50, 0x0201},     // "KV" "Unit"
      {0, 0, 10, 99, 16, 0x0101},     // set coil "RC" "MinMaxReset"
      {-1, -1, 0, 1, 16, 0x0101},     // "Inv1"
      {-1, 4, 0, 22, 16, 0x0601},     // bit list: "DI" "AlarmAck"
  };
  for (const Step& s : steps) {
    if (s.action >= 0) form.SetAction(s.action);
    if (s.area >= 0) form.SetArea(s.area);
    if (s.subType >= 0) form.SetSubType(s.subType);
    const CFunction& key = form.component();
    // The parameter type lives in one of two fields, chosen by action: 2 reads regParamType,
    // anything else reads coilParamType.
    const uint8_t type = key.action == 2 ? key.regParamType : key.coilParamType;
    EXPECT_EQ(key.subAddress, s.subAddress) << s.area << " " << s.subType;
    EXPECT_EQ(type, s.type) << s.area << " " << s.subType;
    EXPECT_EQ(key.paramWord, s.paramWord) << s.area << " " << s.subType;
  }
  EXPECT_TRUE(form.SubType().shown);
  EXPECT_EQ(form.SubType().entries, (std::vector<std::string>{"AlarmAck", "TimeAlarmAck", "ResetTimer"}));
  // The last register step left regParamType at 50, and the coil steps after it changed only
  // coilParamType.
  EXPECT_EQ(form.component().regParamType, 50);  // the other action's type is kept
}

}  // namespace
}  // namespace pv570::test
