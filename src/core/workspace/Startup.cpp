/*
 * Builds the state a run begins with. It resolves the data and configuration folders, then reads
 * In.dat and the driver list, then makes an empty project for the selected protocol code.
 * NewProjectFor checks a code against that list first. It then layers the protocol-choice link
 * values over the start-up defaults of StartupProject.
 */
#include "core/workspace/Startup.h"

#include <algorithm>

#include "core/Messages.h"
#include "core/project/LinkDefaults.h"

namespace pv570 {

Project StartupProject(uint8_t protocolCode) {
  Project p;
  p.protocolCode = protocolCode;
  p.settings.fileVersion = 11;
  p.settings.compatFlag = 1;
  p.settings.controlStation = DefaultControlStation(protocolCode);
  ApplyStartupLinkDefaults(p.settings, protocolCode);
  return p;
}

Result<StartupState> LoadStartupState(const std::optional<std::string>& dataDirOption, const PathEnvironment& env) {
  StartupState s;
  s.dataDir = ResolveDataDir(dataDirOption, env);
  auto config = ResolveConfigDir(env);
  // This is the only failure. Driver-file problems are kept in drivers.status instead.
  if (!config) return Error{config.error()};
  s.configDir = *config;
  s.drivers = LoadDriverList(s.dataDir, s.configDir);
  // With an empty driver list currentCode is 0, so the project gets protocol code 0.
  s.project = StartupProject(s.drivers.currentCode);
  return s;
}

Result<Project> NewProjectFor(const StartupState& startup, uint8_t protocolCode) {
  const auto& available = startup.drivers.available;
  if (available.empty()) return Error{msg::kDriverListError};
  if (std::find(available.begin(), available.end(), protocolCode) == available.end()) {
    return Error{msg::kProtocolMissing};
  }
  Project p = StartupProject(protocolCode);
  // The protocol-choice defaults are applied to a copy of the start-up settings, and ResetAsNew
  // receives that copy together with the code.
  ProjectSettings link = p.settings;
  ApplyProtocolChoiceDefaults(link, protocolCode);
  p.ResetAsNew(protocolCode, link);
  return p;
}

}  // namespace pv570
