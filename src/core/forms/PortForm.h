// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The choice of the PC's serial port for downloads. The list holds the
// ports present, each described as a person recognises it; it opens on the
// port the last download went through (or that was last chosen), else on
// the COM port In.dat names (/dev/ttyS0 is COM1 ... /dev/ttyS5 is COM6),
// else on the first. A remembered device that is not listed (unplugged, or a
// pseudo-terminal) is offered first, so the user's last choice is never
// silently replaced.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Result.h"
#include "core/serial/PortList.h"
#include "core/workspace/Workspace.h"

namespace pv570 {

class PortForm {
 public:
  PortForm(std::vector<SerialPortInfo> ports, const std::optional<std::string>& remembered, uint8_t comPortIndex);
  // The ports of this computer and what the workspace remembers.
  static PortForm ForWorkspace(const Workspace& ws, const std::string& sysRoot = "/sys");

  const std::vector<SerialPortInfo>& ports() const { return ports_; }
  // One line per port, in list order.
  std::vector<std::string> Entries() const;
  // Position of the chosen port in the list; -1 when the device was typed
  // or the list is empty.
  int selection() const { return selection_; }
  // The device OK remembers; empty when none is chosen.
  const std::string& device() const { return device_; }

  void Choose(int index);
  // A device path typed by the user (a port the list cannot know).
  void Type(const std::string& device);

  // In.dat's COM port byte after OK: the COM number of /dev/ttyS0..5, and
  // for any other device the byte as it was.
  uint8_t ComPortIndex(uint8_t stored) const;

 private:
  std::vector<SerialPortInfo> ports_;
  int selection_ = -1;
  std::string device_;
};

// After the dialog closed, by either button: In.dat is written again with
// both its bytes (the COM port byte changed by OK only); OK also remembers
// the device for both front ends. In.dat is a convenience and its failure
// is not returned; a failure to remember the device is.
Status FinishPortChoice(const Workspace& ws, const PortForm& form, bool accepted);

}  // namespace pv570
