// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds bytes to the served panel's tables as a master's TCP connection
// would bring them: cut into requests, each answered as the server answers
// it, and the whole input once more as one bare request (as it comes off a
// serial line). Whatever arrives, the answer must be a well-formed reply to
// that very request within a PDU's size, and a write that was taken must be
// in the tables.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/modbus/ModbusTables.h"
#include "core/modbus/ModbusTcpFrames.h"

namespace {

using namespace pv570;

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// Checks `reply`, the tables' answer to `request`.
void CheckReply(ModbusTables& tables, std::span<const uint8_t> request, const std::vector<uint8_t>& reply) {
  if (request.empty()) {
    Check(reply.empty());
    return;
  }
  const uint8_t function = request[0];
  Check(reply.size() >= 2 && reply.size() <= 253);
  // Every reply that is not refused says more than a function and a code.
  if (reply.size() == 2) {
    Check(reply[0] == (function | 0x80) && reply[1] >= 1 && reply[1] <= 3);
    return;
  }
  Check(reply[0] == function);
  const int address = request[1] << 8 | request[2];
  const int value = request[3] << 8 | request[4];
  switch (function) {
    case 1: case 2: case 3: case 4: case 23: Check(reply.size() >= 3 && size_t(reply[1]) == reply.size() - 2); break;
    case 5: Check(tables.bits(ModbusTable::Coils)[size_t(address)] == (value != 0)); break;
    case 6: Check(tables.registers(ModbusTable::HoldingRegisters)[size_t(address)] == value); break;
    case 22: Check(reply.size() == 7); break;
    default: Check(reply.size() == 5); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> received(data, size);
  // One set for every input, as a server keeps them: making 65536 places of
  // four tables anew would take most of each run. Every check holds whatever
  // earlier inputs wrote.
  static ModbusTables tables;
  for (size_t pos = 0; pos < received.size();) {
    const ModbusTcpScan scan = ScanModbusTcp(received.subspan(pos));
    if (scan.kind != ModbusTcpScan::Kind::Frame) break;
    Check(scan.length > kModbusTcpHeader && scan.length <= received.size() - pos);
    const auto request = received.subspan(pos, scan.length);
    const std::vector<uint8_t> pdu = tables.Answer(request.subspan(kModbusTcpHeader));
    const std::vector<uint8_t> reply = ModbusTcpReply(request, pdu);
    Check(reply.size() == kModbusTcpHeader + pdu.size() && size_t(reply[4] << 8 | reply[5]) == pdu.size() + 1);
    Check(reply[0] == request[0] && reply[1] == request[1] && reply[6] == request[6]);
    CheckReply(tables, request.subspan(kModbusTcpHeader), pdu);
    pos += scan.length;
  }
  CheckReply(tables, received, tables.Answer(received));
  return 0;
}
