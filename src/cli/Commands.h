// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sub-commands. Each attaches its options to the parser and runs when
// chosen; its result is the process's exit status.

#include <functional>
#include <vector>

namespace CLI {
class App;
}

namespace pv570::cli {

struct Command {
  std::function<void(CLI::App&)> attach;  // adds the sub-command and its options
  std::function<bool()> selected;         // true when it was chosen
  std::function<int()> run;
};

Command NewCommand();
Command InfoCommand();
Command ConvertCommand();
Command ImportCommand();
Command CompileCommand();
Command RenderCommand();
Command PictureCommand();
Command DownloadCommand();
Command CheckCommand();
Command AddressesCommand();
Command DocCommand();
Command TableCommand();

inline std::vector<Command> AllCommands() {
  return {NewCommand(),     InfoCommand(),   ConvertCommand(), ImportCommand(),
          CompileCommand(), RenderCommand(), PictureCommand(), DownloadCommand(),
          CheckCommand(),   AddressesCommand(), DocCommand(), TableCommand()};
}

}  // namespace pv570::cli
