// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the panel's status functions keep their words: the run of words from
// the control register that the settings dialog shows and the address list
// lists.

#include <cstdint>

#include "core/project/ProjectSettings.h"

namespace pv570 {

// The word a status function (one of the kStatus bits) reads or writes: the
// control register, moved on `statusStride` for each function before it in
// bit order that is on, as the panel counts them.
inline uint16_t StatusWord(const ProjectSettings& s, uint8_t function) {
  int before = 0;
  for (unsigned f = 1; f < unsigned{function}; f <<= 1) before += (s.statusControl & f) != 0 ? 1 : 0;
  return static_cast<uint16_t>(s.controlRegister + s.statusStride * before);
}

}  // namespace pv570
