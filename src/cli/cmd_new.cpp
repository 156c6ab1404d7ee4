// pv570 new FILE.kdp --protocol CODE [--force]
#include <CLI/CLI.hpp>

#include <iostream>

#include "cli/Cli.h"
#include "cli/Commands.h"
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
    o->sub = app.add_subcommand("new", "Create a new project for a PLC protocol and save it");
    o->sub->add_option("FILE", o->file, "Project file to create (.kdp or .json)")->required();
    o->sub->add_option("--protocol", o->protocol, "PLC protocol code (1..44)")->required()->check(CLI::Range(1, 44));
    o->sub->add_option("--data-dir", o->dataDir, "Folder of the driver and font files");
    o->sub->add_flag("--force", o->force, "Replace the file if it exists");
  };
  c.selected = [o] { return o->sub->parsed(); };
  c.run = [o] {
    if (Status st = CheckOutput(o->file, {}, OutputKind::Project, o->force); !st) return Fail(st.error());
    auto startup = Startup(o->dataDir);
    if (!startup) return kExitFailure;
    if (startup->drivers.available.empty()) {
      if (!startup->drivers.status.ok()) Warn(startup->drivers.status.error());
    }
    auto project = startup->NewProject(static_cast<uint8_t>(o->protocol));
    if (!project) return Fail(project.error());
    if (Status st = WriteProjectFile(o->file, *project); !st) return Fail(st.error());
    std::cout << "created " << o->file << ": protocol " << o->protocol << " (" << ProtocolName(o->protocol)
              << "), one empty screen\n";
    return kExitOk;
  };
  return c;
}

}  // namespace pv570::cli
