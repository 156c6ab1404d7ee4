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
// a PLC switched on later is picked up; while a request goes unanswered
// the rest of that refresh is skipped, the values keep what was last read.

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
  ModbusOutcome Run(const ModbusRequest& request, const std::vector<Placed>& placed, PlcValues& values);
  PointShape ShapeOf(const PlcPoint& point) const;

  ModbusLinkSettings settings_;
  PointShapes shapes_;
  std::unique_ptr<ModbusConnection> connection_;
  ModbusLinkState state_;
  // The plan of the points last refreshed: a screen is read again and again.
  std::vector<PlcPoint> plannedFor_;
  std::vector<Placed> placed_;
  std::vector<ModbusRequest> requests_;
};

}  // namespace pv570
