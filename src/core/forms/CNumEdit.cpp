// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forms/CNumEdit.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>

namespace pv570 {
namespace {

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

uint32_t HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<uint32_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<uint32_t>(c - 'a' + 10);
  return static_cast<uint32_t>(c - 'A' + 10);
}

// The hex text as a 32-bit number; nullopt when it needs more bits, so a
// long text is out of range instead of wrapping to a small number.
std::optional<uint32_t> ReadHex(const std::string& text) {
  uint64_t v = 0;
  for (char c : text) {
    v = v * 16 + HexDigit(c);
    if (v > std::numeric_limits<uint32_t>::max()) return std::nullopt;
  }
  return static_cast<uint32_t>(v);
}

// One decimal integer with an optional sign and nothing else.
enum class Decimal { kNotANumber, kTooLarge, kOk };
Decimal ReadDecimal(const std::string& text, int64_t& out) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) return Decimal::kNotANumber;
  int64_t v = 0;
  bool tooLarge = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return Decimal::kNotANumber;
    if (v < (int64_t{1} << 40)) v = v * 10 + (c - '0');
    else tooLarge = true;
  }
  out = negative ? -v : v;
  return tooLarge ? Decimal::kTooLarge : Decimal::kOk;
}

// A limit as a value of the box's width.
uint32_t UnsignedLimit(double d) {
  if (!(d > 0)) return 0;
  if (d >= 4294967295.0) return std::numeric_limits<uint32_t>::max();
  return static_cast<uint32_t>(d);
}
int32_t SignedLimit(double d) {
  if (d >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (d <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(d);
}

std::string Format(const char* format, uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}
std::string FormatSigned(int32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d", v);
  return buf;
}

}  // namespace

void CNumEdit::SetRange(double minimum, double maximum) {
  // The value the box holds is read within the limits it was shown under;
  // under the new ones it might read as 0 and never be pulled in.
  const uint32_t bits = GetValue();
  minimum_ = minimum;
  maximum_ = maximum;
  const uint32_t top = signedMode_ ? static_cast<uint32_t>(SignedLimit(maximum)) : UnsignedLimit(maximum);
  const uint32_t bottom = signedMode_ ? static_cast<uint32_t>(SignedLimit(minimum)) : UnsignedLimit(minimum);
  if (!(minimum < maximum)) {
    enabled_ = false;
    SetValue(top);
    return;
  }
  enabled_ = true;
  const double current = signedMode_ ? static_cast<double>(static_cast<int32_t>(bits)) : static_cast<double>(bits);
  if (current > maximum) {
    SetValue(top);
  } else if (current < minimum) {
    SetValue(bottom);
  }
}

void CNumEdit::SetHexMode(bool on, uint8_t protocolCode) {
  hexMode_ = on;
  if (protocolCode != 7) octalMode_ = false;
}

NumValidity CNumEdit::Validate() const {
  if (text_.empty()) return kNumEmpty;
  if (text_ == "-") return signedMode_ ? kNumLoneMinus : kNumNotANumber;

  double number = 0;
  if (hexMode_) {
    for (char c : text_) {
      if (!IsHexDigit(c)) return kNumNotANumber;
    }
    const auto v = ReadHex(text_);
    if (!v) return kNumOutOfRange;
    number = signedMode_ ? static_cast<double>(static_cast<int32_t>(*v)) : static_cast<double>(*v);
  } else {
    int64_t v = 0;
    switch (ReadDecimal(text_, v)) {
      case Decimal::kNotANumber: return kNumNotANumber;
      case Decimal::kTooLarge: return kNumOutOfRange;
      case Decimal::kOk: break;
    }
    if (signedMode_) {
      if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return kNumOutOfRange;
      number = static_cast<double>(v);
    } else {
      // A negative number read in unsigned mode is its 32-bit pattern, so it
      // fails the range as the huge number it is.
      if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<uint32_t>::max()) return kNumOutOfRange;
      number = static_cast<double>(static_cast<uint32_t>(v));
    }
  }
  if (number > maximum_ || number < minimum_) return kNumOutOfRange;
  if (octalMode_) {
    for (char c : text_) {
      if (c < '0' || c > '7') return kNumNotANumber;
    }
  }
  return kNumValid;
}

