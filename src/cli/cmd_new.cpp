// SPDX-License-Identifier: GPL-3.0-or-later
// pv570 new FILE.kdp --protocol CODE [--force]
#include <CLI/CLI.hpp>

#include <iostream>

#include "cli/Cli.h"
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/HelpMessages.h"
#include "core/protocol/ProtocolNames.h"

namespace pv570::cli {

Command NewCommand() {
  struct Options {
    CLI::App* sub = nullptr;
    std::string file;
    int protocol = 0;
    bool force = false;
    std::optional<std::string> dataDir;
  };
  auto o = std::make_shared<Options>();
  Command c;
  c.attach = [o](CLI::App& app) {
    o->sub = app.add_subcommand("new", msg::kHelpNew.str());
    o->sub->add_option("FILE", o->file, msg::kHelpNewFile.str())->required();
    // The parser accepts only protocol codes 1 to 44, so no other value reaches NewProject or the
    // narrowing cast below.
    o->sub->add_option("--protocol", o->protocol, msg::kHelpNewProtocol.str())->required()->check(CLI::Range(1, 44));
    o->sub->add_option("--data-dir", o->dataDir, msg::kHelpDataDir.str());
    o->sub->add_flag("--force", o->force, msg::kHelpNewForce.str());
  };
  c.selected = [o] { return o->sub->parsed(); };
  c.run = [o] {
    // The output is checked before startup, with no inputs to protect, so a refused path stops the
    // command before the data directory is loaded.
    if (Status st = CheckOutput(o->file, {}, OutputKind::Project, o->force); !st) return Fail(st.error());
    auto startup = Startup(o->dataDir);
    if (!startup) return kExitFailure;
    // Finding no drivers is only a warning, given when the driver load reported an error. Whether
    // the project can still be made is left to NewProject.
    if (startup->drivers.available.empty()) {
      if (!startup->drivers.status.ok()) Warn(startup->drivers.status.error());
    }
    auto project = startup->NewProject(static_cast<uint8_t>(o->protocol));
    if (!project) return Fail(project.error());
    if (Status st = WriteProjectFile(o->file, *project); !st) return Fail(st.error());
    // The confirmation gives the protocol as its number and its shown name.
    std::cout << msg::ProjectCreated(o->file, o->protocol, std::string(ProtocolShownName(o->protocol))) << "\n";
    return kExitOk;
  };
  return c;
}

}  // namespace pv570::cli
