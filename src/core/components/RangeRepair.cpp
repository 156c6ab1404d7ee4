// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/components/RangeRepair.h"

#include <limits>

namespace pv570 {

bool RepairRange(int32_t& high, int32_t& low, bool isSigned) {
  if (isSigned) {
    if (high > low) return false;
    if (low == -1) {
      high = -1;
      low = -2;
    } else if (low == std::numeric_limits<int32_t>::max()) {
      high = low;
      low = low - 1;
    } else {
      high = low + 1;
    }
    return true;
  }
  // Compared as unsigned: high 5 with low -1 (4294967295) is out of order and becomes -1 / -2,
  // shown as 4294967295 / 4294967294. High -1 with low 5 is left alone.
  const auto uHigh = static_cast<uint32_t>(high);
  const auto uLow = static_cast<uint32_t>(low);
  if (uHigh > uLow) return false;
  if (uLow == std::numeric_limits<uint32_t>::max()) {
    high = low;
    low = static_cast<int32_t>(uLow - 1);
  } else {
    high = static_cast<int32_t>(uLow + 1);
  }
  return true;
}

bool RepairRangeForRecord(int32_t& high, int32_t& low, bool isSigned, const char* highField, const char* lowField,
                          std::vector<FieldRepair>& repairs) {
  // The old values let only the changed fields be listed: signed high 3, low 5 becomes 6 / 5, so
  // only the high field is reported.
  const int32_t oldHigh = high, oldLow = low;
  if (!RepairRange(high, low, isSigned)) return false;
  // As the page shows them: unsigned limits as unsigned numbers.
  const auto shown = [isSigned](int32_t v) {
    return isSigned ? int64_t{v} : int64_t{static_cast<uint32_t>(v)};
  };
  if (high != oldHigh) repairs.push_back({highField, shown(oldHigh), shown(high)});
  if (low != oldLow) repairs.push_back({lowField, shown(oldLow), shown(low)});
  return true;
}

}  // namespace pv570
