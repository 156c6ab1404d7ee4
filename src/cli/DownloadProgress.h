// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What `pv570 download` shows while the link runs: a progress bar on a
// terminal, plain lines otherwise, the "panel does not answer" notice, and
// a trace of every frame when asked. Ctrl-C (a flag the signal handler
// sets) cancels the transfer or, while the panel is silent, gives up.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "core/link/LinkObserver.h"

namespace pv570::cli {

// How long a silent panel is waited for when --wait is not given.
inline constexpr double kDefaultSilentWaitSeconds = 60;

// The wait for a silent panel: the one given; else, on a terminal, none
// (the user gives up with Ctrl-C, as with the editor's no-answer box);
// else kDefaultSilentWaitSeconds, since nobody is there to give up.
std::optional<double> SilentPanelWait(std::optional<double> given, bool terminal);

// Seconds as the user typed them: "60", "0.5".
std::string SecondsText(double seconds);

class DownloadProgress final : public LinkObserver {
 public:
  // `imageBytes` is the image the transfer sends (the driver is added once
  // the panel tells whether it needs it), for the byte count and the rate;
  // `waitSeconds` bounds the wait for a silent panel (none: until Ctrl-C).
  DownloadProgress(const std::atomic<bool>& interrupted, size_t imageBytes, std::optional<double> waitSeconds,
                   bool terminal);

  // Writes every frame to `path`; false when it cannot be created.
  bool OpenTrace(const std::string& path);

  void OnProgress(int position) override;
  void OnTransferPlanned(size_t imageBytes, size_t driverBytes) override;
  void OnDelivered(size_t bytes) override;
  void OnHardwareType(uint8_t hardwareVersion) override;
  void OnMessage(const std::string& text) override;
  void OnNoAnswer() override;
  void OnPanelAnswered() override;
  bool ShouldCancel() override { return interrupted_.load(); }
  bool ShouldGiveUp() override;
  void OnTraffic(const LinkTraffic& traffic) override;

  // Ends the bar's line.
  void Finish();
  bool waitedTooLong() const { return waitedTooLong_; }

 private:
  void Draw(int position);

  const std::atomic<bool>& interrupted_;
  size_t totalBytes_;
  const std::optional<double> waitSeconds_;
  const bool terminal_;
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::optional<std::chrono::steady_clock::time_point> silentSince_;
  bool waitedTooLong_ = false;
  int lastPrinted_ = -1;
  size_t bytesSent_ = 0;
  bool barOpen_ = false;
  std::ofstream trace_;
};

}  // namespace pv570::cli
