// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the virtual panel reaches its PLC: RTU on a serial port with the
// project's link settings, or TCP to HOST:PORT, and how addresses and
// 32-bit values are counted on the PLC.

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/Result.h"
#include "core/modbus/ModbusAddressing.h"

namespace pv570 {

struct ModbusSerial {
  std::string device;
  int baud = 9600;
  char parity = 'N';  // 'N', 'E' or 'O', as libmodbus takes it
  int dataBits = 8;
  int stopBits = 1;
};

struct ModbusTcp {
  std::string host;
  int port = 502;
};

enum class WordOrder { LowFirst, HighFirst };

struct ModbusLinkSettings {
  std::optional<ModbusSerial> serial;  // else tcp
  ModbusTcp tcp;
  ModbusAddressing addressing;
  WordOrder wordOrder = WordOrder::LowFirst;
  // How long a request waits for its reply; a reply whose bytes stop for a
  // quarter of it is taken as cut off.
  std::chrono::milliseconds timeout{500};
  // The port or host:port, as messages name it.
  std::string Where() const;
};

// The link the image's header asks for: its protocol must be a Modbus
// master (3, 19) or the server (21); the baud, parity, data and stop bits,
// the PLC station and, where the protocol has one, the timeout (in ms)
// come from the header; the caller names the device.
// Protocol 16 (ASCII) and any other protocol come back as the reason.
Result<ModbusLinkSettings> LinkSettingsFromImage(std::span<const uint8_t> image);

// "HOST:PORT" (the host may be a name, an IPv4 address or [IPv6]).
Result<ModbusTcp> ParseHostPort(const std::string& text);

// The image's protocol code (header byte 12); 0 for a header too short.
int ImageProtocol(std::span<const uint8_t> image);
inline constexpr int kModbusServerProtocol = 21;

}  // namespace pv570
