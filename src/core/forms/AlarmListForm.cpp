// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forms/AlarmListForm.h"

#include <algorithm>
#include <cstdio>

#include "core/protocol/AreaTypeCode.h"
#include "core/protocol/ProtocolSet.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

namespace pv570 {
namespace {

// Their start coil counts from 1.
constexpr ProtocolSet kAddressFromOne = {3, 16, 19, 21, 25, 33, 34};
// Their start coil has a sub-address, typed in hexadecimal; the others have
// none (0 only).
constexpr ProtocolSet kHexSubAddress = {1, 2, 5, 6, 7, 14, 15, 19, 21, 25, 27, 29, 30, 32, 35, 36, 44};
// Their sub-address field stays hidden whatever the profile says, but for
// 19 and 25 a register area ("3x", "4x") brings it back.
constexpr ProtocolSet kNoSubAddress = {19, 20, 23, 24, 25, 37};
constexpr ProtocolSet kSubAddressByArea = {19, 25};

// Row labels of the protocols with a sub-address, by how they write a bit
// of a word.
constexpr ProtocolSet kDotAfterByte = {2, 29, 30, 36};  // "M10.7": bytes of 8 bits
constexpr ProtocolSet kHexDigit = {11, 12, 18, 22};     // "M107": the bit as the last hex digit
constexpr ProtocolSet kCoilNumber = {20, 21, 23, 24, 25, 37};
constexpr uint8_t kSlashProtocol = 15;                  // "B3:10/7"
// And of those without: "/12" for the Modbus family, octal for protocol 7.
constexpr ProtocolSet kSlashNumber = {3, 16, 34};
constexpr uint8_t kOctalProtocol = 7;
// Protocol 1 has as many rows as one element of its area has bits.
constexpr uint8_t kElementBitsProtocol = 1;

// The floating box shows about this many rows; past them it is hidden.
constexpr int kVisibleRows = 15;

int64_t Bounded(const NumField& f, int64_t typed) { return std::clamp(typed, f.minimum, f.maximum); }

std::string Printed(const char* format, long a, long b = 0, long c = 0) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, a, b, c);
  return buffer;
}

}  // namespace

AlarmListForm::AlarmListForm(const ProtocolProfile& profile, const CAlarmList& alarms)
    : profile_(profile), working_(alarms), original_(alarms) {
  if (!profile_.alarmAreas.empty()) {
    working_.areaIndex = std::min<uint8_t>(working_.areaIndex, uint8_t(profile_.alarmAreas.size() - 1));
  }
  working_.station = uint8_t(Station().value);
  working_.address = uint16_t(Address().value);
  working_.subAddress = uint8_t(SubAddress().value);
  working_.bitOffset = uint8_t(Offset().value);
  Trim();
}

int AlarmListForm::areaBytes() const { return AreaBytes(profile_, working_.areaIndex, AreaList::Register); }

std::string_view AlarmListForm::areaName() const {
  if (profile_.alarmAreas.empty()) return {};
  return profile_.alarmAreas[std::min<size_t>(working_.areaIndex, profile_.alarmAreas.size() - 1)];
}

NumField AlarmListForm::Station() const {
  return ClampedField(working_.station, profile_.stationMin, profile_.stationMax,
                      profile_.hexAddress ? NumBase::Hex : NumBase::Decimal);
}

NumField AlarmListForm::Address() const {
  NumBase base = profile_.hexAddress ? NumBase::Hex : NumBase::Decimal;
  if (profile_.code == kOctalProtocol) base = NumBase::Octal;
  return ClampedField(working_.address, kAddressFromOne.Contains(profile_.code) ? 1 : 0, profile_.bitAddressMax, base);
}

ChoiceField AlarmListForm::Area() const {
  ChoiceField c;
  c.entries = profile_.alarmAreas;
  c.chosen = c.entries.empty() ? -1 : working_.areaIndex;
  return c;
}

