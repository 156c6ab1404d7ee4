// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forms/LightForm.h"

#include <algorithm>

#include "core/forms/AddressRule.h"
#include "core/forms/FormMessages.h"
#include "core/forms/ParamRule.h"
#include "core/protocol/AreaTypeCode.h"
#include "core/protocol/ProtocolSet.h"

namespace pv570 {
namespace {

constexpr int kDots = 16;  // side of a light, doubled by "倍角"

// Protocols with bit and word areas in one list: the bit areas "0x" and
// "1x" have no sub-address, the word areas "3x" and "4x" have one.
constexpr ProtocolSet kSubAddressByArea = {19, 20, 21, 25};

// Under protocol 31, per parameter group, the number and type given to PickParameter as the
// defaults for a light; the light uses the read-bit lists.
constexpr ParamDefault kLightDefaults[] = {
    {"RC", 1, 16}, {"AI", 22, 16}, {"UI", 22, 16}, {"AU", 99, 16}, {"DI", 22, 16}, {"DU", 1, 16},
};
// The "MinMaxReset" parameter of the RC group takes number 99 and type 16 whatever the lookup
// gives.
constexpr ParamOverride kLightOverrides[] = {{"RC", "MinMaxReset", 99, 16}};

// Side in dots: 16 for a normal light, 32 when doubled; X() and Y() take their position limits
// from it.
int SideOf(const CLight& light) { return kDots * (light.doubleSize ? 2 : 1); }

}  // namespace

LightForm::LightForm(const CLight& light, const ProtocolProfile& profile)
    : light_(std::make_unique<CLight>(light)), profile_(profile) {
  light_->id = light.id;
  Settle();
}

std::string_view LightForm::AreaName() const { return profile_.AreaName(AreaList::Third, light_->areaIndex); }

NumField LightForm::X() const { return PositionXField(light_->x, SideOf(*light_)); }
NumField LightForm::Y() const { return PositionYField(light_->y, SideOf(*light_)); }

CheckField LightForm::DoubleSize() const { return CheckState(light_->doubleSize != 0); }

ChoiceField LightForm::Shape() const { return ChoiceAt(ShownTexts(msg::kLightShapes), light_->face); }
ChoiceField LightForm::Logic() const { return ChoiceAt(ShownTexts(msg::kLightLogics), light_->inverse); }

NumField LightForm::Station() const { return StationField(profile_, light_->station); }

ChoiceField LightForm::Area() const { return ChoiceAt(profile_.thirdAreas, light_->areaIndex); }

NumField LightForm::Address() const {
  return CoilAddressField(profile_, CoilAddressPage::Light, AreaName(), light_->address);
}

NumField LightForm::SubAddress() const {
  // The profile decides by default. Under protocols 19, 20, 21 and 25 the area name overrides it:
  // the box is hidden for 0x and 1x and shown for 3x and 4x, and any other name keeps the
  // profile's rule.
  NumField field = ClampedField(light_->subAddress, 0, profile_.bitIndexMax, NumBase::Hex);
  field.shown = profile_.showBitSubAddress;
  if (kSubAddressByArea.Contains(profile_.code)) {
    const std::string_view area = AreaName();
    if (area == "0x" || area == "1x") field.shown = false;
    if (area == "3x" || area == "4x") field.shown = true;
  }
  return field;
}

NumField LightForm::Offset() const {
  // The bytes of the word the bit is taken from: of the register area at
  // the light's index, or of the chosen parameter under protocol 31.
  int bytes = AreaBytes(profile_, light_->areaIndex, AreaList::Register);
  if (profile_.code == kParamProtocol) {
    bytes = ParamCodeAt(profile_, light_->areaIndex, ParamSelector::ReadBit, light_->paramIndex).type & 0x0F;
  }
  // The top offset is 8 x bytes - 1: a 2-byte word allows 0 .. F, and a parameter type whose low
  // nibble is 4 allows 0 .. 1F.
  NumField field = ClampedField(light_->bitOffset, 0, 8 * bytes - 1, NumBase::Hex);
  field.shown = profile_.showOffset;
  return field;
}

ChoiceField LightForm::SubType() const {
  return SubTypeField(profile_, ParamSelector::ReadBit, light_->areaIndex, light_->paramIndex);
}

// The typed value is first held to 0 .. 192 and 0 .. 64, then PositionXField and PositionYField
// limit it again for the light's current side.
void LightForm::SetX(int64_t x) { light_->x = int32_t(PositionXField(int(std::clamp<int64_t>(x, 0, 192)), SideOf(*light_)).value); }
void LightForm::SetY(int64_t y) { light_->y = int32_t(PositionYField(int(std::clamp<int64_t>(y, 0, 64)), SideOf(*light_)).value); }

void LightForm::SetDoubleSize(bool on) {
  light_->doubleSize = on ? 1 : 0;
  light_->Refresh();
}

// Out-of-range picks land on the nearest entry: shape 5 becomes 1 and -3 becomes 0; SetLogic does
// the same.
void LightForm::SetShape(int shape) { light_->face = uint8_t(std::clamp(shape, 0, 1)); }
void LightForm::SetLogic(int logic) { light_->inverse = uint8_t(std::clamp(logic, 0, 1)); }

void LightForm::SetStation(int64_t station) { light_->station = uint8_t(StationField(profile_, station).value); }

void LightForm::SetArea(int index) {
  // An index the third area list does not hold is ignored and changes nothing.
  if (index < 0 || size_t(index) >= profile_.thirdAreas.size()) return;
  light_->areaIndex = uint8_t(index);
  // Settle runs first so that under protocol 31 the parameter type matches the new area. Offset()
  // reads the width of that type, so only afterwards is the offset re-limited, for example 15 in a
  // 2-byte area becomes 7 in a 1-byte area.
  Settle();
  light_->bitOffset = uint8_t(Offset().value);
}

void LightForm::SetAddress(int64_t address) {
  // The address is held to the range CoilAddressField gives for the light page and the current
  // area. Only then does Settle build the address word from it.
  light_->address = uint16_t(CoilAddressField(profile_, CoilAddressPage::Light, AreaName(), address).value);
  Settle();
}

void LightForm::SetSubAddress(int64_t subAddress) {
  light_->subAddress = uint8_t(ClampedField(subAddress, 0, profile_.bitIndexMax, NumBase::Hex).value);
}

void LightForm::SetOffset(int64_t offset) {
  // The offset is held to 0 .. 255 first so it fits the byte, then to the range of the current
  // area or parameter.
  light_->bitOffset = uint8_t(std::clamp<int64_t>(offset, 0, 255));
  light_->bitOffset = uint8_t(Offset().value);
}

void LightForm::SetSubType(int index) {
  // Outside protocol 31 the sub-type list is empty, so every index is refused.
  if (index < 0 || index >= int(SubType().entries.size())) return;
  light_->paramIndex = uint8_t(index);
  Settle();
  light_->bitOffset = uint8_t(Offset().value);
}

void LightForm::Settle() {
  // Other protocols keep no parameter, so nothing here is derived.
  if (profile_.code != kParamProtocol) return;
  // The address word is made of the address the field shows.
  light_->address = uint16_t(Address().value);
  // PickParameter writes the number, type and word straight into the light through the references
  // in ParamFields. The address must already be settled because the word is built from it.
  PickParameter(profile_, ParamSelector::ReadBit, light_->areaIndex, light_->paramIndex, light_->address,
                {light_->subAddress, light_->paramType, light_->paramWord}, kLightDefaults, kLightOverrides);
}

}  // namespace pv570
