// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/OnlineOptions.h"

#include <CLI/CLI.hpp>

#include "panel/PanelMessages.h"

namespace pv570 {

// Options left off the command line leave their fields in `o` as they were.
void AddOnlineOptions(CLI::App& app, OnlineOptions& o) {
  auto* rtu = app.add_option("--modbus-rtu", o.rtuDevice, msg::kPanelHelpModbusRtu.str());
  // Giving both --modbus-tcp and --modbus-rtu is a usage error.
  auto* tcpOption = app.add_option("--modbus-tcp", o.tcp, msg::kPanelHelpModbusTcp.str())->excludes(rtu);
  // Baud, parity and stop bits are line settings, so each needs --modbus-rtu and is refused with
  // --modbus-tcp alone.
  app.add_option("--baud", o.baud, msg::kPanelHelpBaud.str())->needs(rtu)->check(CLI::Range(50, 4'000'000));
  app.add_option("--parity", o.parity, msg::kPanelHelpParity.str())->needs(rtu)->check(CLI::IsMember({"none", "even", "odd"}));
  app.add_option("--stop-bits", o.stopBits, msg::kPanelHelpStopBits.str())->needs(rtu)->check(CLI::Range(1, 2));
  // Station 0 is accepted, as well as 1 to 247.
  app.add_option("--station", o.station, msg::kPanelHelpStation.str())->check(CLI::Range(0, 247));
  app.add_option("--word-order", o.wordOrder, msg::kPanelHelpWordOrder.str())
      ->check(CLI::IsMember({"low-first", "high-first"}));
  // With 1, every address is lowered by one before it is sent.
  app.add_option("--address-base", o.addressBase, msg::kPanelHelpAddressBase.str())->check(CLI::Range(0, 1));
  (void)tcpOption;
}

}  // namespace pv570
