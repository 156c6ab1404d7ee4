// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/simulator/PanelNumbers.h"

#include <algorithm>
#include <cmath>

namespace pv570 {
namespace {

bool Scaled(const PanelRegisterItem& reg) { return reg.engineering && reg.limitsOn; }

// `v` moved from the range low..high onto toLow..toHigh, to the nearest whole number.
int64_t Rescale(int64_t v, int64_t low, int64_t high, int64_t toLow, int64_t toHigh) {
  if (high == low) return toLow;
  const long double share = (static_cast<long double>(v) - low) / (static_cast<long double>(high) - low);
  return toLow + std::llround(share * (static_cast<long double>(toHigh) - toLow));
}

// What the register's bytes hold (at most the 32 bits its limits have).
std::pair<int64_t, int64_t> WordRange(const PanelRegisterItem& reg) {
  const int bits = 8 * std::clamp(reg.bytes, 1, 4);
  if (reg.signedValue) return {-(int64_t{1} << (bits - 1)), (int64_t{1} << (bits - 1)) - 1};
  return {0, (int64_t{1} << bits) - 1};
}

bool Within(int64_t v, int64_t a, int64_t b) { return v >= std::min(a, b) && v <= std::max(a, b); }

}  // namespace

std::string PanelRegisterText(int64_t value, int cells, int decimals, bool signedValue, bool decimal) {
  if (cells <= 0) return {};
  const bool negative = value < 0;
  // The magnitude as an unsigned number: -2^63 has no positive twin.
  const uint64_t magnitude = negative ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits;
  const unsigned base = decimal ? 10 : 16;
  for (uint64_t rest = magnitude; rest != 0 || digits.empty(); rest /= base) {
    digits.insert(digits.begin(), "0123456789ABCDEF"[rest % base]);
  }
  if (decimals > 0) {
    if (digits.size() <= static_cast<size_t>(decimals)) digits.insert(0, size_t(decimals) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<size_t>(decimals), ".");
  }
  const size_t room = static_cast<size_t>(cells) - (signedValue ? 1 : 0);
  // An unsigned record has no place for a sign.
  if (digits.size() > room || (negative && !signedValue)) {
    return std::string(static_cast<size_t>(cells), '*');
  }
  if (negative) digits.insert(0, "-");
  return std::string(static_cast<size_t>(cells) - digits.size(), ' ') + digits;
}

int PanelScaledLength(int64_t value, int64_t zeroScale, int64_t fullScale, int length) {
  if (length <= 0 || fullScale == zeroScale) return 0;
  // In long double: the scales span up to 2^33 and the value any int64.
  const long double share =
      (static_cast<long double>(value) - zeroScale) / (static_cast<long double>(fullScale) - zeroScale);
  const long double dots = std::clamp(share, 0.0L, 1.0L) * length + 0.5L;
  return std::clamp(static_cast<int>(dots), 0, length);
}

int64_t PanelShownNumber(const PanelRegisterItem& reg, int64_t word) {
  if (!Scaled(reg)) return word;
  return Rescale(word, reg.inputLow, reg.inputHigh, reg.engLow, reg.engHigh);
}

std::optional<int64_t> PanelEnteredWord(const PanelRegisterItem& reg, int64_t number) {
  if (Scaled(reg)) {
    if (!Within(number, reg.engLow, reg.engHigh)) return std::nullopt;
    return Rescale(number, reg.engLow, reg.engHigh, reg.inputLow, reg.inputHigh);
  }
  const auto [low, high] = reg.limitsOn ? std::pair{reg.inputLow, reg.inputHigh} : WordRange(reg);
  if (!Within(number, low, high)) return std::nullopt;
  return number;
}

}  // namespace pv570
