// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running the virtual panel online against a PLC over Modbus: the link the
// user chose (a serial port or HOST:PORT, with overrides of the image's own
// link settings), and the source of the panel's values it opens: a master
// polling the PLC, or for the server protocol the panel's own served
// tables. Shared by pv570-panel and the editor.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core/Result.h"
#include "core/modbus/ModbusLinkSettings.h"
#include "core/modbus/ModbusLinkState.h"
#include "core/simulator/PanelScript.h"

namespace pv570 {

struct OnlineOptions {
  std::optional<std::string> rtuDevice;
  std::optional<std::string> tcp;
  std::optional<int> baud;
  std::optional<std::string> parity;
  std::optional<int> stopBits;
  std::optional<int> station;
  std::string wordOrder = "low-first";
  int addressBase = 0;
  bool online() const { return rtuDevice || tcp; }
};

// The link's settings for `image`: an image of a protocol that has no link
// (not Modbus, or Modbus ASCII) comes back as the reason.
Result<ModbusLinkSettings> OnlineSettings(const OnlineOptions& options, std::span<const uint8_t> image);

// The source of the panel's values: a master polling the PLC, or for the
// server protocol the panel's own served tables. The link's state is read
// through `describe`.
struct OnlineLink {
  std::unique_ptr<PlcValueSource> source;
  bool server = false;
};
Result<OnlineLink> OpenOnline(const ModbusLinkSettings& settings, std::span<const uint8_t> image);
// The link's state of the source OpenOnline made, read where the source is
// used (the server's state is locked, the master's belongs to its caller).
std::function<ModbusLinkState()> LinkStateOf(const OnlineLink& link);
// The link's state in one line, for the source OpenOnline made.
std::string DescribeOnline(const OnlineLink& link);

}  // namespace pv570
