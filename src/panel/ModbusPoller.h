// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A live link's requests off the window's thread: a worker reads the points
// the panel shows (at most every 100 ms) and sends what the panel writes,
// and each refresh's values and the link's state come back to the window's
// thread as a signal. A PLC that does not answer only makes the worker wait
// its timeout; the window goes on drawing and taking keys.

#include <QObject>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "core/modbus/ModbusLinkState.h"
#include "core/simulator/PanelScript.h"
#include "core/simulator/VirtualPanel.h"

namespace pv570 {

// One refresh as the window receives it.
struct PolledValues {
  // Those read; a refresh cut short by a silent PLC brings fewer or none.
  std::vector<std::pair<PlcPoint, int64_t>> values;
  ModbusLinkState state;
  // How many writes had been sent before the values were read: values read
  // before the window's latest write would undo it on the screen.
  uint64_t writesSent = 0;
};

class ModbusPoller final : public QObject {
  Q_OBJECT

 public:
  // `state` tells the source's link state; the worker calls it after each refresh.
  ModbusPoller(std::unique_ptr<PlcValueSource> source, std::function<ModbusLinkState()> state,
               QObject* parent = nullptr);
  // Stops the worker (see Stop).
  ~ModbusPoller() override;

  // The points each refresh reads from now on.
  void SetPoints(std::vector<PlcPoint> points);
  // Queues a write; returns how many writes have been queued so far.
  uint64_t Send(const PanelWrite& write);
  // Ends the worker, waiting for the request under way (at most the link's
  // timeout); writes still queued are dropped, never sent.
  void Stop();

 signals:
  void polled(const pv570::PolledValues& result);

 private:
  void Work();

  std::unique_ptr<PlcValueSource> source_;
  std::function<ModbusLinkState()> state_;
  std::mutex lock_;
  std::condition_variable wake_;
  std::vector<PlcPoint> points_;
  std::deque<PanelWrite> writes_;
  uint64_t queued_ = 0;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace pv570
