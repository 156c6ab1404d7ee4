// pv570: the command line of PV570 Studio.
#include <CLI/CLI.hpp>

#include <iostream>

#include "cli/Cli.h"
#include "cli/Commands.h"

int main(int argc, char** argv) {
  using namespace pv570::cli;
  CLI::App app{"PV570 Studio command line: project files, download images and the panel link"};
  app.require_subcommand(1);
  app.set_help_all_flag("--help-all", "Show the help of every sub-command");

  std::vector<Command> commands = AllCommands();
  for (auto& command : commands) command.attach(app);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return kExitUsage;
  }
  for (auto& command : commands) {
    if (command.selected()) return command.run();
  }
  return kExitUsage;
}
