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
  // Settings changed in the project because they named no screen.
  bool initialScreenCorrected = false;
  bool saverScreenCorrected = false;
};

// Builds the header. First refuses a password above 9999 and a saver delay
// index above 10, which the header has no form for (the project is then
// unchanged). Then, in the project: an initialScreen that no screen has
// becomes the first screen's number (1 without screens), and so does the
// saverScreen when the saver shows a screen (saverAction 1; otherwise the
// header carries 0 and the setting is left alone).
Result<ImageHeaderResult> BuildImageHeader(Project& project, const ImageHeaderInputs& inputs);

}  // namespace pv570
