// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The read requests of one refresh: neighbouring places of one station and
// table joined into one request as far as the function allows (125
// registers, 2,000 bits), so a screen costs as few requests as its
// addresses allow. Gaps between places are read along with them: a request
// that spans a gap is cheaper on the line than a second request, unless the
// PLC has no entries there and refuses the request (exception 02); what the
// link learns from that is kept as splits, places that begin a request.

#include <set>
#include <tuple>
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

// The places (station, table, address) that begin a request of their own:
// the PLC would not read them together with what lies before them.
using ModbusSplits = std::set<std::tuple<int, ModbusTable, int>>;

// The fewest requests that cover every place: by station, table and
// address, each request starting at the lowest place not yet covered and
// reaching as far as the limit allows, and at every place in `splits`. A
// place is never split over two requests (a 32-bit value is read in one).
std::vector<ModbusRequest> PlanReads(std::vector<ModbusPlace> places, const ModbusSplits& splits = {});

// What a refusal with exception 02 of a request over `places` teaches, once
// each place has been read alone (`absent`: the PLC refused that one too):
// a place after a gap, and a place beside one the PLC lacks, begins a
// request. Neighbours the PLC has stay in one request.
void LearnSplits(std::vector<ModbusPlace> places, const std::set<std::tuple<int, ModbusTable, int, int>>& absent,
                 ModbusSplits& splits);

// Whether `request` covers every entry of `place`.
bool Covers(const ModbusRequest& request, const ModbusPlace& place);

}  // namespace pv570
