// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// pv570-panel's options for running online against a PLC over Modbus.

#include "core/modbus/OnlineLink.h"

namespace CLI {
class App;
}

namespace pv570 {

// Adds the options to `app`, filling `options`.
void AddOnlineOptions(CLI::App& app, OnlineOptions& options);

}  // namespace pv570
