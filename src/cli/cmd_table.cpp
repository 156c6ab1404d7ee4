// SPDX-License-Identifier: GPL-3.0-or-later
// pv570 table PROJECT -o FILE.csv [--force]
// pv570 table PROJECT --apply FILE.csv -o OUT [--force]
#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>
#include <string>

#include "cli/Cli.h"
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/HelpMessages.h"
#include "core/files/AtomicFile.h"
#include "core/find/FindMessages.h"
#include "core/find/ProjectTable.h"
#include "core/project/ProjectEdit.h"

namespace pv570::cli {
namespace {

struct Options {
  CLI::App* sub = nullptr;
  std::string in;
  std::string out;
  std::optional<std::string> apply;
  std::optional<std::string> dataDir;
  bool force = false;
};

int Export(const Options& o, const Project& project) {
  const std::string csv = ExportTable(project);
  if (Status st = WriteFileAtomically(o.out, {reinterpret_cast<const uint8_t*>(csv.data()), csv.size()}); !st) {
    return Fail(st.error());
  }
  std::cout << msg::Wrote(o.out) << "\n";
  return kExitOk;
}

int Apply(const Options& o, Project project) {
  auto bytes = ReadWholeFile(*o.apply);
  if (!bytes) return Fail(bytes.error());
  TableImport read = ApplyTable(project, {reinterpret_cast<const char*>(bytes->data()), bytes->size()});
  if (!read.edit) {
    for (const TableRefusal& r : read.refusals) std::cerr << *o.apply << ": " << msg::OnLine(r.line, r.reason) << "\n";
    return kExitFailure;
  }
  if (auto applied = ApplyEdit(project, std::move(*read.edit)); !applied) return Fail(applied.error());
  if (Status st = WriteProjectFile(o.out, project); !st) return Fail(st.error());
  std::cout << msg::Wrote(o.out) << "\n";
  return kExitOk;
}

}  // namespace

Command TableCommand() {
  auto o = std::make_shared<Options>();
  Command c;
  c.attach = [o](CLI::App& app) {
    o->sub = app.add_subcommand("table", msg::kHelpTable.str());
    o->sub->add_option("PROJECT", o->in, msg::kHelpTableIn.str())->required();
    o->sub->add_option("-o,--output", o->out, msg::kHelpTableOut.str())->required();
    o->sub->add_option("--apply", o->apply, msg::kHelpTableApply.str());
    o->sub->add_option("--data-dir", o->dataDir, msg::kHelpDataDir.str());
    o->sub->add_flag("--force", o->force, msg::kHelpTableForce.str());
  };
  c.selected = [o] { return o->sub->parsed(); };
  c.run = [o] {
    if (o->apply && TypeByExtension(o->out) == FileType::Unknown) {
      std::cerr << "pv570 table: " << msg::kOutputKdpOrJson << "\n";
      return kExitUsage;
    }
    // A table is someone's work as much as a project: either is replaced
    // only with --force. Reading a table back may write over the project
    // itself, but only when -o names it and --force is given; the table
    // being read is never written over.
    std::vector<std::string> inputs{o->apply.value_or(o->in)};
    if (!o->apply) inputs.push_back(o->in);
    if (Status st = CheckOutput(o->out, inputs, OutputKind::Project, o->force); !st) return Fail(st.error());
    auto startup = Startup(o->dataDir);
    if (!startup) return kExitFailure;
    auto project = ReadProjectFile(o->in, startup->project);
    if (!project) return Fail(project.error());
    // Changes name screens and components by their identities.
    project->AssignIds();
    return o->apply ? Apply(*o, std::move(*project)) : Export(*o, *project);
  };
  return c;
}

}  // namespace pv570::cli
