// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace pv570 {

// The one-byte kind code written first in every component's file record and
// in the screen's component directory of the download image. Never renumber.
enum class ComponentKind : uint8_t {
  Text = 1,
  Register = 2,
  Light = 3,
  FunctionKey = 4,
  Picture = 5,
  Bar = 6,
  Trend = 7,
  DynamicText = 8,
};

}  // namespace pv570
