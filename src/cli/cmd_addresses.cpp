// SPDX-License-Identifier: GPL-3.0-or-later
// pv570 addresses PROJECT [--csv]
#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>

#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/HelpMessages.h"
#include "core/check/AddressList.h"

namespace pv570::cli {
namespace {

// The header row from AddressColumns is measured together with the data rows, and widths has one
// slot per header column. Width is display width rather than byte count, so wide characters stay
// aligned. Cells are padded to their column's width and joined by two spaces.
void PrintTable(const std::vector<AddressEntry>& entries) {
  std::vector<std::vector<std::string>> rows{AddressColumns()};
  for (const AddressEntry& e : entries) rows.push_back(AddressCells(e));
  std::vector<size_t> widths(rows.front().size(), 0);
  for (const auto& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], DisplayWidth(row[i]));
  }
  for (const auto& row : rows) {
    std::string line;
    for (size_t i = 0; i < row.size(); ++i) {
      if (i) line += "  ";
      line += row[i];
      line.append(widths[i] - DisplayWidth(row[i]), ' ');
    }
    // Trailing padding is trimmed so the last column ends without spaces. On an all-space line,
    // find_last_not_of returns npos, and npos+1 wraps to 0, which erases the whole line.
    line.erase(line.find_last_not_of(' ') + 1);
    std::cout << line << "\n";
  }
}

}  // namespace

Command AddressesCommand() {
  struct Options {
    CLI::App* sub = nullptr;
    std::string in;
    bool csv = false;
    std::optional<std::string> dataDir;
  };
  auto o = std::make_shared<Options>();
  Command c;
  c.attach = [o](CLI::App& app) {
    o->sub = app.add_subcommand("addresses", msg::kHelpAddresses.str());
    o->sub->add_option("PROJECT", o->in, msg::kHelpAddressesIn.str())->required();
    o->sub->add_flag("--csv", o->csv, msg::kHelpAddressesCsv.str());
    o->sub->add_option("--data-dir", o->dataDir, msg::kHelpDataDir.str());
  };
  c.selected = [o] { return o->sub->parsed(); };
  // Both a failed start-up and an unreadable project return kExitFailure here. Only the read error
  // is passed through Fail.
  c.run = [o] {
    auto startup = Startup(o->dataDir);
    if (!startup) return kExitFailure;
    auto project = ReadProjectFile(o->in, startup->project);
    if (!project) return Fail(project.error());
    const std::vector<AddressEntry> entries = ListAddresses(*project);
    if (o->csv) {
      std::cout << AddressListCsv(entries);
    } else {
      PrintTable(entries);
    }
    return kExitOk;
  };
  return c;
}

}  // namespace pv570::cli
