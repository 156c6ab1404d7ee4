// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The link key of one download. The tool draws 16 random bytes R0..R15 and
// sends them in the link-key frame; both ends derive from them
//
//   A = (R6 * R4 + R3 * 256 - R5 + CA) mod 65536   the address offset
//   K = ((R9 | R11) - (R10 & R11) + R8 + CK) mod 256   the data key
//
// and scramble every write frame with them: the wire address of a panel
// address a has bit P[i] equal to bit i of (a - A) mod 65536, and the data
// byte d at frame offset p goes out as (d - p - K) mod 256. A and K live only
// for one download and are never stored.

#include <array>
#include <cstdint>
#include <functional>

#include "core/datafiles/LinkConfig.h"

namespace pv570 {

using KeyBytes = std::array<uint8_t, 16>;

// Where key bytes come from; replaced in tests by a fixed sequence.
using KeySource = std::function<KeyBytes()>;

// Bytes from std::random_device: two downloads started in the same second
// must not share a key.
KeySource RandomKeySource();

struct LinkKey {
  uint16_t addressOffset = 0;  // A
  uint8_t dataKey = 0;         // K

  bool usable() const { return addressOffset != 0 && dataKey != 0; }
};

LinkKey DeriveLinkKey(const KeyBytes& r, const LinkConfig& config);

// Draws key bytes until both A and K are non-zero.
struct DrawnKey {
  KeyBytes bytes;
  LinkKey key;
};
DrawnKey DrawLinkKey(const KeySource& source, const LinkConfig& config);

// The 16-bit address as it goes into bytes 4 (high) and 5 (low) of a write
// frame, and back.
uint16_t ScrambleAddress(uint16_t address, const LinkKey& key, const LinkConfig& config);
uint16_t UnscrambleAddress(uint16_t wire, const LinkKey& key, const LinkConfig& config);

// A data byte at frame offset p (6 .. 133), and back.
uint8_t ScrambleData(uint8_t plain, size_t frameOffset, const LinkKey& key);
uint8_t UnscrambleData(uint8_t wire, size_t frameOffset, const LinkKey& key);

}  // namespace pv570
