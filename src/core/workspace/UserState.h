// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user state file In.dat in the configuration directory: two bytes, the
// selected protocol position (index into the driver list of NorvaleP1.dat)
// and the COM port index (0 = COM1 .. 5 = COM6). Everything else the user
// chooses belongs to the project.

#include <cstdint>
#include <string>

#include "core/Result.h"

namespace pv570 {

inline constexpr const char* kUserStateFileName = "In.dat";

struct UserState {
  uint8_t selectedPosition = 0;
  // Stored as found; may lie outside 0..5, so whoever shows or uses it
  // clamps it to the port list.
  uint8_t comPort = 1;

  bool operator==(const UserState&) const = default;
};

std::string UserStatePath(const std::string& configDir);

// Reads In.dat. Bytes the file lacks keep their defaults (a file of 0 or 1
// byte is valid); bytes after the second are ignored. Never fails and never
// writes: a missing or unreadable file (or folder) gives the defaults, as the
// state is a convenience and not worth a message.
UserState ReadUserState(const std::string& configDir);

// Write both bytes (after the COM port dialog and the PLC selection).
Status SaveUserState(const std::string& configDir, const UserState& state);

// Writes byte 0 only (after a driver is loaded); byte 1 keeps what the file
// holds. Both writers keep any bytes after the ones they write, create the
// file and its folder when missing, and write it atomically; a file that exists but cannot
// be read is left alone and reported.
Status SaveSelectedPosition(const std::string& configDir, uint8_t position);

}  // namespace pv570
