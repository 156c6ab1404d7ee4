// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Modbus TCP requests as they arrive on a master's connection, and the
// frames that answer them. A frame is a 7-byte header (transaction number,
// protocol 0, the length of what follows, unit) and the PDU. The bytes of
// a connection are cut into frames here rather than by reading frame by
// frame, so a master that sends half a request never makes the server wait
// for the rest while other masters are due.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace pv570 {

inline constexpr size_t kModbusTcpHeader = 7;

struct ModbusTcpScan {
  enum class Kind {
    NeedMore,  // the bytes so far begin a frame
    Frame,     // the first `length` bytes are a whole request
    Broken,    // not a Modbus TCP frame: the connection cannot be followed
  };
  Kind kind = Kind::NeedMore;
  size_t length = 0;
};

// What the bytes received so far begin with.
ModbusTcpScan ScanModbusTcp(std::span<const uint8_t> received);

// The frame that carries `pdu` in answer to the whole request frame `request`
// (its transaction number and unit repeated).
std::vector<uint8_t> ModbusTcpReply(std::span<const uint8_t> request, std::span<const uint8_t> pdu);

}  // namespace pv570
