// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four tables the panel serves as a Modbus server, and what a client's
// request does to them. Answering works on bytes alone: the caller holds
// whatever lock guards the tables while it answers, and sends the reply
// after letting go, so a client that stops reading never holds up the
// panel. Every address 0 to 65535 of every table exists, so a request is
// refused only for its form (unknown function, a count or value out of
// range, a range running past the last address, a length that does not
// match).

#include <cstdint>
#include <span>
#include <vector>

#include "core/modbus/ModbusAddressing.h"

namespace pv570 {

class ModbusTables {
 public:
  static constexpr int kSize = 65536;

  ModbusTables();

  // The reply's PDU (function code and data, or the function code with the
  // high bit set and an exception code) to the request's PDU `request`.
  // An empty request gets no reply (empty).
  std::vector<uint8_t> Answer(std::span<const uint8_t> request);

  // One bit of a bit table, one word of a register table, for the panel's
  // own reads and writes (it may set what a client only reads).
  std::span<uint8_t> bits(ModbusTable table);
  std::span<uint16_t> registers(ModbusTable table);

 private:
  std::vector<uint8_t> coils_, inputs_;
  std::vector<uint16_t> holding_, inputRegisters_;
};

// Whether a request with this function code changes the tables.
bool IsModbusWriteFunction(int function);

}  // namespace pv570
