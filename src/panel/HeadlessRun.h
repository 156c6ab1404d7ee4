// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// pv570-panel --lcd: the virtual panel without a window. Runs an image on a
// screen, presses keys, and writes the LCD's dots as a PNG.

#include <optional>
#include <string>

#include "core/Result.h"
#include "core/simulator/PanelScript.h"
#include "core/simulator/VirtualPanel.h"

namespace pv570 {

struct HeadlessSetup {
  std::string imageFile;
  std::optional<std::string> valuesFile;  // JSON of PlcValues; none: every value 0
  std::optional<int> screen;
  std::string keys;  // key names separated by blanks
  std::string lcdFile;
  int scale = 4;     // pixels per dot
  std::optional<PanelCharacterSet> characters;
};

// Runs it with the values from `source` (the table of the values file, or a
// link); the error names the file or the key at fault. Nothing is written
// unless the whole run succeeded.
Status RunHeadless(const HeadlessSetup& setup, PlcValueSource& source);

}  // namespace pv570
