// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/workspace_support.h"

#include <optional>

#include "core/project/ApplyProtocol.h"

namespace pv570::test {

PathEnvironment TestEnvironment(const std::string& configDir, const std::string& dataDir) {
  PathEnvironment env;
  // The strings are captured by value, so the environment outlives the arguments. Any other
  // variable reads as unset, whatever the machine's environment holds.
  env.getEnv = [configDir, dataDir](const std::string& name) -> std::optional<std::string> {
    if (name == "PV570_CONFIG_DIR") return configDir;
    if (name == "PV570_DATA_DIR" && !dataDir.empty()) return dataDir;
    return std::nullopt;
  };
  env.executableDir = PV570_BUILD_BIN;
  return env;
}

Workspace TestWorkspace(const std::string& configDir, const std::string& dataDir) {
  return Workspace::Load(std::nullopt, TestEnvironment(configDir, dataDir));
}

ProtocolProfile AppliedProfile(uint8_t code) {
  ProtocolProfile profile;
  ProjectSettings settings;
  // The settings are filled only because ApplyProtocol needs them; just the profile is returned.
  ApplyProtocol(profile, settings, code);
  return profile;
}

}  // namespace pv570::test
