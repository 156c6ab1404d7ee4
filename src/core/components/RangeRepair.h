#pragma once
// The repair of an upper and a lower bound entered the wrong way round
// (register input limits, bar and trend scales). The download sends the
// repaired pair, and asks the user before sending.

#include <cstdint>

namespace pv570 {

// Makes `high` greater than `low`: when high <= low (compared as signed or
// as unsigned 32-bit numbers), high becomes low + 1, with two exceptions:
//  - signed, low = -1: the pair becomes high -1, low -2 (never 0 / -1);
//  - low at the top of its range, where low + 1 would wrap round to the
//    bottom: the pair becomes the top and the value just below it.
// Returns true when the pair was changed.
bool RepairRange(int32_t& high, int32_t& low, bool isSigned);

}  // namespace pv570
