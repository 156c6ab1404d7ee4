#include "core/simulator/PanelNumbers.h"

#include <algorithm>

namespace pv570 {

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

}  // namespace pv570
