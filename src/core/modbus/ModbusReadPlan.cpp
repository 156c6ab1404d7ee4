// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modbus/ModbusReadPlan.h"

#include <algorithm>
#include <tuple>

namespace pv570 {

namespace {

void SortPlaces(std::vector<ModbusPlace>& places) {
  std::sort(places.begin(), places.end(), [](const ModbusPlace& a, const ModbusPlace& b) {
    return std::tuple(a.station, a.table, a.address, a.count) < std::tuple(b.station, b.table, b.address, b.count);
  });
}

}  // namespace

std::vector<ModbusRequest> PlanReads(std::vector<ModbusPlace> places, const ModbusSplits& splits) {
  SortPlaces(places);
  std::vector<ModbusRequest> requests;
  for (const ModbusPlace& place : places) {
    const int limit = IsBitTable(place.table) ? kMaxReadBits : kMaxReadRegisters;
    const int end = place.address + place.count;
    if (!requests.empty()) {
      ModbusRequest& last = requests.back();
      if (Covers(last, place)) continue;
      const bool split = splits.count({place.station, place.table, place.address}) != 0;
      if (!split && last.station == place.station && last.table == place.table && end - last.address <= limit) {
        last.count = std::max(last.count, end - last.address);
        continue;
      }
    }
    requests.push_back({place.station, place.table, place.address, place.count});
  }
  return requests;
}

void LearnSplits(std::vector<ModbusPlace> places, const std::set<std::tuple<int, ModbusTable, int, int>>& absent,
                 ModbusSplits& splits) {
  SortPlaces(places);
  const auto lacking = [&](const ModbusPlace& p) {
    return absent.count({p.station, p.table, p.address, p.count}) != 0;
  };
  int end = 0;  // of the places before, in their station and table
  for (size_t i = 0; i < places.size(); ++i) {
    const ModbusPlace& place = places[i];
    if (i > 0) {
      const ModbusPlace& before = places[i - 1];
      const bool same = before.station == place.station && before.table == place.table;
      if (same && (place.address > end || lacking(before) || lacking(place))) {
        splits.insert({place.station, place.table, place.address});
      }
      if (!same) end = 0;
    }
    end = std::max(end, place.address + place.count);
  }
}

bool Covers(const ModbusRequest& request, const ModbusPlace& place) {
  return request.station == place.station && request.table == place.table && place.address >= request.address &&
         place.address + place.count <= request.address + request.count;
}

}  // namespace pv570
