// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/link/WriteFrame.h"

#include <cassert>

namespace pv570 {

Bytes LinkKeyFrame(const KeyBytes& r) { return link::BuildFrame(link::kLinkKey, r); }

Bytes WriteFrame(uint16_t address, std::span<const uint8_t> data, const LinkKey& key, const LinkConfig& config) {
  assert(!data.empty() && data.size() <= link::kMaxWriteData);
  const uint16_t wire = ScrambleAddress(address, key, config);
  // The scrambled address goes high byte first.
  Bytes payload{static_cast<uint8_t>(wire >> 8), static_cast<uint8_t>(wire & 0xFF)};
  for (size_t i = 0; i < data.size(); ++i) {
    // Each data byte is scrambled with its position in the frame, kWriteDataOffset + i, the same
    // position DecodeWrite passes back as p.
    payload.push_back(ScrambleData(data[i], link::kWriteDataOffset + i, key));
  }
  return link::BuildFrame(link::kWrite, payload);
}

std::optional<PlainWrite> DecodeWrite(std::span<const uint8_t> frame, const LinkKey& key, const LinkConfig& config) {
  constexpr size_t kEmptyWrite = link::kWriteDataOffset + 1;  // no data: address and checksum only
  // The last byte is the checksum, so a frame of kWriteDataOffset + 1 bytes holds no data.
  if (frame.size() <= kEmptyWrite || frame.size() > kEmptyWrite + link::kMaxWriteData) return std::nullopt;
  PlainWrite write;
  // Bytes 4 and 5 hold the scrambled address, high byte first.
  write.address = UnscrambleAddress(static_cast<uint16_t>(frame[4] << 8 | frame[5]), key, config);
  for (size_t p = link::kWriteDataOffset; p + 1 < frame.size(); ++p) {
    write.data.push_back(UnscrambleData(frame[p], p, key));
  }
  return write;
}

}  // namespace pv570
