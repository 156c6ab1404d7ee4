// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workspace/Workspace.h"

#include <algorithm>
#include <filesystem>

#include "core/datafiles/DataFileMessages.h"
#include "core/files/AtomicFile.h"
#include "core/project/LinkDefaults.h"
#include "core/workspace/Recovery.h"

namespace pv570 {
namespace {

// The remembered serial device lives in its own file in the configuration folder, beside In.dat.
std::string PortFile(const std::string& configDir) {
  return (std::filesystem::path(configDir) / kRememberedPortFileName).string();
}

}  // namespace

// The link defaults and control station are filled in before SetProtocolCode sets the code.
Project StartupProject(uint8_t protocolCode) {
  Project p;
  p.settings.fileVersion = 11;
  p.settings.compatFlag = 1;
  p.settings.controlStation = DefaultControlStation(protocolCode);
  ApplyStartupLinkDefaults(p.settings, protocolCode);
  p.SetProtocolCode(protocolCode);
  return p;
}

// Load never fails. A state or configuration folder that cannot be resolved leaves its string
// empty. The configuration error is kept in configStatus so later writes can report it.
Workspace Workspace::Load(const std::optional<std::string>& dataDirOption, const PathEnvironment& env) {
  Workspace w;
  w.dataDir = ResolveDataDir(dataDirOption, env);
  if (auto state = ResolveStateDir(env)) w.stateDir = *state;
  if (auto config = ResolveConfigDir(env)) {
    w.configDir = *config;
  } else {
    w.configStatus = Error{config.error()};
  }
  w.drivers = LoadDriverList(w.dataDir, w.configDir);
  w.project = StartupProject(w.drivers.currentCode);
  return w;
}

Result<Project> Workspace::NewProject(uint8_t protocolCode) const {
  const auto& available = drivers.available;
  // The empty list is checked first, so a damaged driver file gets its own message rather than
  // "protocol missing".
  if (available.empty()) return Error{msg::kDriverListError.str()};
  if (std::find(available.begin(), available.end(), protocolCode) == available.end()) {
    return Error{msg::kProtocolMissing.str()};
  }
  Project p = StartupProject(protocolCode);
  ProjectSettings link = p.settings;
  ApplyProtocolChoiceDefaults(link, protocolCode);
  p.ResetAsNew(protocolCode, link);
  return p;
}

// Only the text before the first newline is kept: "/dev/ttyUSB0\nextra" gives "/dev/ttyUSB0". A
// missing, unreadable or empty file, or a missing configuration folder, gives nullopt.
std::optional<std::string> Workspace::RememberedPort() const {
  if (configDir.empty()) return std::nullopt;
  auto bytes = ReadFileIfExists(PortFile(configDir), kLargestDataFile);
  if (!bytes || !bytes->has_value()) return std::nullopt;
  std::string device((*bytes)->begin(), (*bytes)->end());
  device.erase(std::find(device.begin(), device.end(), '\n'), device.end());
  if (device.empty()) return std::nullopt;
  return device;
}

Status Workspace::RememberPort(const std::string& device) const {
  // Without a configuration folder, this returns the error Load recorded, so the caller can show
  // why nothing was saved.
  if (configDir.empty()) return configStatus;
  if (Status st = MakeFolder(configDir); !st) return st;
  // The trailing newline is what RememberedPort cuts at when reading back.
  const std::string line = device + "\n";
  return WriteFileAtomically(PortFile(configDir), std::vector<uint8_t>(line.begin(), line.end()));
}

Status Workspace::RememberDriver(const DriverRecord& driver) const {
  // This uses the same guard as RememberPort: no configuration folder means Load's error is
  // returned.
  if (configDir.empty()) return configStatus;
  return RememberDriverPosition(configDir, driver);
}

}  // namespace pv570
