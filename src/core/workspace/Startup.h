#pragma once
// The state the program starts from, before any project is read: the data
// and configuration folders, the protocol list of the driver file with the
// selection from In.dat, and an empty project whose protocol code and link
// settings are the start-up defaults of the selected protocol. Files read
// later keep whatever of these their format version does not hold.

#include <optional>
#include <string>

#include "core/Result.h"
#include "core/workspace/DataPaths.h"
#include "core/workspace/DriverSelection.h"
#include "core/project/Project.h"

namespace pv570 {

struct StartupState {
  std::string dataDir;
  std::string configDir;
  DriverList drivers;
  Project project;  // no screens; `open` is false
};

// Fails only when the configuration folder cannot be made. A missing or
// damaged driver file leaves the protocol list empty (drivers.status says
// why) and the protocol code 0.
Result<StartupState> LoadStartupState(const std::optional<std::string>& dataDirOption, const PathEnvironment& env);

// The start-up project for a protocol code: format version 11, the start-up
// link defaults and control station of the protocol.
Project StartupProject(uint8_t protocolCode);

// New project for a protocol of the driver list, with the communication
// values the PLC selection offers for it. Refuses an empty driver list
// ("文件NorvaleP1.dat出错!!!") and a code the list does not hold.
Result<Project> NewProjectFor(const StartupState& startup, uint8_t protocolCode);

}  // namespace pv570
