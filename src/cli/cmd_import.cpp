// SPDX-License-Identifier: GPL-3.0-or-later
// pv570 import OLD.qrm [-o NEW.kdp] [--force]
#include <CLI/CLI.hpp>

#include <iostream>

#include "cli/Cli.h"
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/HelpMessages.h"
#include "core/legacy/ImportMessages.h"
#include "core/legacy/OldProjectImport.h"

namespace pv570::cli {

Command ImportCommand() {
  struct Options {
    CLI::App* sub = nullptr;
    std::string in;
    std::string out;
    bool force = false;
  };
  auto o = std::make_shared<Options>();
  Command c;
  c.attach = [o](CLI::App& app) {
    o->sub = app.add_subcommand("import", msg::kHelpImport.str());
    o->sub->add_option("OLD", o->in, msg::kHelpImportOld.str())->required();
    o->sub->add_option("-o,--output", o->out,
                       msg::kHelpImportOut.str());
    o->sub->add_flag("--force", o->force, msg::kHelpForceOutput.str());
  };
  c.selected = [o] { return o->sub->parsed(); };
  c.run = [o] {
    // With no -o, DefaultImportPath builds the output from the old file's path. Either way the
    // result must carry the project extension, or the command stops with a usage error before any
    // file is read or written.
    const std::string out = o->out.empty() ? DefaultImportPath(o->in) : o->out;
    if (TypeByExtension(out) != FileType::Kdp) {
      std::cerr << "pv570 import: " << msg::kOutputKdp << "\n";
      return kExitUsage;
    }
    // The output is checked against the input and --force before ImportOldProject runs, so a
    // refused output leaves both files untouched. The same --force is handed on to the import
    // itself.
    if (Status st = CheckOutput(out, {o->in}, OutputKind::Project, o->force); !st) return Fail(st.error());
    if (Status st = ImportOldProject(o->in, out, o->force); !st) return Fail(st.error());
    std::cout << msg::kImportDone << " " << out << "\n";
    return kExitOk;
  };
  return c;
}

}  // namespace pv570::cli
