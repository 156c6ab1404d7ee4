// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The serial ports present on this computer, read from sysfs: every tty
// that a hardware driver owns (on-board UARTs, USB adapters, modems), with
// what tells them apart for a person: the device path, and for USB adapters
// the product, the maker and the serial number the adapter reports. The
// virtual terminals and pseudo-terminals have no driver and are left out,
// and so are the UART slots the serial driver registers without hardware
// behind them.

#include <optional>
#include <string>
#include <vector>

namespace pv570 {

struct SerialPortInfo {
  std::string device;  // "/dev/ttyUSB0"
  std::string driver;  // "ftdi_sio", "cdc_acm", "serial8250", ...
  bool usb = false;
  // From the USB device; empty when it reports none.
  std::string product;
  std::string manufacturer;
  std::string serialNumber;
  std::string vendorId;   // "0403"
  std::string productId;  // "6001"

  // One line for a list: "/dev/ttyUSB0  FT232R USB UART (FTDI, A50285BI)".
  std::string Description() const;
};

// The ports in name order (ttyS2 before ttyS10). `sysRoot` is "/sys" on a
// running system; tests pass a folder laid out like it. An unreadable or
// missing folder gives an empty list.
std::vector<SerialPortInfo> ListSerialPorts(const std::string& sysRoot = "/sys");

// The device a download uses when none was named: the only one present, or
// with several the one last used when it is among them. Nullopt: the user
// has to name one.
std::optional<std::string> ChooseDefaultPort(const std::vector<std::string>& present,
                                             const std::optional<std::string>& remembered);

}  // namespace pv570
