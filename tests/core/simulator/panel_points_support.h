// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Points of station 1 as the records of the test projects name them, and
// keys pressed one after another, for the simulator's tests.

#include <gtest/gtest.h>

#include <string>

#include "core/simulator/PanelKeyNames.h"
#include "core/simulator/VirtualPanel.h"

namespace pv570::test {

inline PlcPoint Word(int address) { return {1, 2, address, 0, false, 0}; }
inline PlcPoint Coil(int address) { return {1, 0, address, 0, true, 0}; }
// The alarm list of the test projects starts at coil 16.
inline PlcPoint AlarmBit(int j) { return Coil(16 + j); }

// Presses and releases each key of `keys` ("SET 5 ENT").
inline void PressAll(VirtualPanel& panel, PlcValues& values, const std::string& keys) {
  auto parsed = ParsePanelKeys(keys);
  ASSERT_TRUE(parsed.ok()) << parsed.error();
  for (PanelKey key : *parsed) {
    panel.Press(key, values);
    panel.Release(key, values);
  }
}

}  // namespace pv570::test
