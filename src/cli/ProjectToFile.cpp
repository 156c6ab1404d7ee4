// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ProjectToFile.h"

#include <CLI/CLI.hpp>

#include "cli/HelpMessages.h"

namespace pv570::cli {

// The input is a positional option named by help.inName, and both it and -o are required, so the
// parser refuses a call missing either one before run is reached. The pointer kept in o.sub is
// what a selected check reads.
void AttachProjectToFile(CLI::App& app, ProjectToFile& o, const ProjectToFileHelp& help) {
  o.sub = app.add_subcommand(help.name, help.command.str());
  o.sub->add_option(help.inName, o.in, help.in.str())->required();
  o.sub->add_option("-o,--output", o.out, help.out.str())->required();
  o.sub->add_option("--data-dir", o.dataDir, msg::kHelpDataDir.str());
  o.sub->add_flag("--force", o.force, help.force.str());
}

// Steps run in order: output check, start-up state, project. A refused output fails before
// anything is loaded, and each failure returns at once with exitCode set and no project. A
// start-up failure returns kExitFailure without calling Fail here.
OpenedProject OpenProjectToFile(const ProjectToFile& o, OutputKind kind) {
  OpenedProject opened;
  if (Status st = CheckOutput(o.out, {o.in}, kind, o.force); !st) {
    opened.exitCode = Fail(st.error());
    return opened;
  }
  opened.startup = Startup(o.dataDir);
  if (!opened.startup) {
    opened.exitCode = kExitFailure;
    return opened;
  }
  auto project = ReadProjectFile(o.in, opened.startup->project);
  if (!project) {
    opened.exitCode = Fail(project.error());
    return opened;
  }
  opened.project = std::move(*project);
  return opened;
}

}  // namespace pv570::cli
