// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modbus/ModbusTcpFrames.h"

#include <modbus/modbus.h>

namespace pv570 {

ModbusTcpScan ScanModbusTcp(std::span<const uint8_t> received) {
  using Kind = ModbusTcpScan::Kind;
  // Bytes 2 and 3 are the protocol number, which must be 0; checking as soon as four bytes arrive
  // rejects a foreign stream without waiting for more.
  if (received.size() >= 4 && (received[2] != 0 || received[3] != 0)) return {Kind::Broken, 0};
  if (received.size() < 6) return {Kind::NeedMore, 0};
  // The length counts the unit and the PDU: a function code at least.
  const size_t following = size_t(received[4]) << 8 | received[5];
  // The length covers the unit byte plus a PDU of at least one function code, so below 2 or above
  // a full PDU plus unit the stream cannot be resynchronised.
  if (following < 2 || following > 1 + MODBUS_MAX_PDU_LENGTH) return {Kind::Broken, 0};
  const size_t length = 6 + following;
  if (received.size() < length) return {Kind::NeedMore, 0};
  return {Kind::Frame, length};
}

std::vector<uint8_t> ModbusTcpReply(std::span<const uint8_t> request, std::span<const uint8_t> pdu) {
  const size_t following = 1 + pdu.size();
  // The length field counts the unit byte plus the PDU, e.g. a 5-byte PDU gives 6.
  std::vector<uint8_t> frame{request[0], request[1], 0, 0, static_cast<uint8_t>(following >> 8),
                             static_cast<uint8_t>(following), request[6]};
  frame.insert(frame.end(), pdu.begin(), pdu.end());
  return frame;
}

}  // namespace pv570
