// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parser's own words in a program's help (labels, the help flag), in
// the user's language. pv570 and pv570-panel share it.

#include <CLI/CLI.hpp>

#include "cli/HelpMessages.h"

namespace pv570 {

inline void SetHelpLanguage(CLI::App& app) {
  auto formatter = app.get_formatter();
  formatter->label("Usage", msg::kHelpUsage.str());
  formatter->label("OPTIONS", msg::kHelpOptionsLabel.str());
  formatter->label("SUBCOMMAND", msg::kHelpCommandLabel.str());
  formatter->label("SUBCOMMANDS", msg::kHelpCommandLabel.str());
  formatter->label("Positionals", msg::kHelpPositionals.str());
  formatter->label("REQUIRED", msg::kHelpRequired.str());
  formatter->label("Excludes", msg::kHelpExcludes.str());
  formatter->label("Needs", msg::kHelpNeeds.str());
  app.option_defaults()->group(msg::kHelpOptionsGroup.str());
  app.set_help_flag("-h,--help", msg::kHelpFlag.str());
}

}  // namespace pv570
