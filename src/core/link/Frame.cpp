// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/link/Frame.h"

#include <algorithm>
#include <cassert>

namespace pv570::link {

uint8_t Checksum(std::span<const uint8_t> bytes) {
  // The sum is kept in an unsigned and cut to its low byte at the end.
  unsigned sum = 0;
  for (uint8_t b : bytes) sum += b;
  return static_cast<uint8_t>(sum & 0xFF);
}

Bytes BuildFrame(uint8_t command, std::span<const uint8_t> data) {
  // assert acts only in debug builds; the total length must fit the single length byte.
  assert(data.size() + kFrameOverhead <= 0xFF);
  const size_t length = data.size() + kFrameOverhead;
  Bytes frame(length);
  frame[0] = kSync0;
  frame[1] = kSync1;
  // The length counts the whole frame, so the handshake's 5 data bytes give 10, the same as
  // kHandshakeLength.
  frame[2] = static_cast<uint8_t>(length);
  frame[3] = command;
  std::copy(data.begin(), data.end(), frame.begin() + 4);
  // The checksum covers every byte before it, so it is written last.
  frame[length - 1] = Checksum(std::span<const uint8_t>(frame).first(length - 1));
  return frame;
}

Bytes HandshakeFrame() { return BuildFrame(kHandshake, kHandshakeWord); }

Bytes IdentifyFrame() { return BuildFrame(kIdentify, {}); }

Bytes IdentityFrame(uint8_t hardwareVersion, uint8_t protocolCode, uint8_t driverVersion) {
  // The two zero bytes make 5 data bytes, giving the 10-byte kIdentityLength frame.
  const uint8_t data[] = {hardwareVersion, protocolCode, driverVersion, 0, 0};
  return BuildFrame(kIdentity, data);
}

FrameScan ScanFrame(std::span<const uint8_t> buffer) {
  using Kind = FrameScan::Kind;
  const auto skipToNextSync = [&] {
    // The search starts at 1 so that a rejected 0x55 at the front is dropped; with no later 0x55
    // the whole buffer is skipped.
    const auto next = std::find(buffer.begin() + 1, buffer.end(), kSync0);
    return FrameScan{Kind::kSkip, static_cast<size_t>(next - buffer.begin())};
  };
  if (buffer.empty()) return {Kind::kNeedMore};
  if (buffer[0] != kSync0) return skipToNextSync();
  if (buffer.size() < 2) return {Kind::kNeedMore};
  if (buffer[1] != kSync1) return skipToNextSync();
  if (buffer.size() < 3) return {Kind::kNeedMore};
  const size_t length = buffer[2];
  // A declared length below 5 cannot even hold its own header and checksum.
  if (length < kFrameOverhead) return skipToNextSync();
  if (buffer.size() < length) return {Kind::kNeedMore};
  const bool checksumOk = Checksum(buffer.first(length - 1)) == buffer[length - 1];
  // A bad checksum still returns the declared length, so the caller can drop exactly that frame.
  return {Kind::kFrame, length, checksumOk};
}

}  // namespace pv570::link
