// pv570 convert IN -o OUT [--force]
#include <CLI/CLI.hpp>

#include <iostream>

#include "cli/Cli.h"
#include "cli/Commands.h"

namespace pv570::cli {

Command ConvertCommand() {
  struct Options {
    CLI::App* sub = nullptr;
    std::string in;
    std::string out;
    std::optional<std::string> dataDir;
    bool force = false;
  };
  auto o = std::make_shared<Options>();
  Command c;
  c.attach = [o](CLI::App& app) {
    o->sub = app.add_subcommand("convert", "Convert a project between .kdp and JSON");
    o->sub->add_option("IN", o->in, "Project to read (.kdp of any version, or .json)")->required();
    o->sub->add_option("-o,--output", o->out, "File to write; .kdp (version 13) or .json by its extension")
        ->required();
    o->sub->add_option("--data-dir", o->dataDir, "Folder of the driver and font files");
    o->sub->add_flag("--force", o->force, "Replace the output file if it exists");
  };
  c.selected = [o] { return o->sub->parsed(); };
  c.run = [o] {
    if (TypeByExtension(o->out) == FileType::Unknown) {
      std::cerr << "pv570 convert: the output must end in .kdp or .json\n";
      return kExitUsage;
    }
    if (Status st = CheckOutput(o->out, {o->in}, OutputKind::Project, o->force); !st) return Fail(st.error());
    auto startup = Startup(o->dataDir);
    if (!startup) return kExitFailure;
    auto project = ReadProjectFile(o->in, startup->project);
    if (!project) return Fail(project.error());
    if (Status st = WriteProjectFile(o->out, *project); !st) return Fail(st.error());
    std::cout << "wrote " << o->out << "\n";
    return kExitOk;
  };
  return c;
}

}  // namespace pv570::cli
