// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// pv570-panel as a child process, for the tests and the benchmark that drive
// it over a real pseudo-terminal: starts it, reads the device path it prints
// on its first line, and collects what it prints afterwards.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "core/Result.h"

namespace pv570 {

class PanelProcess {
 public:
  // Runs `program` with the arguments; fails when it cannot be started or
  // prints no first line within the time.
  static Result<std::unique_ptr<PanelProcess>> Start(const std::string& program, const std::vector<std::string>& args,
                                                     std::chrono::milliseconds firstLineWithin = std::chrono::seconds(5));
  // Stops the process (SIGTERM) when it still runs.
  ~PanelProcess();
  PanelProcess(const PanelProcess&) = delete;
  PanelProcess& operator=(const PanelProcess&) = delete;

  const std::string& device() const { return device_; }

  // Waits for the process to end and returns its exit status (128 + the
  // signal when a signal ended it); nullopt when it still runs after the time.
  std::optional<int> Wait(std::chrono::milliseconds within);
  // Asks the process to stop (SIGTERM) and waits for it.
  std::optional<int> Stop(std::chrono::milliseconds within = std::chrono::seconds(5));
  // Everything it printed after the first line, up to now.
  const std::string& output();

 private:
  PanelProcess(pid_t pid, int out) : pid_(pid), out_(out) {}
  void Drain(std::chrono::milliseconds within);

  pid_t pid_;
  int out_;
  std::string device_;
  std::string output_;
  std::optional<int> status_;
};

}  // namespace pv570
