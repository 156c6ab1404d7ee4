// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panel simulator served on a real pseudo-terminal from a thread of the
// test, and the tool's end: a download through SerialPort on the real clock.

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <thread>

#include "core/link/LinkSession.h"
#include "core/simulator/PanelServer.h"
#include "core/simulator/PanelSimulator.h"
#include "core/simulator/PseudoTerminal.h"

namespace pv570::test {

class PanelThread {
 public:
  PanelThread(const PanelIdentity& identity, const PanelFaults& faults, const LinkConfig& config,
              const PanelServeOptions& options = {});
  // Stops the simulator if it still runs.
  ~PanelThread();

  const std::string& device() const { return pty_->devicePath(); }
  // Stops serving (when it has not stopped at the completion mark) and
  // gives the simulator to look at.
  const PanelSimulator& Stop();

 private:
  std::unique_ptr<PseudoTerminal> pty_;
  PanelSimulator panel_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A short tick keeps the fault tests fast; the limits count ticks either way.
LinkConfig FastLinkConfig();

struct Download {
  LinkOutcome outcome;
  int noAnswer = 0;
  int answered = 0;
  size_t bytesSent = 0;
  size_t bytesReceived = 0;
  std::chrono::nanoseconds took{0};
};
// Runs a session over the serial port on `device`. With `giveUpAfterNoAnswer`
// the front end gives up as soon as the panel is reported silent.
Download RunDownload(const std::string& device, const LinkConfig& config, const LinkJob& job,
                     bool giveUpAfterNoAnswer = false);

// A fresh folder under the system's temporary folder, removed at the end.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Runs pv570-panel with `args` (quoted for the shell) to its end, under
// `environment`, and gives its exit status and standard error.
std::pair<int, std::string> RunToEnd(const std::string& args,
                                     const std::string& environment = "env QT_QPA_PLATFORM=offscreen");

Bytes TestImage(size_t size);
DriverRecord TestDriver(size_t size, uint8_t version);

}  // namespace pv570::test
