// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The repair of an upper and a lower bound entered the wrong way round
// (register input limits, bar and trend scales). The download sends the
// repaired pair, and asks the user before sending.

#include <cstdint>
#include <vector>

#include "core/components/CompileTables.h"

namespace pv570 {

// Makes `high` greater than `low`: when high <= low (compared as signed or
// as unsigned 32-bit numbers), high becomes low + 1, with two exceptions:
//  - signed, low = -1: the pair becomes high -1, low -2 (never 0 / -1);
//  - low at the top of its range, where low + 1 would wrap round to the
//    bottom: the pair becomes the top and the value just below it.
// Returns true when the pair was changed.
bool RepairRange(int32_t& high, int32_t& low, bool isSigned);

// RepairRange on the values a record sends (copies of the stored fields),
// listing each field it changed, by name, in `repairs`.
bool RepairRangeForRecord(int32_t& high, int32_t& low, bool isSigned, const char* highField, const char* lowField,
                          std::vector<FieldRepair>& repairs);

}  // namespace pv570
