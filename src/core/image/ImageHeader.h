// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 48-byte header of the download image (offsets in ImageLayout.h): the
// addresses of the tables, the link and panel settings of the project, the
// protocol and its driver version, and the two flags of the compile.

#include <array>
#include <cstdint>

#include "core/Result.h"
#include "core/image/ImageLayout.h"
#include "core/project/Project.h"

namespace pv570 {

using ImageHeaderBytes = std::array<uint8_t, kImageHeaderSize>;

// What the compile knows once the addresses are assigned and the driver is
// found.
struct ImageHeaderInputs {
  uint16_t screenTableAddress = 0;
  uint16_t alarmListAddress = 0;
  uint16_t asciiGlyphAddress = 0;
  uint8_t driverVersion = 0;
  bool alarmListPresent = false;
  bool passwordUsed = false;
};

struct ImageHeaderResult {
  ImageHeaderBytes bytes{};
  // The start-up and saver screens as sent, and whether they differ from
  // the settings because the settings named no screen.
  uint16_t initialScreen = 0;
  uint16_t saverScreen = 0;
  bool initialScreenCorrected = false;
  bool saverScreenCorrected = false;
};

// Builds the header from the project, which it only reads. First refuses
// what the header has no form for: a password above 9999, a saver delay
// index above 10, and a baud, data bits, stop bits, parity or link type
// index outside the list it picks from. Then an initialScreen that no
// screen has (wherever it stands in the list) is sent as the first screen's
// number (1 without screens), and so is the saverScreen when the saver
// shows a screen (saverAction 1; otherwise the header carries 0).
Result<ImageHeaderResult> BuildImageHeader(const Project& project, const ImageHeaderInputs& inputs);

}  // namespace pv570
