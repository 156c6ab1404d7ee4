// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forms/FunctionKeyForm.h"

#include <algorithm>

#include "core/forms/AddressRule.h"
#include "core/forms/FormMessages.h"
#include "core/forms/ParamRule.h"
#include "core/protocol/AreaTypeCode.h"
#include "core/protocol/ProtocolSet.h"

namespace pv570 {
namespace {

// A key is 16 dots square, or 32 at double size.
constexpr int kDots = 16;
constexpr uint8_t kNoCoilProtocol = 1;
// Protocol 1 has no coil actions; its keys carry this one.
constexpr uint8_t kCoilOpWithoutActions = 4;


// The format list holds the names the protocol table gives; they are shown
// in the user's language.
std::vector<std::string> ShownFormats(const std::vector<std::string>& formats) {
  // Each protocol name is kept unless it matches the Chinese name of a kValueFormats entry, in
  // which case it is replaced by that entry's text in the current language.
  std::vector<std::string> shown;
  for (const std::string& format : formats) {
    shown.push_back(format);
    for (const Text& name : msg::kValueFormats) {
      if (format == name.zh) shown.back() = name.get();
    }
  }
  return shown;
}

// Set coil: the bit areas "0x" and "1x" have no sub-address (3, 19, 20,
// 21, 25); the word areas "3x" and "4x" have one (19, 20, 21, 25).
constexpr ProtocolSet kCoilHidesBitSubAddress = {3, 19, 20, 21, 25};
constexpr ProtocolSet kCoilShowsWordSubAddress = {19, 20, 21, 25};

// These tables are handed to PickParameter in Settle: the coil pair for a set coil key, the
// register pair for a set register key.
constexpr ParamDefault kCoilDefaults[] = {
    {"RC", 1, 16}, {"AI", 22, 16}, {"UI", 22, 16}, {"AU", 99, 16}, {"DI", 22, 16}, {"DU", 1, 16},
};
constexpr ParamOverride kCoilOverrides[] = {{"RC", "MinMaxReset", 99, 16}};
constexpr ParamDefault kRegisterDefaults[] = {
    {"RC", 5, 50}, {"KV", 69, 100}, {"AI", 20, 50}, {"UI", 20, 50},
    {"AU", 5, 100}, {"DI", 16, 50}, {"DU", 31, 50},
};
constexpr ParamOverride kRegisterOverrides[] = {
    {"RC", "Setting", 75, 100},
    {"RC", "MinMaxResetInterval", 98, 50},
};

// A nonzero byte means checked.
CheckField Check(uint8_t value, bool enabled = true) { return CheckState(value != 0, enabled); }

}  // namespace

FunctionKeyForm::FunctionKeyForm(const CFunction& key, const ProtocolProfile& profile)
    : key_(std::make_unique<CFunction>(key)), profile_(profile) {
  key_->id = key.id;
  // Under protocol 1 a key is brought into line: a set coil key becomes a screen jump, coilOp
  // takes the fixed value 4, and jump target 2 falls back to 0.
  if (profile_.code == kNoCoilProtocol) {
    if (key_->action == uint8_t(KeyAction::SetCoil)) key_->action = uint8_t(KeyAction::ScreenJump);
    key_->coilOp = kCoilOpWithoutActions;
    if (key_->jumpTarget == 2) key_->jumpTarget = 0;
  }
  // Only the parameter protocol settles on opening. Other protocols keep the key as loaded until a
  // setter runs.
  if (profile_.code == kParamProtocol) Settle();
}

AreaList FunctionKeyForm::Areas() const {
  // Screen jump and set coil both use the bit area list, so areaIndex indexes a different list
  // depending on the action.
  return key_->action == uint8_t(KeyAction::SetRegister) ? AreaList::Register : AreaList::Bit;
}

std::string_view FunctionKeyForm::AreaName() const { return profile_.AreaName(Areas(), key_->areaIndex); }

int FunctionKeyForm::Side() const { return kDots * (key_->doubleSize ? 2 : 1); }

// The width doubles again with the hand. For example, 32 dots at double size become 64.
NumField FunctionKeyForm::X() const { return PositionXField(key_->x, Side() * (key_->hand ? 2 : 1)); }
NumField FunctionKeyForm::Y() const { return PositionYField(key_->y, Side()); }

// While the key is hidden its look boxes are disabled; the hidden and password boxes stay enabled.
CheckField FunctionKeyForm::Inverse() const { return Check(key_->inverse, !key_->hidden); }
CheckField FunctionKeyForm::DoubleSize() const { return Check(key_->doubleSize, !key_->hidden); }
CheckField FunctionKeyForm::Hand() const { return Check(key_->hand, !key_->hidden); }
CheckField FunctionKeyForm::Hidden() const { return Check(key_->hidden); }
CheckField FunctionKeyForm::Password() const { return Check(key_->password); }

ChoiceField FunctionKeyForm::Key() const {
  return ChoiceAt(ShownTexts(msg::kKeyNames), key_->face);
}

// An action above 2 shows as the third radio button.
ChoiceField FunctionKeyForm::Action() const { return RadioChoice(std::min<int>(key_->action, 2)); }

bool FunctionKeyForm::ActionEnabled(int action) const {
  // Only set coil under protocol 1 is disabled.
  return !(action == int(KeyAction::SetCoil) && profile_.code == kNoCoilProtocol);
}

ChoiceField FunctionKeyForm::JumpTarget() const {
  // A jump target above 2 shows as the third radio button.
  return RadioChoice(std::min<int>(key_->jumpTarget, 2), JumpPageShown());
}

bool FunctionKeyForm::JumpTargetEnabled(int target) const {
  return !(target == 2 && profile_.code == kNoCoilProtocol);
}

NumField FunctionKeyForm::ScreenNo() const {
  NumField field = ClampedField(key_->screenNo, 1, 65535, NumBase::Decimal);
  // The number is editable only for target 0; other targets show it disabled.
  field.enabled = key_->jumpTarget == 0;
  field.shown = JumpPageShown();
  return field;
}

NumField FunctionKeyForm::Station() const {
  NumField field = StationField(profile_, key_->station);
  field.shown = CoilPageShown();
  return field;
}

ChoiceField FunctionKeyForm::Area() const {
  ChoiceField field = ChoiceAt(profile_.Areas(Areas()), key_->areaIndex);
  field.shown = CoilPageShown();
  return field;
}

NumField FunctionKeyForm::Address() const {
  const CoilAddressPage page =
      key_->action == uint8_t(KeyAction::SetRegister) ? CoilAddressPage::SetRegister : CoilAddressPage::SetCoil;
  NumField field = CoilAddressField(profile_, page, AreaName(), key_->address);
  field.shown = CoilPageShown();
  return field;
}

NumField FunctionKeyForm::SubAddress() const {
  NumField field = ClampedField(key_->subAddress, 0, profile_.bitIndexMax, NumBase::Hex);
  const std::string_view area = AreaName();
  if (key_->action == uint8_t(KeyAction::SetCoil)) {
    // Set coil starts from the profile's flag, then per-protocol lists override it by area. For
    // example, protocol 3 hides it for 0x and 1x, and protocol 19 also shows it for 3x and 4x.
    field.shown = profile_.showBitSubAddress;
    if (kCoilHidesBitSubAddress.Contains(profile_.code) && (area == "0x" || area == "1x")) field.shown = false;
    if (kCoilShowsWordSubAddress.Contains(profile_.code) && (area == "3x" || area == "4x")) field.shown = true;
  } else if (key_->action == uint8_t(KeyAction::SetRegister)) {
    // For set register, protocol 1 follows its flag; any other protocol shows it only when the
    // code is 44.
    field.shown = profile_.code == kNoCoilProtocol ? profile_.showBitSubAddress : profile_.code == 44;
  } else {
    // A screen jump never shows a sub-address.
    field.shown = false;
  }
  return field;
}

ChoiceField FunctionKeyForm::SubType() const {
  const ParamSelector selector =
      key_->action == uint8_t(KeyAction::SetRegister) ? ParamSelector::WriteWord : ParamSelector::WriteBit;
  ChoiceField field = SubTypeField(profile_, selector, key_->areaIndex, key_->paramIndex);
  // The field is shown only when both the parameter rules and the coil page show it.
  field.shown = field.shown && CoilPageShown();
  return field;
}

ChoiceField FunctionKeyForm::CoilOp() const {
  // A coilOp above 3, such as the 4 set under protocol 1, selects no radio button.
  ChoiceField field = RadioChoice(key_->coilOp <= 3 ? int(key_->coilOp) : -1);
  field.shown = key_->action == uint8_t(KeyAction::SetCoil) && profile_.showCoilActions;
  return field;
}

NumField FunctionKeyForm::Value() const {
  // The parameter protocol counts its words as 2 bytes whatever the area list says.
  const int bytes = profile_.code == kParamProtocol ? 2 : AreaBytes(profile_, key_->areaIndex, AreaList::Register);
  // top is the unsigned maximum: 255 for 1 byte, 65535 for 2, and 0xFFFFFFFF from 4 bytes up. The
  // signed range halves it, so 2 bytes give -32768..32767.
  const int64_t top = bytes >= 4 ? int64_t{0xFFFFFFFF} : (int64_t{1} << (8 * bytes)) - 1;
  NumField field;
  if (key_->valueFormat == kValueSigned) {
    field = ClampedField(key_->value, -(top + 1) / 2, (top + 1) / 2 - 1, NumBase::Signed);
  } else {
    // An unsigned format reads the stored int32 through uint32. A stored -1 becomes 4294967295
    // before it is clamped to top.
    field = ClampedField(int64_t(uint32_t(key_->value)), 0, top,
                    key_->valueFormat == kValueHex ? NumBase::Hex : NumBase::Decimal);
  }
  // Only a set register key shows its value and format.
  field.shown = key_->action == uint8_t(KeyAction::SetRegister);
  return field;
}

ChoiceField FunctionKeyForm::Format() const {
  ChoiceField field = ChoiceAt(ShownFormats(profile_.formats), key_->valueFormat);
  field.shown = key_->action == uint8_t(KeyAction::SetRegister);
  return field;
}

void FunctionKeyForm::SetX(int64_t x) {
  // x is first brought into 0..192, then into the field's range for the current width and hand.
  key_->x = int32_t(PositionXField(int(std::clamp<int64_t>(x, 0, 192)), Side() * (key_->hand ? 2 : 1)).value);
}
void FunctionKeyForm::SetY(int64_t y) {
  // y is first brought into 0..64, then into the range for the current height.
  key_->y = int32_t(PositionYField(int(std::clamp<int64_t>(y, 0, 64)), Side()).value);
}

void FunctionKeyForm::SetInverse(bool on) {
  // The change is ignored while hidden, matching the disabled box.
  if (!key_->hidden) key_->inverse = on ? 1 : 0;
}

void FunctionKeyForm::SetDoubleSize(bool on) {
  if (key_->hidden) return;
  key_->doubleSize = on ? 1 : 0;
  key_->Refresh();
}

void FunctionKeyForm::SetKey(int keyNumber) {
  // Key numbers index the 20 entries of kKeyNames; any other number is ignored.
  if (keyNumber >= 0 && keyNumber < int(std::size(msg::kKeyNames))) key_->face = uint8_t(keyNumber);
}

void FunctionKeyForm::SetHand(bool on) {
  if (key_->hidden) return;
  key_->hand = on ? 1 : 0;
  key_->Refresh();
}

void FunctionKeyForm::SetHidden(bool on) {
  key_->hidden = on ? 1 : 0;
  // Hiding clears hand, inverse and double size. Showing the key again does not restore them.
  if (on) {
    key_->hand = 0;
    key_->inverse = 0;
    key_->doubleSize = 0;
  }
  key_->Refresh();
}

void FunctionKeyForm::SetPassword(bool on) { key_->password = on ? 1 : 0; }

void FunctionKeyForm::SetAction(int action) {
  // An out-of-range or disabled action is ignored; an accepted one is settled, since the areas,
  // value and parameter depend on it.
  if (action < 0 || action > 2 || !ActionEnabled(action)) return;
  key_->action = uint8_t(action);
  Settle();
}

void FunctionKeyForm::SetJumpTarget(int target) {
  // The target must be in 0..2 and be both shown and enabled, or nothing changes.
  if (target < 0 || target > 2 || !JumpTargetShown(target) || !JumpTargetEnabled(target)) return;
  key_->jumpTarget = uint8_t(target);
}

void FunctionKeyForm::SetScreenNo(int64_t screenNo) {
  // The number changes only with target 0, where its field is enabled.
  if (key_->jumpTarget == 0) key_->screenNo = uint16_t(std::clamp<int64_t>(screenNo, 1, 65535));
}

// The station is clamped through StationField's range for the profile.
void FunctionKeyForm::SetStation(int64_t station) { key_->station = uint8_t(StationField(profile_, station).value); }

void FunctionKeyForm::SetArea(int index) {
  // The index is checked against the area list of the current action.
  if (index < 0 || size_t(index) >= profile_.Areas(Areas()).size()) return;
  key_->areaIndex = uint8_t(index);
  Settle();
}

void FunctionKeyForm::SetAddress(int64_t address) {
  // Address() reads key_->address, so the value is stored as 16 bits first and then replaced by
  // what the field accepts for this area and page.
  key_->address = uint16_t(std::clamp<int64_t>(address, 0, 65535));
  key_->address = uint16_t(Address().value);
  Settle();
}

void FunctionKeyForm::SetSubAddress(int64_t subAddress) {
  key_->subAddress = uint8_t(ClampedField(subAddress, 0, profile_.bitIndexMax, NumBase::Hex).value);
}

void FunctionKeyForm::SetSubType(int index) {
  // SubType() lists the current entries, so the index is checked against their count.
  if (index < 0 || index >= int(SubType().entries.size())) return;
  key_->paramIndex = uint8_t(index);
  Settle();
}

void FunctionKeyForm::SetCoilOp(int op) {
  // The operation is set only while the coil action group is shown.
  if (op >= 0 && op <= 3 && CoilOp().shown) key_->coilOp = uint8_t(op);
}

void FunctionKeyForm::SetValue(int64_t value) {
  const NumField range = Value();
  // The value is clamped to the current range and stored as its 32-bit pattern. For example, an
  // unsigned 65535 stays 65535 and a signed -1 stays -1.
  key_->value = int32_t(uint32_t(std::clamp(value, range.minimum, range.maximum)));
}

void FunctionKeyForm::SetFormat(int format) {
  if (format < 0 || format >= int(profile_.formats.size())) return;
  key_->SetValueFormat(uint8_t(format));
  // Settle then clamps the stored value to the range Value() gives for the new format.
  Settle();
}

void FunctionKeyForm::Settle() {
  // The value as the new range shows it: a range that no longer holds it
  // brings it to the nearest end.
  key_->value = int32_t(uint32_t(Value().value));
  // Other protocols, and a key for which JumpPageShown() holds, stop here with only the value
  // settled.
  if (profile_.code != kParamProtocol || JumpPageShown()) return;
  // The address word is made of the address the field shows.
  key_->address = uint16_t(Address().value);
  if (key_->action == uint8_t(KeyAction::SetRegister)) {
    // PickParameter fills the sub-address, the register parameter type and the parameter word,
    // using the register tables.
    PickParameter(profile_, ParamSelector::WriteWord, key_->areaIndex, key_->paramIndex, key_->address,
                  {key_->subAddress, key_->regParamType, key_->paramWord}, kRegisterDefaults, kRegisterOverrides);
  } else {
    // A set coil key fills coilParamType instead, using the coil tables.
    PickParameter(profile_, ParamSelector::WriteBit, key_->areaIndex, key_->paramIndex, key_->address,
                  {key_->subAddress, key_->coilParamType, key_->paramWord}, kCoilDefaults, kCoilOverrides);
  }
}

}  // namespace pv570
