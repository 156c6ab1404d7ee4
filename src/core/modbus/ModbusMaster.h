// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The virtual panel as a Modbus master: the PLC's values come from a live
// device, read in as few requests as the addresses allow, and what keys
// and value entries write is sent at once (function codes 5, 6 and 16 as
// the value's width needs; a bit of a register is read, changed and
// written back). Calls block for at most the link's timeout per request;
// the window runs them on a thread of its own (ModbusPoller). A write the
// PLC cannot take (discrete inputs, input registers) is refused with the
// reason, which the link's state keeps; nothing is sent.
//
// A port or host that cannot be opened is tried again on the next call, so
// a PLC switched on later is picked up; a port or connection that fails
// (an adapter pulled, the PLC closing the connection) is closed and opened
// again on the next call alike. While a request goes unanswered the rest of
// that refresh is skipped, the values keep what was last read.
//
// A PLC whose map has holes refuses a request across one with exception 02;
// the request's places are then read one by one, and the link remembers
// where its requests must break, so every value that exists is read and a
// PLC without holes still costs the fewest requests.

#include <map>
#include <memory>
#include <vector>

#include "core/modbus/ModbusAddressing.h"
#include "core/modbus/ModbusConnection.h"
#include "core/modbus/ModbusLinkSettings.h"
#include "core/modbus/ModbusLinkState.h"
#include "core/modbus/ModbusReadPlan.h"
#include "core/simulator/PanelScript.h"

namespace pv570 {

class ModbusMaster final : public PlcValueSource {
 public:
  ModbusMaster(ModbusLinkSettings settings, PointShapes shapes);
  ~ModbusMaster() override;

  Status Refresh(const std::vector<PlcPoint>& points, PlcValues& values) override;
  Status Send(const PanelWrite& write) override;

  const ModbusLinkState& state() const { return state_; }
  const ModbusLinkSettings& settings() const { return settings_; }
  // The requests a refresh of `points` sends (what a screen costs).
  std::vector<ModbusRequest> Plan(const std::vector<PlcPoint>& points);

 private:
  struct Placed {
    PlcPoint point;
    PointShape shape;
    ModbusPlace place;
  };
  Status Connect();
  void Prepare(const std::vector<PlcPoint>& points);
  Status Settle(const ModbusOutcome& outcome);
  void Drop(const ModbusOutcome& outcome);
  ModbusOutcome Run(const ModbusRequest& request, const std::vector<Placed>& placed, PlcValues& values);
  // Reads the places of a request the PLC refused with exception 02 one by
  // one and learns the split; the first fault of those reads.
  ModbusOutcome Split(const ModbusRequest& request, const ModbusOutcome& refused, PlcValues& values);
  PointShape ShapeOf(const PlcPoint& point) const;

  ModbusLinkSettings settings_;
  PointShapes shapes_;
  std::unique_ptr<ModbusConnection> connection_;
  ModbusLinkState state_;
  // The plan of the points last refreshed: a screen is read again and again.
  std::vector<PlcPoint> plannedFor_;
  std::vector<Placed> placed_;
  std::vector<ModbusRequest> requests_;
  // Where this PLC's requests break (see Split).
  ModbusSplits splits_;
};

}  // namespace pv570
