// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One libmodbus context, open: RTU on a serial port or TCP to a host. Every
// call waits at most the link's timeout. A failure comes back as a fault
// saying what kind it is (no answer, an exception from the PLC, a reply
// that does not fit the request) with the message; libmodbus makes and
// checks every frame.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/Result.h"
#include "core/modbus/ModbusLinkSettings.h"

struct _modbus;

namespace pv570 {

enum class ModbusFaultKind {
  None,
  NoAnswer,   // nothing, or a reply cut off, within the timeout
  Exception,  // the PLC answered with an exception code
  BadReply,   // a reply with a wrong checksum, station, function or length
  LineLost,   // the port or the connection failed: open it afresh
};

struct ModbusOutcome {
  ModbusFaultKind kind = ModbusFaultKind::None;
  int exceptionCode = 0;
  std::string message;
  explicit operator bool() const { return kind == ModbusFaultKind::None; }
};

class ModbusConnection {
 public:
  // Opens the port or connects; the error names the port or host and why.
  static Result<std::unique_ptr<ModbusConnection>> Open(const ModbusLinkSettings& settings);
  ~ModbusConnection();
  ModbusConnection(const ModbusConnection&) = delete;
  ModbusConnection& operator=(const ModbusConnection&) = delete;

  // Function codes 1 and 2 (by table); `into` holds 0 or 1 per bit.
  ModbusOutcome ReadBits(int station, bool inputs, int address, std::span<uint8_t> into);
  // Function codes 3 and 4.
  ModbusOutcome ReadRegisters(int station, bool inputs, int address, std::span<uint16_t> into);
  // Function code 5, or 15 for several.
  ModbusOutcome WriteBits(int station, int address, std::span<const uint8_t> bits);
  // Function code 6, or 16 for several.
  ModbusOutcome WriteRegisters(int station, int address, std::span<const uint16_t> words);

 private:
  ModbusConnection(_modbus* context, const ModbusLinkSettings& settings);
  ModbusOutcome Check(int station, int result);

  _modbus* context_;
  std::string where_;
  bool tcp_;
};

}  // namespace pv570