NumField AlarmListForm::SubAddress() const {
  const uint8_t code = profile_.code;
  NumField f = kHexSubAddress.Contains(code) ? ClampedField(working_.subAddress, 0, profile_.bitIndexMax, NumBase::Hex)
                                             : ClampedField(working_.subAddress, 0, 0, NumBase::Decimal);
  f.shown = profile_.showBitSubAddress && !kNoSubAddress.Contains(code);
  if (kSubAddressByArea.Contains(code)) f.shown = areaName() == "3x" || areaName() == "4x";
  return f;
}

NumField AlarmListForm::Offset() const {
  NumField f = ClampedField(working_.bitOffset, 0, std::max(0, 8 * areaBytes() - 1), NumBase::Hex);
  f.shown = profile_.showOffset;
  return f;
}

void AlarmListForm::Entered(uint8_t before, uint8_t after) { startCoilEntered_ = startCoilEntered_ || before != after; }

void AlarmListForm::SetStation(int64_t typed) {
  const uint8_t before = working_.station;
  working_.station = uint8_t(Bounded(Station(), typed));
  Entered(before, working_.station);
}

void AlarmListForm::SetAddress(int64_t typed) {
  const uint16_t before = working_.address;
  working_.address = uint16_t(Bounded(Address(), typed));
  startCoilEntered_ = startCoilEntered_ || before != working_.address;
}

void AlarmListForm::ChooseArea(int index) {
  if (profile_.alarmAreas.empty()) return;
  const uint8_t before = working_.areaIndex;
  working_.areaIndex = uint8_t(std::clamp(index, 0, int(profile_.alarmAreas.size()) - 1));
  Entered(before, working_.areaIndex);
  // The new area's word may have fewer bits, and its fields other ranges.
  working_.bitOffset = uint8_t(Offset().value);
  working_.subAddress = uint8_t(SubAddress().value);
  Trim();
}

void AlarmListForm::SetSubAddress(int64_t typed) {
  const uint8_t before = working_.subAddress;
  working_.subAddress = uint8_t(Bounded(SubAddress(), typed));
  Entered(before, working_.subAddress);
}

void AlarmListForm::SetOffset(int64_t typed) {
  const uint8_t before = working_.bitOffset;
  working_.bitOffset = uint8_t(Bounded(Offset(), typed));
  Entered(before, working_.bitOffset);
  Trim();
}

size_t AlarmListForm::rowLimit() const {
  size_t limit = CAlarmList::kMaxTexts;
  const int bits = 8 * areaBytes();
  if (profile_.code == kElementBitsProtocol && bits > 0) limit = std::min<size_t>(limit, size_t(bits));
  // Every coil must lie in the start word.
  if (profile_.showOffset && bits > 0) limit = std::min<size_t>(limit, size_t(std::max(0, bits - working_.bitOffset)));
  return limit;
}

void AlarmListForm::Trim() {
  if (working_.texts.size() > rowLimit()) working_.texts.resize(rowLimit());
  if (editRow_ && *editRow_ >= RowCount()) editRow_.reset();
}

int AlarmListForm::RowCount() const {
  const size_t n = working_.texts.size();
  return int(n < rowLimit() ? n + 1 : n);
}

