// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program finds its data files (driver files, fonts, link.conf: only
// read) and where it keeps the user's state (In.dat: read and written).
// Nothing is ever written beside the executable.

#include <functional>
#include <optional>
#include <string>

#include "core/Result.h"

namespace pv570 {

// What the directory rules look at. SystemPathEnvironment() reads the real
// process; tests build their own.
struct PathEnvironment {
  // Value of an environment variable; nullopt when unset. Empty values count
  // as unset, as the XDG rules ask.
  std::function<std::optional<std::string>(const std::string& name)> getEnv;
  // Folder of the running executable; empty when unknown.
  std::string executableDir;
  // The user's home folder; empty when unknown.
  std::string homeDir;
  // <prefix>/share/pv570 of the installation.
  std::string installDataDir;
};

PathEnvironment SystemPathEnvironment();

// The data directory, first rule that applies:
//  1. the --data-dir value, when one was given;
//  2. $PV570_DATA_DIR;
//  3. data/ beside the executable, when that folder exists (the build tree);
//  4. share/pv570 beside the executable's bin/ folder (an installation,
//     wherever its prefix now is);
//  5. the <prefix>/share/pv570 the program was built for.
// The folder is not checked: a missing data file is reported with its path
// when it is opened.
std::string ResolveDataDir(const std::optional<std::string>& commandLineDir, const PathEnvironment& env);

// The configuration directory, first rule that applies: $PV570_CONFIG_DIR,
// $XDG_CONFIG_HOME/pv570, ~/.config/pv570. Nothing is created: whoever
// writes there first makes the folder (MakeFolder), so commands that only
// read work without a writable home. Fails when no home folder is known or
// the home folder does not exist.
Result<std::string> ResolveConfigDir(const PathEnvironment& env);

}  // namespace pv570
