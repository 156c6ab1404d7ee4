// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/link/LinkKey.h"

#include <memory>
#include <random>

namespace pv570 {

KeySource RandomKeySource() {
  // std::function needs a copyable callable and random_device cannot be copied, so every copy of
  // the source shares one device.
  auto device = std::make_shared<std::random_device>();
  return [device] {
    KeyBytes bytes;
    for (auto& b : bytes) b = static_cast<uint8_t>((*device)() & 0xFF);
    return bytes;
  };
}

LinkKey DeriveLinkKey(const KeyBytes& r, const LinkConfig& config) {
  // Unsigned arithmetic wraps, so the mask gives the sum modulo 65536, including after a negative
  // step.
  const unsigned a = r[6] * r[4] + r[3] * 256u - r[5] + config.addressConstant;
  const unsigned k = (r[9] | r[11]) - (r[10] & r[11]) + r[8] + config.dataConstant;
  return {static_cast<uint16_t>(a & 0xFFFF), static_cast<uint8_t>(k & 0xFF)};
}

DrawnKey DrawLinkKey(const KeySource& source, const LinkConfig& config) {
  while (true) {
    const KeyBytes bytes = source();
    const LinkKey key = DeriveLinkKey(bytes, config);
    // Draws again until both parts are non-zero; the bytes returned are the ones this key was
    // derived from.
    if (key.usable()) return {bytes, key};
  }
}

uint16_t ScrambleAddress(uint16_t address, const LinkKey& key, const LinkConfig& config) {
  // Subtracts A modulo 65536, then moves bit i to bit P[i].
  const unsigned shifted = (address - key.addressOffset) & 0xFFFFu;
  unsigned wire = 0;
  for (unsigned i = 0; i < 16; ++i) {
    if (shifted >> i & 1u) wire |= 1u << config.permutation[i];
  }
  return static_cast<uint16_t>(wire);
}

uint16_t UnscrambleAddress(uint16_t wire, const LinkKey& key, const LinkConfig& config) {
  unsigned shifted = 0;
  for (unsigned i = 0; i < 16; ++i) {
    // This reverses ScrambleAddress only when the permutation holds each of 0..15 exactly once.
    if (static_cast<unsigned>(wire) >> config.permutation[i] & 1u) shifted |= 1u << i;
  }
  return static_cast<uint16_t>((shifted + key.addressOffset) & 0xFFFFu);
}

uint8_t ScrambleData(uint8_t plain, size_t frameOffset, const LinkKey& key) {
  // For example, plain 0x10 at offset 6 with K = 3 goes out as 0x07; UnscrambleData adds 6 + 3
  // back to get 0x10.
  return static_cast<uint8_t>((plain - frameOffset - key.dataKey) & 0xFF);
}

uint8_t UnscrambleData(uint8_t wire, size_t frameOffset, const LinkKey& key) {
  return static_cast<uint8_t>((wire + frameOffset + key.dataKey) & 0xFF);
}

}  // namespace pv570
