// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a panel simulator on a line: bytes in, replies out, until the
// completion mark or until asked to stop.
//
// With a line rate the simulator behaves like the far end of a real cable:
// a frame is answered only when its last byte would have arrived at that
// rate (10 bits a byte), and a reply reaches the tool only when its last
// byte would have, so download times can be held against the wire time.

#include <atomic>
#include <functional>

#include "core/Result.h"
#include "core/link/Transport.h"
#include "core/simulator/PanelSimulator.h"

namespace pv570 {

struct PanelServeOptions {
  int lineRate = 0;  // bits per second; 0: as fast as the line carries them
  bool untilCompletion = true;  // return after a completion mark comes in
  // Called as each completion mark comes in, once it is acknowledged.
  std::function<void()> onCompletion;
};

// Returns when a completion mark came (with untilCompletion; once the line
// has been quiet for 100 ms after it, so the tool has read the last
// acknowledge), when `stop` is set (seen within a few tens of
// milliseconds), or when the line fails.
Status ServePanel(Transport& line, PanelSimulator& panel, const PanelServeOptions& options,
                  const std::atomic<bool>& stop);

}  // namespace pv570
