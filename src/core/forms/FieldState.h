// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a page or dialog control shows, as the forms rules answer it: the
// value, the range and base of a numeric field, the state of a check box,
// the entries of a combo box, the words of a label, and whether the control is enabled and shown.
// The widgets only copy these onto themselves.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace pv570 {

// How a numeric field shows and reads its number.
enum class NumBase : uint8_t { Decimal, Hex, Octal, Signed };

struct NumField {
  int64_t value = 0;
  int64_t minimum = 0;
  int64_t maximum = 0;
  NumBase base = NumBase::Decimal;
  bool enabled = true;
  bool shown = true;
  bool operator==(const NumField&) const = default;
};

struct CheckField {
  bool checked = false;
  bool enabled = true;
  bool shown = true;
  bool operator==(const CheckField&) const = default;
};

// A combo box or a radio group: the entries (UTF-8) and the chosen one
// (-1: none). A radio group leaves `entries` empty.
struct ChoiceField {
  std::vector<std::string> entries;
  int chosen = -1;
  bool enabled = true;
  bool shown = true;
  bool operator==(const ChoiceField&) const = default;
};

// A numeric field of `minimum` .. `maximum` showing `value` brought into
// that range; a maximum below the minimum leaves the single value minimum.
inline NumField ClampedField(int64_t value, int64_t minimum, int64_t maximum, NumBase base = NumBase::Decimal) {
  NumField field;
  field.minimum = minimum;
  field.maximum = std::max(minimum, maximum);
  field.value = std::clamp(value, field.minimum, field.maximum);
  field.base = base;
  return field;
}

// A text field: the text in GBK and its byte limit.
struct TextField {
  std::string text;
  size_t byteLimit = 65535;
  bool enabled = true;
  bool shown = true;
  bool operator==(const TextField&) const = default;
};

// A static text whose words or state follow the values (UTF-8).
struct LabelField {
  std::string text;
  bool enabled = true;
  bool shown = true;
  bool operator==(const LabelField&) const = default;
};

}  // namespace pv570
