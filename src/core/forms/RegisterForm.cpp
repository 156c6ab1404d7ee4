// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forms/RegisterForm.h"

#include <algorithm>

#include "core/forms/AddressRule.h"
#include "core/forms/FormMessages.h"
#include "core/forms/ParamRule.h"
#include "core/protocol/AreaTypeCode.h"
#include "core/protocol/ProtocolSet.h"
#include "core/protocol/ReadOnlyArea.h"

namespace pv570 {
namespace {

constexpr int kMaxDigits = 10;
constexpr int64_t kSignedLimit = 2147483647;
constexpr int64_t kUnsignedLimit = 4294967295;
constexpr ProtocolSet kReadOnly3x = {3, 16, 34};
constexpr ProtocolSet kCountFromDOnly = {20, 23};
constexpr ProtocolSet kAnalogAreas = {29, 30};

// A limit field shows the stored 32 bits as a signed or an unsigned number.
int64_t Shown(int32_t stored, bool isSigned) {
  // Unsigned limits read the same 32 bits as uint32_t, so a stored -1 shows as 4294967295.
  return isSigned ? int64_t{stored} : int64_t{static_cast<uint32_t>(stored)};
}
// Converting through uint32_t makes Stored(Shown(v, s)) give back v for either sign. For example,
// 4294967295 is stored as -1.
int32_t Stored(int64_t shown) { return static_cast<int32_t>(static_cast<uint32_t>(shown)); }

}  // namespace

LimitRange RegisterLimitRange(const ProtocolProfile& profile, int areaIndex, bool isSigned, int regCount) {
  // The parameter protocol always uses a 2-byte register, whatever the area says.
  int bytes = profile.code == kParamProtocol ? 2 : AreaBytes(profile, areaIndex, AreaList::Register);
  // An area without a size (no protocol, or a name the table does not know)
  // is read as a word, rather than leaving a range of 0 .. 0 that would wipe
  // every limit.
  if (bytes == 0) bytes = 2;
  LimitRange range;
  // Wide ranges are fixed 32-bit bounds. Note that the signed minimum is -2147483647, not
  // -2147483648.
  range.wide = bytes >= 4 || regCount > 1;
  if (range.wide) {
    range.minimum = isSigned ? -kSignedLimit : 0;
    range.maximum = isSigned ? kSignedLimit : kUnsignedLimit;
    return range;
  }
  // For 2 bytes, full is 65536. Unsigned gives 0..65535, and signed gives max 32767 and min
  // -32768.
  const int64_t full = int64_t{1} << (8 * bytes);
  range.maximum = full / (isSigned ? 2 : 1) - 1;
  range.minimum = isSigned ? -(range.maximum + 1) : 0;
  return range;
}

// The last accepted input limits start as the component's own, so a refused wide input right after
// opening restores the opened value.
RegisterForm::RegisterForm(const CRegister& component, const ProtocolProfile& profile)
    : c_(component), profile_(profile), lastInputHigh_(component.inputHigh), lastInputLow_(component.inputLow) {}

// Builds the address fields on each call, pointing at the working copy and its parameter fields,
// so edits land in c_.
WordAddressFields RegisterForm::Address() { return {c_, {&c_.paramAddress, &c_.paramType}, profile_}; }

// Cells times 8 dots, doubled for double size. For example, 5 doubled cells give 80 dots.
int RegisterForm::WidthDots() const { return c_.Cells() * (c_.doubleSize + 1) * 8; }

NumField RegisterForm::x() const { return PositionXField(c_.x, WidthDots()); }
NumField RegisterForm::y() const { return PositionYField(c_.y, 16 * (c_.doubleSize + 1)); }

NumField RegisterForm::digits() const { return {c_.digits, 1, kMaxDigits}; }
NumField RegisterForm::decimals() const { return {c_.decimals, 0, kMaxDigits}; }

// The sign box can be ticked only in decimal mode.
CheckField RegisterForm::signedNumber() const { return {c_.signedFlag != 0, c_.decimalMode != 0}; }

ChoiceField RegisterForm::mode() const {
  ChoiceField field;
  field.chosen = c_.decimalMode != 0 ? kModeDecimal : kModeHexBcd;
  return field;
}

// The displayed count is clamped to 1..max. The maximum is at least 1 even when the profile gives
// 0.
NumField RegisterForm::regCount() const {
  NumField field;
  field.minimum = 1;
  field.maximum = std::max<int64_t>(1, profile_.registerCountMax);
  field.value = std::clamp<int64_t>(c_.regCount, field.minimum, field.maximum);
  field.enabled = CountEnabled();
  field.shown = profile_.showRegisterCount;
  return field;
}

CheckField RegisterForm::settable() const { return {c_.settable != 0, SettableEnabled()}; }
// Encryption is enabled only while the register is settable.
CheckField RegisterForm::password() const { return {c_.passwordProtected != 0, c_.settable != 0}; }
CheckField RegisterForm::limitsOn() const { return {c_.limitsOn != 0}; }

ChoiceField RegisterForm::dataMode() const {
  ChoiceField field;
  field.entries = ShownTexts(msg::kRegisterDataModes);
  field.chosen = c_.dataMode != 0 ? 1 : 0;
  field.enabled = c_.limitsOn != 0;
  return field;
}

LimitRange RegisterForm::limitRange() const {
  return RegisterLimitRange(profile_, c_.areaIndex, c_.signedFlag != 0, c_.regCount);
}

NumField RegisterForm::LimitField(int32_t limit, bool enabled) const {
  const LimitRange range = limitRange();
  NumField field;
  field.minimum = range.minimum;
  field.maximum = range.maximum;
  // The stored bits are read with the current sign and clamped to the range for display; c_ is not
  // changed.
  field.value = std::clamp(Shown(limit, c_.signedFlag != 0), range.minimum, range.maximum);
  field.base = c_.signedFlag != 0 ? NumBase::Signed : NumBase::Decimal;
  field.enabled = enabled;
  return field;
}

NumField RegisterForm::inputHigh() const { return LimitField(c_.inputHigh, c_.limitsOn != 0); }
NumField RegisterForm::inputLow() const { return LimitField(c_.inputLow, c_.limitsOn != 0); }
NumField RegisterForm::engHigh() const { return LimitField(c_.engHigh, c_.limitsOn != 0 && c_.dataMode != 0); }
NumField RegisterForm::engLow() const { return LimitField(c_.engLow, c_.limitsOn != 0 && c_.dataMode != 0); }

LabelField RegisterForm::readOnlyNote() const {
  const std::string area(Address().AreaName());
  LabelField note;
  note.text = msg::ReadOnlyAreaWritten(area);
  // Shown only while the register is settable and its area is read-only.
  note.shown = c_.settable != 0 && IsReadOnlyArea(area);
  return note;
}

bool RegisterForm::SettableEnabled() const {
  const std::string_view area = Address().AreaName();
  if (kReadOnly3x.Contains(profile_.code) && area == "3x") return false;
  if (kAnalogAreas.Contains(profile_.code) && area == "AIW") return false;
  return true;
}

// For example, under protocols 20 and 23, area "C_double" gives 2, any other area but "D" or "SD"
// gives 1, and "D" gives 0 (free).
int RegisterForm::ForcedCount() const {
  const std::string_view area = Address().AreaName();
  if (kCountFromDOnly.Contains(profile_.code) && area != "D" && area != "SD") return area == "C_double" ? 2 : 1;
  if (kAnalogAreas.Contains(profile_.code) && (area == "AIW" || area == "AQW")) return 1;
  return 0;
}

bool RegisterForm::CountEnabled() const { return ForcedCount() == 0; }

// Each limit is read with the sign it had before the change and clamped to the new range. For
// example, an unsigned 40000 in a 16-bit area becomes 32767 when switched to signed. The last
// accepted inputs follow the corrected values.
void RegisterForm::BringLimitsIntoRange(bool signedBefore) {
  const LimitRange range = limitRange();
  for (int32_t* limit : {&c_.inputHigh, &c_.inputLow, &c_.engHigh, &c_.engLow}) {
    *limit = Stored(std::clamp(Shown(*limit, signedBefore), range.minimum, range.maximum));
  }
  lastInputHigh_ = c_.inputHigh;
  lastInputLow_ = c_.inputLow;
}

// The order matters. Leaving decimal mode clears the sign and adds kSign, so the limits are
// reread. A forced count is applied after the first range pass, using the sign now in force
// because the limits were already converted. Settable is cleared before password, so password
// never outlives settable.
void RegisterForm::Settle(unsigned changes, bool signedBefore) {
  if ((changes & kMode) && c_.decimalMode == 0 && c_.signedFlag != 0) {
    c_.signedFlag = 0;
    changes |= kSign;
  }
  if (changes & (kSize | kArea | kSign | kCount | kSubType)) BringLimitsIntoRange(signedBefore);
  if (const int forced = ForcedCount(); forced != 0 && c_.regCount != forced) {
    c_.regCount = uint8_t(forced);
    BringLimitsIntoRange(c_.signedFlag != 0);
  }
  if (!SettableEnabled()) c_.settable = 0;
  if (c_.settable == 0) c_.passwordProtected = 0;
  c_.Refresh();
}

void RegisterForm::SetX(int64_t value) {
  const NumField field = x();
  c_.x = int32_t(std::clamp(value, field.minimum, field.maximum));
}

void RegisterForm::SetY(int64_t value) {
  const NumField field = y();
  c_.y = int32_t(std::clamp(value, field.minimum, field.maximum));
}

// Double size is passed as kSize, so the limits are brought into range again.
void RegisterForm::SetDoubleSize(bool on) {
  c_.doubleSize = on ? 1 : 0;
  Settle(kSize, c_.signedFlag != 0);
}

void RegisterForm::SetInverse(bool on) { c_.inverse = on ? 1 : 0; }

// Digits are limited to 1..10. Decimals above the new digit count are pulled down; for example,
// digits 3 with decimals 5 gives decimals 3.
void RegisterForm::SetDigits(int64_t value) {
  c_.digits = uint8_t(std::clamp<int64_t>(value, 1, kMaxDigits));
  if (c_.digits < c_.decimals) c_.decimals = c_.digits;
  Settle(kNone, c_.signedFlag != 0);
}

// Raising decimals raises digits to match; for example, decimals 6 with digits 4 gives digits 6.
void RegisterForm::SetDecimals(int64_t value) {
  c_.decimals = uint8_t(std::clamp<int64_t>(value, 0, kMaxDigits));
  if (c_.decimals > c_.digits) c_.digits = c_.decimals;
  Settle(kNone, c_.signedFlag != 0);
}

void RegisterForm::SetSigned(bool on) {
  // Ignored in HEX/BCD mode, where the sign box is disabled.
  if (c_.decimalMode == 0) return;
  const bool before = c_.signedFlag != 0;
  c_.signedFlag = on ? 1 : 0;
  Settle(kSign, before);
}

void RegisterForm::SetMode(int mode) {
  const bool before = c_.signedFlag != 0;
  c_.decimalMode = mode == kModeDecimal ? 1 : 0;
  Settle(kMode, before);
}

void RegisterForm::SetStation(int64_t value) {
  Address().SetStation(value);
  Settle(kNone, c_.signedFlag != 0);
}

void RegisterForm::SetArea(int index) {
  Address().SetArea(index);
  Settle(kArea, c_.signedFlag != 0);
}

void RegisterForm::SetAddress(int64_t value) {
  Address().SetAddress(value);
  Settle(kNone, c_.signedFlag != 0);
}

void RegisterForm::SetSubAddress(int64_t value) {
  // A disabled sub-address ignores typed values.
  if (!subAddress().enabled) return;
  Address().SetSubAddress(value);
  Settle(kNone, c_.signedFlag != 0);
}

void RegisterForm::SetRegCount(int64_t value) {
  // A count forced by the area cannot be typed over.
  if (!CountEnabled()) return;
  const NumField field = regCount();
  c_.regCount = uint8_t(std::clamp(value, field.minimum, field.maximum));
  Settle(kCount, c_.signedFlag != 0);
}

void RegisterForm::SetSubType(int index) {
  Address().SetSubType(index);
  Settle(kSubType, c_.signedFlag != 0);
}

void RegisterForm::SetSettable(bool on) {
  if (!SettableEnabled()) return;
  c_.settable = on ? 1 : 0;
  Settle(kNone, c_.signedFlag != 0);
}

void RegisterForm::SetPassword(bool on) {
  // Encryption changes are ignored unless the register is settable.
  if (c_.settable == 0) return;
  c_.passwordProtected = on ? 1 : 0;
}

void RegisterForm::SetLimitsOn(bool on) { c_.limitsOn = on ? 1 : 0; }

void RegisterForm::SetDataMode(int index) {
  // The data mode stays fixed while limits are off; any index other than 1 selects mode 0.
  if (c_.limitsOn == 0) return;
  c_.dataMode = index == 1 ? 1 : 0;
}

// Only wide ranges refuse a value and restore the last accepted one; for example, 5000000000
// unsigned is refused. Narrow ranges clamp instead, so 70000 typed into an unsigned 16-bit
// register becomes 65535.
void RegisterForm::SetInputLimit(int32_t& limit, int32_t& lastAccepted, int64_t value) {
  if (c_.limitsOn == 0) return;
  const LimitRange range = limitRange();
  if (range.wide && (value < range.minimum || value > range.maximum)) {
    // A 32-bit limit cannot hold it: the field goes back to the value it
    // last accepted.
    limit = lastAccepted;
    return;
  }
  limit = Stored(std::clamp(value, range.minimum, range.maximum));
  lastAccepted = limit;
}

void RegisterForm::SetInputHigh(int64_t value) { SetInputLimit(c_.inputHigh, lastInputHigh_, value); }
void RegisterForm::SetInputLow(int64_t value) { SetInputLimit(c_.inputLow, lastInputLow_, value); }

// Engineering limits always clamp and have no last-accepted value to fall back to.
void RegisterForm::SetEngHigh(int64_t value) {
  if (!engHigh().enabled) return;
  const LimitRange range = limitRange();
  c_.engHigh = Stored(std::clamp(value, range.minimum, range.maximum));
}

void RegisterForm::SetEngLow(int64_t value) {
  if (!engLow().enabled) return;
  const LimitRange range = limitRange();
  c_.engLow = Stored(std::clamp(value, range.minimum, range.maximum));
}

}  // namespace pv570
