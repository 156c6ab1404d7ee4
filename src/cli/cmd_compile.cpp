// SPDX-License-Identifier: GPL-3.0-or-later
// pv570 compile PROJECT -o IMAGE [--data-dir DIR]
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

#include "cli/Cli.h"
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/HelpMessages.h"
#include "cli/ProjectToFile.h"
#include "core/image/CompileMessages.h"
#include "core/image/CompileSources.h"
#include "core/image/ImageCompiler.h"
#include "core/image/ImageLayout.h"
#include "core/files/AtomicFile.h"

namespace pv570::cli {
namespace {

std::string SummaryLine(const std::string& out, const CompiledImage& image) {
  const CompileSummary& s = image.summary;
  char percent[16];
  std::snprintf(percent, sizeof percent, "%.1f",
                100.0 * static_cast<double>(image.bytes.size()) / static_cast<double>(kImageCapacity));
  return msg::CompileSummary(out, size_t(s.screens), size_t(s.components), size_t(s.lampGlyphs),
                             size_t(s.keyGlyphs), size_t(s.chineseGlyphs), size_t(s.asciiGlyphs), image.bytes.size(),
                             percent, kImageCapacity);
}

}  // namespace

Command CompileCommand() {
  auto o = std::make_shared<ProjectToFile>();
  Command c;
  c.attach = [o](CLI::App& app) {
    AttachProjectToFile(
        app, *o,
        {"compile", msg::kHelpCompile, "PROJECT", msg::kHelpCompileIn, msg::kHelpCompileOut, msg::kHelpCompileForce});
  };
  c.selected = [o] { return o->sub->parsed(); };
  c.run = [o] {
    auto [startup, project, exitCode] = OpenProjectToFile(*o, OutputKind::Derived);
    if (!project) return exitCode;
    DataDirSources sources(startup->dataDir);
    auto image = CompileImage(*project, sources);
    if (!image) return Fail(image.error());
    // The protocol's position goes to In.dat, as a download from the editor
    // records it.
    (void)startup->RememberDriver(image->driver);
    // The download asks this question before sending; here the image is
    // written all the same and the question is left to the download.
    if (image->AsksLimitQuestion()) Warn(msg::kLimitWarning.str());
    if (Status st = WriteFileAtomically(o->out, image->bytes); !st) return Fail(st.error());
    std::cout << SummaryLine(o->out, *image) << "\n";
    // What the image carries other than the project holds it; the project
    // file is left as it is.
    if (!image->repairs.empty()) {
      std::cout << msg::kRepairsHeading << "\n";
      for (const CompileRepair& r : image->repairs) std::cout << "  " << DescribeRepair(r) << "\n";
    }
    return kExitOk;
  };
  return c;
}

}  // namespace pv570::cli
