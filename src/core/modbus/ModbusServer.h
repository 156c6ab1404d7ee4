// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The virtual panel as a Modbus server (slave): a PLC or any client reads
// and writes the panel's tables, RTU on a serial port (at the image's
// station) or TCP on HOST:PORT. What a client writes shows at the next
// refresh; what the panel writes (keys, entries) is there for the client
// to read. The four tables cover every address, so a client is never
// refused an address the image might use. Serving runs on a thread of its
// own until the object is destroyed.

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/modbus/ModbusAddressing.h"
#include "core/modbus/ModbusLinkSettings.h"
#include "core/modbus/ModbusLinkState.h"
#include "core/simulator/PanelScript.h"

struct _modbus;
struct _modbus_mapping_t;

namespace pv570 {

class ModbusServer final : public PlcValueSource {
 public:
  // Opens the port or listens; the error names the port or host and why.
  static Result<std::unique_ptr<ModbusServer>> Open(const ModbusLinkSettings& settings, PointShapes shapes);
  ~ModbusServer() override;

  Status Refresh(const std::vector<PlcPoint>& points, PlcValues& values) override;
  Status Send(const PanelWrite& write) override;

  // Connected once a client has sent a request.
  ModbusLinkState state() const;
  // The TCP port listened on (the one asked for, or the one the system
  // chose for port 0); 0 on a serial port.
  int port() const;
  // How many writes clients have made; a test waits on it.
  int writesReceived() const { return writes_.load(); }

 private:
  ModbusServer(const ModbusLinkSettings& settings, PointShapes shapes);
  void Serve();

  ModbusLinkSettings settings_;
  PointShapes shapes_;
  _modbus* context_ = nullptr;
  _modbus_mapping_t* mapping_ = nullptr;
  int listener_ = -1;
  mutable std::mutex lock_;
  ModbusLinkState state_;
  std::atomic<int> writes_{0};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace pv570
