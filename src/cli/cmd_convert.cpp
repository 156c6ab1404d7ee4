// SPDX-License-Identifier: GPL-3.0-or-later
// pv570 convert IN -o OUT [--force]
#include <CLI/CLI.hpp>

#include <iostream>

#include "cli/Cli.h"
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/HelpMessages.h"
#include "cli/ProjectToFile.h"

namespace pv570::cli {

Command ConvertCommand() {
  auto o = std::make_shared<ProjectToFile>();
  Command c;
  c.attach = [o](CLI::App& app) {
    AttachProjectToFile(
        app, *o,
        {"convert", msg::kHelpConvert, "IN", msg::kHelpConvertIn, msg::kHelpConvertOut, msg::kHelpForceOutput});
  };
  c.selected = [o] { return o->sub->parsed(); };
  c.run = [o] {
    // The output type comes only from the extension. An extension that names neither a project nor
    // JSON is a usage error, and it is caught before the input is opened.
    if (TypeByExtension(o->out) == FileType::Unknown) {
      std::cerr << "pv570 convert: " << msg::kOutputKdpOrJson << "\n";
      return kExitUsage;
    }
    // When the input cannot be opened as a project, OpenProjectToFile supplies the exit code and
    // it is returned as given.
    auto [startup, project, exitCode] = OpenProjectToFile(*o, OutputKind::Project);
    if (!project) return exitCode;
    if (Status st = WriteProjectFile(o->out, *project); !st) return Fail(st.error());
    std::cout << msg::Wrote(o->out) << "\n";
    return kExitOk;
  };
  return c;
}

}  // namespace pv570::cli
