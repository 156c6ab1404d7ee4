// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A map of a download image for people debugging a panel: the header
// fields, where each region lies and how long it is, and each screen with
// its component directory. It reads any bytes: an image from another
// program, a damaged file or a capture of the link. Whatever does not add
// up is listed as a problem, never read past the end.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Result.h"

namespace pv570 {

// The header fields as stored (offsets in ImageLayout.h).
struct ImageHeaderFields {
  std::array<uint8_t, 2> mark{};
  uint16_t screenTableAddress = 0;
  uint16_t alarmListAddress = 0;
  uint16_t dataAddress = 0;
  uint16_t asciiGlyphAddress = 0;
  uint8_t plcStation = 0;
  uint8_t protocol = 0;
  uint8_t driverVersion = 0;
  uint8_t fileVersion = 0;
  uint16_t screenCount = 0;
  uint16_t initialScreen = 0;
  uint16_t saverScreen = 0;
  uint8_t saverMinutes = 0;
  uint8_t controlStation = 0;
  uint8_t controlType = 0;
  uint16_t controlRegister = 0;
  uint8_t statusStride = 0;
  uint8_t statusControl = 0;
  uint8_t baudCode = 0;
  uint8_t dataBits = 0;
  uint8_t stopBits = 0;
  uint8_t parity = 0;
  uint8_t alarmFlag = 0;
  uint8_t passwordFlag = 0;
  std::array<uint8_t, 2> passwordBcd{};
  uint8_t linkType = 0;
  uint16_t timeout = 0;
};

struct ImageRegion {
  std::string name;  // in the user's language
  uint16_t address = 0;  // panel address of the first byte
  size_t size = 0;
  size_t count = 0;      // glyphs, screens, entries, records or texts
};

struct ImageDirectoryEntry {
  uint8_t kind = 0;
  uint16_t recordAddress = 0;
  // The record's length as its kind and its own bytes give it; 0 when the
  // kind is unknown or the record lies outside the image.
  size_t recordSize = 0;
};

struct ImageScreen {
  uint16_t number = 0;
  uint8_t componentCount = 0;
  uint16_t upScreen = 0;
  uint16_t downScreen = 0;
  uint16_t directoryAddress = 0;
  // As many entries as lie inside the image (normally componentCount).
  std::vector<ImageDirectoryEntry> entries;
};

struct ImageMap {
  size_t size = 0;
  ImageHeaderFields header;
  // In image order; a region the image does not have is left out.
  std::vector<ImageRegion> regions;
  // As many screens as lie inside the image (normally screenCount).
  std::vector<ImageScreen> screens;
  // What does not add up, one line each, in the user's language.
  std::vector<std::string> problems;
  // Problems past the first hundred are only counted.
  size_t problemsLeftOut = 0;
};

// Fails only for fewer bytes than the 48-byte header.
Result<ImageMap> DecodeImage(std::span<const uint8_t> image);

// Why the bytes are no download image at all, or nullopt when they may be
// one (damaged or not: DecodeImage lists what does not add up). An image
// starts with its mark (ff ff compiled, 5a a5 complete), names 0x8030 as
// the start of its data, and is 48 to 32767 bytes long; a project file or
// random bytes fail these (random bytes pass by a chance of 1 in 2^31).
std::optional<std::string> NotAnImageReason(std::span<const uint8_t> bytes);

// The name of a component kind in the user's language ("寄存器"), "类型N"
// for an unknown one.
std::string ImageKindName(uint8_t kind);

}  // namespace pv570
