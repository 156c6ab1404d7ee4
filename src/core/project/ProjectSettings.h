// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The project-wide settings, saved first in a project file. Field widths are
// those of the file header.

#include <cstdint>

namespace pv570 {

// Bits of ProjectSettings::statusControl.
inline constexpr uint8_t kStatusAutoChangeScreen = 0x01;
inline constexpr uint8_t kStatusReportScreen = 0x02;
inline constexpr uint8_t kStatusClockModule = 0x04;

struct ProjectSettings {
  uint8_t fileVersion = 11;  // version of the file read; 13 is written
  uint8_t compatFlag = 1;
  uint16_t password = 0;
  uint16_t initialScreen = 1;
  uint8_t controlStation = 1;
  uint16_t controlRegister = 0;
  uint8_t controlArea = 0;
  uint16_t saverScreen = 1;
  uint8_t saverTime = 3;
  uint8_t statusControl = 0;
  uint8_t baudIndex = 0;
  uint8_t dataBitsIndex = 0;
  uint8_t stopBitsIndex = 0;
  uint8_t parityIndex = 0;
  uint8_t plcStation = 0;
  uint8_t statusStride = 1;
  uint8_t saverAction = 0;
  uint8_t linkType = 0;
  uint16_t timeout = 0;

  bool operator==(const ProjectSettings&) const = default;
};

}  // namespace pv570
