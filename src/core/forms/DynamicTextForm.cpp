// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forms/DynamicTextForm.h"

#include <algorithm>
#include <cstdio>

#include "core/forms/AddressRule.h"
#include "core/forms/PanelText.h"
#include "core/protocol/AreaTypeCode.h"
#include "core/text/Gbk.h"

namespace pv570 {
namespace {

// This is the top of the 16-bit range that SetMode clamps rows into when the base changes,
// whatever the area's size.
constexpr int64_t kWordMax = 65535;

}  // namespace

DynamicTextForm::DynamicTextForm(const CDynamic& component, const ProtocolProfile& profile)
    : c_(component), profile_(profile) {}

// A new WordAddressFields is built on each call, given pointers to c_'s paramAddress and paramType
// and the stored profile.
WordAddressFields DynamicTextForm::Address() { return {c_, {&c_.paramAddress, &c_.paramType}, profile_}; }

// The width is 8 dots per character, doubled at double size. For example, a longest text of 6
// characters at double size gives 6*2*8 = 96 dots.
int DynamicTextForm::WidthDots() const { return c_.MaxTextLength() * (c_.doubleSize + 1) * 8; }

NumField DynamicTextForm::x() const { return PositionXField(c_.x, WidthDots()); }
// The height is 16 dots, or 32 at double size.
NumField DynamicTextForm::y() const { return PositionYField(c_.y, 16 * (c_.doubleSize + 1)); }

ChoiceField DynamicTextForm::mode() const {
  ChoiceField field;
  // Any nonzero decimalMode counts as decimal.
  field.chosen = c_.decimalMode != 0 ? kModeDecimal : kModeHexBcd;
  return field;
}

DynamicTextForm::ValueRange DynamicTextForm::ValueRangeFor(const ProtocolProfile& profile, int areaIndex,
                                                           bool isSigned) {
  // Protocol 31 reads its word parameters as 16-bit values, as the register
  // page does; an area without a size counts as a word rather than leaving
  // a range of 0 .. 0 that would wipe every value.
  int bytes = profile.code == kParamProtocol ? 2 : AreaBytes(profile, areaIndex, AreaList::Register);
  if (bytes == 0) bytes = 2;
  // For example, a 1-byte area gives 8 bits: 0..255, or -128..127 when signed. A 4-byte area is
  // capped at 16 bits: 0..65535, or -32768..32767.
  const int bits = std::min(8 * bytes, 16);
  const int64_t full = int64_t{1} << bits;
  ValueRange range;
  range.maximum = full / (isSigned ? 2 : 1) - 1;
  range.minimum = isSigned ? -full / 2 : 0;
  return range;
}

DynamicTextForm::ValueRange DynamicTextForm::valueRange() const {
  return ValueRangeFor(profile_, c_.areaIndex, c_.signedFlag != 0);
}

std::string DynamicTextForm::FormatValue(int32_t value, int mode, bool isSigned) {
  // A signed row carries its sign even when it is positive: the file has
  // no other place for "有符号数" (CDynamic.h).
  const char* format = mode != kModeDecimal ? "%x" : isSigned ? "%+d" : "%d";
  // 16 bytes holds any int32 in these formats: at most 11 characters for "%+d", plus the
  // terminator.
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

void DynamicTextForm::ReformatValues(CDynamic& c, int mode, int64_t maximum, int64_t minimum) {
  // Any mode other than the two known ones leaves the rows untouched.
  if (mode != kModeDecimal && mode != kModeHexBcd) return;
  for (size_t row = 0; row < c.RowCount(); ++row) {
    if (!c.RowUsed(row)) continue;
    // The clamp is done in 64 bits and the result is then narrowed. For example, -5 in an unsigned
    // word becomes 0 and shows "0".
    c.values[row] = int32_t(std::clamp<int64_t>(c.values[row], minimum, maximum));
    c.valueStrings[row] = FormatValue(c.values[row], mode, c.signedFlag != 0);
  }
}

void DynamicTextForm::ReformatToRange() {
  const ValueRange range = valueRange();
  ReformatValues(c_, c_.decimalMode != 0 ? kModeDecimal : kModeHexBcd, range.maximum, range.minimum);
}

std::string DynamicTextForm::CellText(int row, int column) const {
  if (!ValidRow(row)) return {};
  const size_t r = size_t(row);
  // Any column other than the value column shows the row's GBK text converted to UTF-8.
  return column == kValueColumn ? c_.valueStrings[r] : GbkToUtf8Lossy(c_.texts[r]);
}

DynamicTextForm::Cell DynamicTextForm::BeginEdit(int row, int column) {
  // Rows outside the grid are clamped to 0..63, and any column other than the text column means
  // the value column.
  Cell cell{std::clamp(row, 0, rowCount() - 1), column == kTextColumn ? kTextColumn : kValueColumn};
  // editing_ keeps the cell after this redirection, so editing() agrees with the cell returned.
  if (!c_.RowUsed(size_t(cell.row))) cell.column = kValueColumn;
  editing_ = cell;
  return cell;
}

NumField DynamicTextForm::ValueEdit(int row) const {
  const ValueRange range = valueRange();
  NumField field;
  field.minimum = range.minimum;
  field.maximum = range.maximum;
  if (ValidRow(row) && c_.RowUsed(size_t(row))) {
    // A row in use shows its value clamped to the current range. An unused or invalid row shows 0.
    field.value = std::clamp<int64_t>(c_.values[size_t(row)], range.minimum, range.maximum);
  }
  // Hex mode takes precedence over the sign flag; the sign only picks the base in decimal mode.
  if (c_.decimalMode == 0) field.base = NumBase::Hex;
  else if (c_.signedFlag != 0) field.base = NumBase::Signed;
  return field;
}

TextField DynamicTextForm::TextEdit(int row) const {
  TextField field;
  // An invalid row still gets the 24-byte limit, with an empty text.
  if (ValidRow(row)) field.text = c_.texts[size_t(row)];
  field.byteLimit = kMaxTextBytes;
  return field;
}

void DynamicTextForm::StoreValue(int row, std::optional<int64_t> value) {
  if (!ValidRow(row)) return;
  const size_t r = size_t(row);
  // An empty edit clears the value string, the value and the text together.
  if (!value) {
    c_.valueStrings[r].clear();
    c_.values[r] = 0;
    c_.texts[r].clear();
  } else {
    const ValueRange range = valueRange();
    // For example, 70000 in an unsigned 16-bit range is stored as 65535 and shown as "65535", or
    // "ffff" in hex mode.
    c_.values[r] = int32_t(std::clamp(*value, range.minimum, range.maximum));
    c_.valueStrings[r] =
        FormatValue(c_.values[r], c_.decimalMode != 0 ? kModeDecimal : kModeHexBcd, c_.signedFlag != 0);
  }
  c_.Refresh();
}

Status DynamicTextForm::StoreText(int row, std::string_view utf8) {
  if (!ValidRow(row) || !c_.RowUsed(size_t(row))) return Error{};
  // The conversion also checks the 24-byte limit. On failure the row is left unchanged.
  auto gbk = PanelTextFromUtf8(utf8, kMaxTextBytes);
  if (!gbk) return Error{gbk.error()};
  c_.texts[size_t(row)] = std::move(*gbk);
  c_.Refresh();
  return {};
}

void DynamicTextForm::SetX(int64_t value) {
  const NumField field = x();
  // The x range depends on the current width, so x is clamped to where the whole text fits.
  c_.x = int32_t(std::clamp(value, field.minimum, field.maximum));
}

void DynamicTextForm::SetY(int64_t value) {
  const NumField field = y();
  c_.y = int32_t(std::clamp(value, field.minimum, field.maximum));
}

void DynamicTextForm::SetDoubleSize(bool on) {
  c_.doubleSize = on ? 1 : 0;
  c_.Refresh();
}

void DynamicTextForm::SetInverse(bool on) { c_.inverse = on ? 1 : 0; }

void DynamicTextForm::SetStation(int64_t value) { Address().SetStation(value); }

void DynamicTextForm::SetArea(int index) {
  Address().SetArea(index);
  // The area decides the byte size and so the range, which is why the rows are clamped right after
  // the change.
  ReformatToRange();
}

void DynamicTextForm::SetAddress(int64_t value) { Address().SetAddress(value); }

void DynamicTextForm::SetSubAddress(int64_t value) {
  // The sub-address is written only while its field is enabled for the current area.
  if (subAddress().enabled) Address().SetSubAddress(value);
}

void DynamicTextForm::SetSubType(int index) { Address().SetSubType(index); }

void DynamicTextForm::SetSigned(bool on) {
  // In hex mode the sign box is disabled, so the call is ignored.
  if (c_.decimalMode == 0) return;
  c_.signedFlag = on ? 1 : 0;
  ReformatToRange();
}

void DynamicTextForm::SetMode(int mode) {
  const uint8_t decimal = mode == kModeDecimal ? 1 : 0;
  // Leaving decimal mode drops the sign before the rows are reformatted in hex.
  const bool signCleared = decimal == 0 && c_.signedFlag != 0;
  if (signCleared) c_.signedFlag = 0;
  if (decimal != c_.decimalMode) {
    c_.decimalMode = decimal;
    // decimal (0 or 1) equals the mode constants. The rows clamp to 0..65535, not the area range;
    // for example, a signed -3 becomes 0. The open edit ends because its base no longer matches.
    ReformatValues(c_, decimal, kWordMax, 0);
    editing_.reset();
  }
  // The cleared sign then clamps the rows to the area's unsigned range. For example, 65535 becomes
  // 255 for a one-byte area.
  if (signCleared) ReformatToRange();
}

void DynamicTextForm::SetSettable(bool on) { c_.settable = on ? 1 : 0; }

}  // namespace pv570