std::string AlarmListForm::RowLabel(int row) const {
  if (row < 0 || size_t(row) >= working_.texts.size()) return {};
  const uint8_t code = profile_.code;
  const long a = working_.address;
  const long s = working_.subAddress;
  const long k = row;
  const long bits = 8L * areaBytes();
  const std::string area(areaName());

  if (profile_.showOffset) {
    const long m = working_.bitOffset + k;
    return Printed("%04lx %02lx %02lx", a, s, bits > 0 ? m % bits : m);
  }
  if (profile_.showBitSubAddress) {
    const long m = s + k;
    if (kDotAfterByte.Contains(code)) {
      // An element of one byte leaves no bits in this count; the coils are
      // then simply numbered.
      const long b = bits - 8;
      if (b <= 0) return area + Printed("%ld", a + k);
      return area + Printed("%ld.%lx", a + m / b, m % b);
    }
    if (kCoilNumber.Contains(code) || (code == 19 && area == "0x") || bits == 0) {
      return area + Printed("%ld", a + k);
    }
    if (kHexDigit.Contains(code)) return area + Printed("%ld%lx", a + m / bits, m % bits);
    if (code == kSlashProtocol) return area + Printed(":%ld/%lx", a + m / bits, m % bits);
    return area + Printed("%ld.%lx", a + m / bits, m % bits);
  }
  if (kSlashNumber.Contains(code)) return area + Printed("/%ld", a + k);
  if (code == kOctalProtocol) return area + Printed("%lo", a + k);
  return area + Printed("%ld", a + k);
}

std::string AlarmListForm::RowText(int row) const {
  if (row < 0 || size_t(row) >= working_.texts.size()) return {};
  return working_.texts[size_t(row)];
}

TextField AlarmListForm::Editor() const {
  TextField t;
  t.byteLimit = CAlarmList::kMaxTextBytes;
  t.shown = editRow_.has_value();
  if (editRow_) t.text = RowText(*editRow_);
  return t;
}

void AlarmListForm::ClickRow(int row) {
  if (row < 0 || row >= RowCount()) return;
  editRow_ = row;
}

void AlarmListForm::SetEditText(std::string_view typed) {
  if (!editRow_) return;
  // What the box would keep of the bytes given.
  std::string text;
  for (size_t i = 0; i < typed.size();) {
    const size_t n = CharLength(typed, i);
    const std::string_view character = typed.substr(i, n);
    i += n;
    if (!IsPanelText(character)) continue;
    if (text.size() + character.size() > CAlarmList::kMaxTextBytes) break;
    text += character;
  }

  std::vector<std::string>& texts = working_.texts;
  const size_t row = size_t(*editRow_);
  const size_t n = texts.size();
  if (row >= n) {
    // The new-text row: the text is appended, and the row is then the last.
    if (!text.empty()) texts.push_back(std::move(text));
  } else if (!text.empty() || row + 1 == n) {
    texts[row] = std::move(text);
  } else {
    // An earlier row cleared: it stays as an empty entry while a text
    // follows it; with only empty rows after it, it goes with them.
    texts[row].clear();
    while (!texts.empty() && texts.back().empty()) texts.pop_back();
    // The box then stands on the row for a new text.
    if (row > texts.size()) editRow_ = int(texts.size());
  }
}

void AlarmListForm::PressEnter() {
  if (!editRow_ || RowText(*editRow_).empty()) return;
  const int row = *editRow_;
  if (size_t(row) + 1 < rowLimit()) {
    // Grid rows count from 1 under the header.
    if (row + 2 > kVisibleRows) editRow_.reset();
    else editRow_ = row + 1;
  } else {
    editRow_ = 0;
  }
}

std::string AlarmListForm::KeepTyped(std::string_view utf8) {
  std::string kept;
  for (size_t i = 0; i < utf8.size();) {
    const size_t n = Utf8CharLength(utf8, i);
    const auto gbk = Utf8ToGbk(utf8.substr(i, n));
    i += n;
    if (!gbk || !IsPanelText(*gbk)) continue;
    if (kept.size() + gbk->size() > CAlarmList::kMaxTextBytes) break;
    kept += *gbk;
  }
  return kept;
}

CAlarmList AlarmListForm::Confirmed() const {
  CAlarmList list = working_;
  while (!list.texts.empty() && list.texts.back().empty()) list.texts.pop_back();
  return list;
}

CAlarmList AlarmListForm::Cancelled() const {
  if (!startCoilEntered_) return original_;
  CAlarmList list = working_;
  list.texts = original_.texts;
  return list;
}

}  // namespace pv570
