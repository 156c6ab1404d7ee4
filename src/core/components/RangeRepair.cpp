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

}  // namespace pv570
