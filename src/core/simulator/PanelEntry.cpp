// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/simulator/PanelEntry.h"

#include "core/simulator/PanelNumbers.h"

namespace pv570 {
namespace {

bool Fits(const std::string& text) { return text.find('*') == std::string::npos; }

}  // namespace

PanelEntry::PanelEntry(const PanelRegisterItem& reg, int64_t shown)
    : cells_(reg.cells), decimals_(reg.decimals), signed_(reg.signedValue), decimal_(reg.decimal), shown_(shown) {}

bool PanelEntry::Digit(int digit) {
  const uint64_t base = decimal_ ? 10 : 16;
  const uint64_t start = touched_ ? magnitude_ : 0;
  // Far beyond any register: the cells refuse it before it could overflow.
  if (start > (uint64_t{1} << 40)) return false;
  const uint64_t next = start * base + static_cast<uint64_t>(digit);
  const int64_t value = negative_ && touched_ ? -static_cast<int64_t>(next) : static_cast<int64_t>(next);
  if (!Fits(PanelRegisterText(value, cells_, decimals_, signed_, decimal_))) return false;
  if (!touched_) negative_ = false;
  touched_ = true;
  magnitude_ = next;
  return true;
}

void PanelEntry::ToggleSign() {
  // A HEX/BCD word has its digits only.
  if (!signed_ || !decimal_) return;
  if (!touched_) {
    // Before any digit the sign starts a negative number.
    touched_ = true;
    magnitude_ = 0;
    negative_ = true;
    return;
  }
  negative_ = !negative_;
}

void PanelEntry::Clear() {
  touched_ = true;
  negative_ = false;
  magnitude_ = 0;
}

int64_t PanelEntry::number() const {
  if (!touched_) return shown_;
  const auto m = static_cast<int64_t>(magnitude_);
  return negative_ ? -m : m;
}

std::string PanelEntry::Text() const {
  std::string text = PanelRegisterText(number(), cells_, decimals_, signed_, decimal_);
  // A minus typed before any digit shows, though the number is still 0.
  if (touched_ && negative_ && magnitude_ == 0) {
    const size_t first = text.find_first_not_of(' ');
    if (first != std::string::npos && first > 0) text[first - 1] = '-';
  }
  return text;
}

}  // namespace pv570