uint32_t CNumEdit::GetValue() const {
  if (Validate() != kNumValid) return 0;
  if (hexMode_) return *ReadHex(text_);
  if (octalMode_) {
    // Octal texts hold digits only (Validate checked it).
    uint32_t v = 0;
    for (char c : text_) v = v * 8 + static_cast<uint32_t>(c - '0');
    return v;
  }
  int64_t v = 0;
  ReadDecimal(text_, v);
  return static_cast<uint32_t>(v);
}

void CNumEdit::SetValue(uint32_t value) {
  if (hexMode_) {
    ShowText(Format("%X", value));
  } else if (signedMode_) {
    // The maximum is applied last, so a range whose minimum is above its
    // maximum (a disabled box) shows the maximum.
    int32_t v = static_cast<int32_t>(value);
    if (v < minimum_) v = SignedLimit(minimum_);
    if (v > maximum_) v = SignedLimit(maximum_);
    ShowText(octalMode_ ? Format("%o", static_cast<uint32_t>(v)) : FormatSigned(v));
  } else {
    uint32_t v = value;
    if (v < minimum_) v = UnsignedLimit(minimum_);
    if (v > maximum_) v = UnsignedLimit(maximum_);
    // Octal shows the value as given: the limits of an octal box apply to its
    // digits read as a decimal number, which Validate checks.
    ShowText(octalMode_ ? Format("%o", value) : Format("%u", v));
  }
  Write(GetValue());
}

void CNumEdit::Step(int delta) {
  const int64_t amount = int64_t{delta} * step_;
  const uint32_t current = GetValue();
  if (signedMode_) {
    int64_t v = int64_t{static_cast<int32_t>(current)} + amount;
    if (static_cast<double>(v) > maximum_) v = SignedLimit(maximum_);
    if (static_cast<double>(v) < minimum_) v = SignedLimit(minimum_);
    if (v > std::numeric_limits<int32_t>::max()) v = std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) v = std::numeric_limits<int32_t>::min();
    SetValue(static_cast<uint32_t>(static_cast<int32_t>(v)));
    return;
  }
  uint32_t v = current + static_cast<uint32_t>(amount);
  if (static_cast<double>(v) > maximum_ + static_cast<double>(amount)) {
    v = UnsignedLimit(minimum_);  // the sum wrapped below zero
  } else if (v > maximum_) {
    v = UnsignedLimit(maximum_);
  } else if (v < minimum_) {
    v = UnsignedLimit(minimum_);
  }
  SetValue(v);
}

CNumEdit::TypedChar CNumEdit::BeforeCharacter(char32_t ch) {
  if (ch == U' ') return {false, false};
  switch (Validate()) {
    case kNumOutOfRange:
    case kNumNotANumber:
      SetValue(GetValue());
      return {true, true};
    default:
      Write(GetValue());
      return {true, false};
  }
}

bool CNumEdit::Holds(const std::string& text) const {
  // Octal limits apply to the digits read as a decimal number, so octal
  // texts have the decimal room.
  const auto digits = [this](double limit) {
    if (hexMode_) {
      return Format("%X", signedMode_ ? static_cast<uint32_t>(SignedLimit(limit)) : UnsignedLimit(limit)).size();
    }
    return Format("%u", UnsignedLimit(limit < 0 ? -limit : limit)).size();
  };
  size_t length = text.size();
  if (length > 0 && (text[0] == '-' || text[0] == '+')) --length;
  return length <= std::max(digits(minimum_), digits(maximum_));
}

bool CNumEdit::TextChanged(std::string text, bool hasFocus) {
  text_ = std::move(text);
  if (!hasFocus) {
    changed_ = false;
    return false;
  }
  changed_ = true;
  const NumValidity v = Validate();
  if (v == kNumOutOfRange || v == kNumNotANumber) return true;
  Write(GetValue());
  return false;
}

int CNumEdit::bindKind() const {
  switch (bound_.index()) {
    case 1: return 1;
    case 2: return 2;
    case 3: case 4: return 3;
    default: return -1;
  }
}

void CNumEdit::Write(uint32_t value) {
  if (auto* p = std::get_if<uint8_t*>(&bound_)) **p = static_cast<uint8_t>(value);
  if (auto* p = std::get_if<uint16_t*>(&bound_)) **p = static_cast<uint16_t>(value);
  if (auto* p = std::get_if<uint32_t*>(&bound_)) **p = value;
  if (auto* p = std::get_if<int32_t*>(&bound_)) **p = static_cast<int32_t>(value);
  if (onWrite) onWrite(value);
}

}  // namespace pv570
