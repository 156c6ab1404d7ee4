// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What compile, doc and convert share: one project in, one file out, the
// data folder and --force; and the start of their run, where the output is
// checked before anything is read (CheckOutput), then the start-up state is
// loaded and the project read.

#include <optional>
#include <string>

#include "cli/Cli.h"
#include "core/text/Language.h"

namespace CLI {
class App;
}

namespace pv570::cli {

struct ProjectToFile {
  CLI::App* sub = nullptr;
  std::string in;
  std::string out;
  std::optional<std::string> dataDir;
  bool force = false;
};

// The sub-command's name, its input's name and the help of each option.
struct ProjectToFileHelp {
  const char* name;
  Text command;
  const char* inName;
  Text in;
  Text out;
  Text force;
};

// Adds the sub-command: the input, -o/--output (both required), --data-dir
// and --force.
void AttachProjectToFile(CLI::App& app, ProjectToFile& options, const ProjectToFileHelp& help);

// The start-up state and the project read; without a project, the failure
// has been reported and `exitCode` is the command's status.
struct OpenedProject {
  std::optional<Workspace> startup;
  std::optional<Project> project;
  int exitCode = kExitOk;
};
OpenedProject OpenProjectToFile(const ProjectToFile& options, OutputKind kind);

}  // namespace pv570::cli
