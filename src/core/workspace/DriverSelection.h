// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The protocol the user last chose: In.dat's position in the driver list of
// NorvaleP1.dat, and the list itself.

#include <cstdint>
#include <string>
#include <vector>

#include "core/Result.h"
#include "core/datafiles/DriverFile.h"

namespace pv570 {

// What the editor learns at start-up from In.dat and NorvaleP1.dat.
struct DriverList {
  std::vector<uint8_t> available;  // protocol codes, file order
  uint8_t selectedPosition = 0;    // from In.dat, clamped to the last entry
  uint8_t comPort = 1;             // from In.dat
  uint8_t currentCode = 0;         // code at the selected position; 0: none
  // Why the list is empty, when the driver file is missing or damaged (to be
  // shown); the In.dat values above are valid either way. With an empty list
  // the position stays as In.dat has it, so a driver file that is missing
  // for one run does not lose the user's choice.
  Status status;
};

// Reads In.dat from the configuration directory (created when missing) and
// the codes of NorvaleP1.dat from the data directory. A missing driver file
// gives "文件<full path>不存在!".
DriverList LoadDriverList(const std::string& dataDir, const std::string& configDir);

// Writes the driver's position to byte 0 of In.dat (byte 1 kept), as the
// front ends do after a driver of NorvaleP1.dat was loaded for a download.
// A failure is returned for the caller to show or ignore: the state file is a
// convenience.
Status RememberDriverPosition(const std::string& configDir, const DriverRecord& driver);

}  // namespace pv570
