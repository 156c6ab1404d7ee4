// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modbus/ModbusReadPlan.h"

#include <algorithm>
#include <tuple>

namespace pv570 {

std::vector<ModbusRequest> PlanReads(std::vector<ModbusPlace> places) {
  std::sort(places.begin(), places.end(), [](const ModbusPlace& a, const ModbusPlace& b) {
    return std::tuple(a.station, a.table, a.address, a.count) < std::tuple(b.station, b.table, b.address, b.count);
  });
  std::vector<ModbusRequest> requests;
  for (const ModbusPlace& place : places) {
    const int limit = IsBitTable(place.table) ? kMaxReadBits : kMaxReadRegisters;
    const int end = place.address + place.count;
    if (!requests.empty()) {
      ModbusRequest& last = requests.back();
      if (last.station == place.station && last.table == place.table && end - last.address <= limit) {
        last.count = std::max(last.count, end - last.address);
        continue;
      }
    }
    requests.push_back({place.station, place.table, place.address, place.count});
  }
  return requests;
}

bool Covers(const ModbusRequest& request, const ModbusPlace& place) {
  return request.station == place.station && request.table == place.table && place.address >= request.address &&
         place.address + place.count <= request.address + request.count;
}

}  // namespace pv570
