// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up state the tests run with: the data files of the build (or a
// folder of the test's own) and a configuration folder of the test's own,
// whatever the machine's environment holds.

#include <string>

#include "core/protocol/ProtocolProfile.h"
#include "core/workspace/Workspace.h"

namespace pv570::test {

// An environment where only PV570_CONFIG_DIR (and PV570_DATA_DIR when
// `dataDir` is not empty) is set, and the executables are those of the build.
PathEnvironment TestEnvironment(const std::string& configDir, const std::string& dataDir = "");

// The workspace the programs load in that environment.
Workspace TestWorkspace(const std::string& configDir, const std::string& dataDir = "");

// The profile of a protocol as a new project for it has it.
ProtocolProfile AppliedProfile(uint8_t code);

}  // namespace pv570::test
