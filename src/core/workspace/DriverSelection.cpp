// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workspace/DriverSelection.h"

#include "core/workspace/UserState.h"

namespace pv570 {

// The In.dat values are copied before the driver file is read, so they stay valid when that read
// fails.
DriverList LoadDriverList(const std::string& dataDir, const std::string& configDir) {
  DriverList list;
  const UserState user = ReadUserState(configDir);
  list.selectedPosition = user.selectedPosition;
  list.comPort = user.comPort;

  auto codes = LoadDriverCodes(dataDir);
  if (!codes) {
    list.status = Error{codes.error()};
    return list;
  }
  list.available = std::move(*codes);
  // With an empty list the position is left unclamped, since size() - 1 would wrap, and
  // currentCode stays 0.
  if (list.available.empty()) return list;
  // For example, In.dat position 7 with 3 codes becomes position 2, and the code is available[2].
  // The clamped value is not written back to In.dat.
  if (list.selectedPosition >= list.available.size()) {
    list.selectedPosition = static_cast<uint8_t>(list.available.size() - 1);
  }
  list.currentCode = list.available[list.selectedPosition];
  return list;
}

Status RememberDriverPosition(const std::string& configDir, const DriverRecord& driver) {
  return SaveSelectedPosition(configDir, driver.position);
}

}  // namespace pv570
