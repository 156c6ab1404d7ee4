// SPDX-License-Identifier: GPL-3.0-or-later
// pv570: the command line of PV570 Studio.
#include <CLI/CLI.hpp>

#include <iostream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/HelpLanguage.h"
#include "cli/HelpMessages.h"
#include "core/text/Language.h"

namespace {

using namespace pv570::cli;

std::string CommandNames(const CLI::App& app) {
  std::string names;
  for (const CLI::App* sub : app.get_subcommands({})) {
    if (!names.empty()) names += ", ";
    names += sub->get_name();
  }
  return names;
}

// CLI11 says only "A subcommand is required" when the first word names no
// command; the user needs to hear which word was not understood and what
// would have been.
int ReportParseError(CLI::App& app, const CLI::ParseError& e, int argc, char** argv) {
  if (!app.get_subcommands().empty()) {
    app.exit(e);
    return kExitUsage;
  }
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word.empty() || word[0] == '-') continue;
    std::cerr << "pv570: " << pv570::msg::UnknownCommand(word, CommandNames(app)) << "\n";
    return kExitUsage;
  }
  if (dynamic_cast<const CLI::RequiredError*>(&e)) {
    std::cerr << "pv570: " << pv570::msg::MissingCommand(CommandNames(app)) << "\n";
    return kExitUsage;
  }
  app.exit(e);
  return kExitUsage;
}

int Run(int argc, char** argv) {
  CLI::App app{pv570::msg::kHelpCli.str()};
  pv570::SetHelpLanguage(app);
  app.require_subcommand(1);
  app.set_help_all_flag("--help-all", pv570::msg::kHelpAllFlag.str());
  app.set_version_flag("--version", std::string("pv570 ") + PV570_VERSION, pv570::msg::kHelpVersion.str());

  std::vector<Command> commands = AllCommands();
  for (auto& command : commands) command.attach(app);
  for (CLI::App* sub : app.get_subcommands({})) {
    // A sub-command makes its help flags before it takes the parent's group
    // name for options.
    for (CLI::Option* help : {sub->get_option_no_throw("--help"), sub->get_option_no_throw("--help-all")}) {
      if (help) help->group(pv570::msg::kHelpOptionsGroup.str());
    }
    sub->group(pv570::msg::kHelpCommandsGroup.str());
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help and the version are printed through the same path, with status 0.
    if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(e);
    return ReportParseError(app, e, argc, argv);
  }
  for (auto& command : commands) {
    if (command.selected()) return command.run();
  }
  return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  pv570::SetMessageLanguage(pv570::LanguageFromEnvironment());
  const int status = Run(argc, argv);
  // Whatever a command printed must have arrived: data lost on a full disk
  // or a closed pipe is a failure, not a success.
  if (pv570::Status st = FinishStandardOutput(); !st) {
    Fail(st.error());
    return status == kExitOk ? kExitFailure : status;
  }
  return status;
}
