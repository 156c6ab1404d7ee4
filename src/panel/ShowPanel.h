// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// pv570-panel --show: the simulator with its virtual panel window. The
// serving loop runs on a thread of its own; each download that completes is
// handed to the window (a queued signal), which then runs what the panel
// received. The window's own image, if any, comes from --image.

#include <QObject>
#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "core/link/Transport.h"
#include "core/simulator/PanelServer.h"
#include "core/simulator/PanelSimulator.h"
#include "core/simulator/VirtualPanel.h"
#include "panel/OnlineOptions.h"

namespace pv570 {

// Carries a received image from the serving thread to the window's thread.
class DownloadRelay final : public QObject {
  Q_OBJECT

 signals:
  void imageReceived(const std::vector<uint8_t>& image);
};

struct ShowSetup {
  std::optional<std::vector<uint8_t>> image;  // --image, already read and checked
  std::string imageName;
  std::string device;  // where downloads come in
  // The numbers of registers, from the data folder's font; none: blank.
  std::optional<PanelCharacterSet> characters;
  // Save a picture of the window here once it is shown, then quit.
  std::optional<std::string> screenshot;
};

// Runs the window until it is closed or `stop` is set (a signal), serving
// `line` meanwhile; further downloads are served after a completion mark.
// Returns the exit status: 0 the window was closed or the program stopped,
// 1 the line failed.
int RunWithWindow(int& argc, char** argv, const ShowSetup& setup, Transport& line, PanelSimulator& panel,
                  PanelServeOptions options, std::atomic<bool>& stop);

// Runs the window on setup.image online (--show with --modbus-rtu or
// --modbus-tcp): a worker polls `link` and the window shows what it reads,
// until the window is closed or `stop` is set. No download line is served.
// Returns the exit status: 0 closed or stopped, 1 the screenshot failed.
int RunWindowOnline(int& argc, char** argv, const ShowSetup& setup, OnlineLink link, const std::string& wordOrder,
                    std::atomic<bool>& stop);

}  // namespace pv570
