// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The read requests of one refresh: neighbouring places of one station and
// table joined into one request as far as the function allows (125
// registers, 2,000 bits), so a screen costs as few requests as its
// addresses allow. Gaps between places are read along with them: a request
// that spans a gap is cheaper on the line than a second request.

#include <vector>

#include "core/modbus/ModbusAddressing.h"

namespace pv570 {

inline constexpr int kMaxReadRegisters = 125;
inline constexpr int kMaxReadBits = 2000;

struct ModbusRequest {
  int station = 1;
  ModbusTable table = ModbusTable::HoldingRegisters;
  int address = 0;
  int count = 0;
  bool operator==(const ModbusRequest&) const = default;
};

// The fewest requests that cover every place: by station, table and
// address, each request starting at the lowest place not yet covered and
// reaching as far as the limit allows. A place is never split over two
// requests (a 32-bit value is read in one).
std::vector<ModbusRequest> PlanReads(std::vector<ModbusPlace> places);

// Whether `request` covers every entry of `place`.
bool Covers(const ModbusRequest& request, const ModbusPlace& place);

}  // namespace pv570
