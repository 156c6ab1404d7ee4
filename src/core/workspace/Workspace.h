// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The workspace: what the program starts from before any project is read,
// the same for the editor and the command line. The data folder (driver and
// font files, link.conf; only read), the user's configuration folder (In.dat
// with the last protocol and COM port, the last serial device; written only
// when the user changes something), the protocol list of the driver file
// with the selection from In.dat, and an empty project whose protocol and
// link settings are the start-up defaults of the selected protocol. Files
// read later keep whatever of these their format version does not hold.

#include <optional>
#include <string>

#include "core/Result.h"
#include "core/project/Project.h"
#include "core/workspace/DataPaths.h"
#include "core/workspace/DriverSelection.h"

namespace pv570 {

struct Workspace {
  std::string dataDir;
  // Where the user's state is kept. It may not exist yet: it is made by the
  // first write. Empty when no folder can be named (no home folder): the
  // program then runs with the defaults and remembers nothing.
  std::string configDir;
  // Why configDir is empty, for a front end to warn about.
  Status configStatus;
  // Where the editor keeps recovery copies of unsaved projects
  // ($XDG_STATE_HOME/pv570 or ~/.local/state/pv570). Empty when no folder
  // can be named: the editor then keeps none.
  std::string stateDir;
  DriverList drivers;
  Project project;  // no screens; `open` is false

  // Reads the start-up state. Never fails: a missing or damaged driver file
  // leaves the protocol list empty (drivers.status says why) and the
  // protocol code 0; an unknown configuration folder gives the defaults.
  // Nothing is written.
  static Workspace Load(const std::optional<std::string>& dataDirOption, const PathEnvironment& env);

  // New project for a protocol of the driver list, with the communication
  // values the PLC selection offers for it. Refuses an empty driver list
  // ("文件NorvaleP1.dat出错!!!") and a code the list does not hold.
  Result<Project> NewProject(uint8_t protocolCode) const;

  // The serial device the last download went through (or the port dialog
  // chose), if one is remembered.
  std::optional<std::string> RememberedPort() const;
  // Remembers the device for both front ends; makes the configuration
  // folder when missing.
  Status RememberPort(const std::string& device) const;
  // Remembers the protocol of a driver loaded from NorvaleP1.dat (In.dat
  // byte 0), as every download does.
  Status RememberDriver(const DriverRecord& driver) const;
};

// The start-up project for a protocol code: format version 11, the start-up
// link defaults and control station of the protocol.
Project StartupProject(uint8_t protocolCode);

// The file in the configuration folder that holds the remembered serial
// device: its path and a newline.
inline constexpr const char* kRememberedPortFileName = "serial-port";

}  // namespace pv570
