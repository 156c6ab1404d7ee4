// pv570 convert IN -o OUT [--force]
#include <CLI/CLI.hpp>

#include <iostream>

#include "cli/Cli.h"
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/HelpMessages.h"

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
    o->sub = app.add_subcommand("convert", msg::kHelpConvert.str());
    o->sub->add_option("IN", o->in, msg::kHelpConvertIn.str())->required();
    o->sub->add_option("-o,--output", o->out, msg::kHelpConvertOut.str())
        ->required();
    o->sub->add_option("--data-dir", o->dataDir, msg::kHelpDataDir.str());
    o->sub->add_flag("--force", o->force, msg::kHelpForceOutput.str());
  };
  c.selected = [o] { return o->sub->parsed(); };
  c.run = [o] {
    if (TypeByExtension(o->out) == FileType::Unknown) {
      std::cerr << "pv570 convert: " << msg::kOutputKdpOrJson << "\n";
      return kExitUsage;
    }
    if (Status st = CheckOutput(o->out, {o->in}, OutputKind::Project, o->force); !st) return Fail(st.error());
    auto startup = Startup(o->dataDir);
    if (!startup) return kExitFailure;
    auto project = ReadProjectFile(o->in, startup->project);
    if (!project) return Fail(project.error());
    if (Status st = WriteProjectFile(o->out, *project); !st) return Fail(st.error());
    std::cout << msg::Wrote(o->out) << "\n";
    return kExitOk;
  };
  return c;
}

}  // namespace pv570::cli
