// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Frames of the download link, in both directions:
//
//   0      0x55
//   1      0xAA
//   2      n, the length of the whole frame, checksum included
//   3      command
//   4..    n - 5 bytes of command data
//   n - 1  checksum: sum of bytes 0 .. n - 2, modulo 256
//
// Multi-byte values are big-endian. Receivers judge a frame by the length it
// declares in byte 2, never by how many bytes happen to be buffered.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace pv570 {

using Bytes = std::vector<uint8_t>;

namespace link {

inline constexpr uint8_t kSync0 = 0x55;
inline constexpr uint8_t kSync1 = 0xAA;
inline constexpr size_t kFrameOverhead = 5;  // sync, length, command, checksum
inline constexpr size_t kMaxWriteData = 128;
// Frame offset of the first data byte of a write frame (after the address).
inline constexpr size_t kWriteDataOffset = 6;

// Commands, tool to panel.
inline constexpr uint8_t kHandshake = 0x88;
inline constexpr uint8_t kIdentify = 0x01;
inline constexpr uint8_t kLinkKey = 0x83;
inline constexpr uint8_t kWrite = 0x81;
// Commands, panel to tool.
inline constexpr uint8_t kIdentity = 0x82;
inline constexpr uint8_t kAcknowledge = 0x05;
inline constexpr uint8_t kRefuse = 0x04;

inline constexpr size_t kAcknowledgeLength = 5;
inline constexpr size_t kIdentityLength = 10;
inline constexpr size_t kHandshakeLength = 10;
inline constexpr size_t kLinkKeyLength = 21;
// The handshake's data: the panel answers only a tool that says this.
inline constexpr uint8_t kHandshakeWord[] = {'M', 'd', 'q', 'm', 'y'};

// Sum of the bytes modulo 256.
uint8_t Checksum(std::span<const uint8_t> bytes);

// A frame with the command and data (at most 250 data bytes).
Bytes BuildFrame(uint8_t command, std::span<const uint8_t> data);

Bytes HandshakeFrame();
Bytes IdentifyFrame();
// The panel's identity reply (what the panel simulator sends).
Bytes IdentityFrame(uint8_t hardwareVersion, uint8_t protocolCode, uint8_t driverVersion);

// What the front of a receive buffer holds.
struct FrameScan {
  enum class Kind {
    kNeedMore,  // a frame may start here; wait for more bytes
    kSkip,      // the first `length` bytes start no frame: drop them
    kFrame,     // a whole frame of `length` bytes (its declared length)
  };
  Kind kind;
  size_t length = 0;
  bool checksumOk = false;  // kFrame only
};

// Looks at the front of `buffer`. Bytes that cannot begin a frame (not
// 55 AA, or a declared length below 5) are skipped up to the next 0x55.
FrameScan ScanFrame(std::span<const uint8_t> buffer);

}  // namespace link
}  // namespace pv570
