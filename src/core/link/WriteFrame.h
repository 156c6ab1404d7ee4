// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frames that carry the link key and the scrambled writes.
//
//   link key  55 AA 15 83 R0..R15 checksum
//   write     55 AA (7 + k) 81 address-high address-low d0..d(k-1) checksum
//
// with the address and the k data bytes (0 < k <= 128) scrambled as
// LinkKey.h describes.

#include <cstdint>
#include <optional>
#include <span>

#include "core/link/Frame.h"
#include "core/link/LinkKey.h"

namespace pv570 {

Bytes LinkKeyFrame(const KeyBytes& r);

// A write of the data (1 to 128 bytes) to the panel address.
Bytes WriteFrame(uint16_t address, std::span<const uint8_t> data, const LinkKey& key, const LinkConfig& config);

// The plain content of a write frame (whose length and checksum were
// checked); nullopt when it carries no data or more than 128 bytes.
struct PlainWrite {
  uint16_t address = 0;
  Bytes data;
};
std::optional<PlainWrite> DecodeWrite(std::span<const uint8_t> frame, const LinkKey& key, const LinkConfig& config);

}  // namespace pv570
