// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The virtual panel as a Modbus server (slave): a PLC or any client reads
// and writes the panel's tables, RTU on a serial port (at the image's
// station) or TCP on HOST:PORT. What a client writes shows at the next
// refresh; what the panel writes (keys, entries) is there for the client
// to read. The four tables cover every address, so a client is never
// refused an address the image might use. Serving runs on a thread of its
// own until the object is destroyed.
//
// No client can hold up the panel or the other clients: on TCP several
// masters are served at once, a master silent for the idle time is let go
// (a half-open connection after a PLC's restart too), and one that does not
// take its reply within the send time is dropped. The tables are locked
// only while a request is applied to them, never while a reply is sent, so
// the panel's refresh never waits on a client; stopping waits for at most
// one send time.

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "core/modbus/ModbusAddressing.h"
#include "core/modbus/ModbusLinkSettings.h"
#include "core/modbus/ModbusLinkState.h"
#include "core/modbus/ModbusTables.h"
#include "core/simulator/PanelScript.h"

struct _modbus;

namespace pv570 {

struct ModbusServeLimits {
  // TCP connections served at once; more wait to be accepted until one goes.
  int masters = 8;
  // A master that sends nothing for this long is let go (on a serial line it
  // no longer counts as connected).
  std::chrono::milliseconds idle{60'000};
  // A reply a master does not take within this time drops that master.
  std::chrono::milliseconds send{1'000};
};

class ModbusServer final : public PlcValueSource {
 public:
  // Opens the port or listens; the error names the port or host and why.
  static Result<std::unique_ptr<ModbusServer>> Open(const ModbusLinkSettings& settings, PointShapes shapes,
                                                    ModbusServeLimits limits = {});
  ~ModbusServer() override;

  Status Refresh(const std::vector<PlcPoint>& points, PlcValues& values) override;
  Status Send(const PanelWrite& write) override;

  // Connected while a master that has sent a request is connected (on a
  // serial line: has been heard within the idle time), with how many masters
  // are connected.
  ModbusLinkState state() const;
  // The TCP port listened on (the one asked for, or the one the system
  // chose for port 0); 0 on a serial port.
  int port() const;
  // How many writes clients have made; a test waits on it.
  int writesReceived() const { return writes_.load(); }

 private:
  struct Master;

  ModbusServer(const ModbusLinkSettings& settings, PointShapes shapes, ModbusServeLimits limits);
  void ServeTcp();
  void ServeLine();
  // The reply's PDU to the request's PDU, the tables locked meanwhile.
  std::vector<uint8_t> Apply(std::span<const uint8_t> request);
  // Takes what `master` sent and answers each whole request; false when the
  // master is to be dropped.
  bool Hear(Master& master);
  bool SendAll(int socket, std::span<const uint8_t> bytes) const;
  void Publish(int masters, bool served);

  ModbusLinkSettings settings_;
  PointShapes shapes_;
  ModbusServeLimits limits_;
  _modbus* context_ = nullptr;
  int listener_ = -1;
  mutable std::mutex lock_;
  ModbusTables tables_;
  ModbusLinkState state_;
  std::atomic<int> writes_{0};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace pv570
