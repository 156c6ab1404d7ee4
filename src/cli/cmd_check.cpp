// SPDX-License-Identifier: GPL-3.0-or-later
// pv570 check PROJECT [--json]
#include <CLI/CLI.hpp>

#include <iostream>

#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/HelpMessages.h"
#include "core/archive/JsonFields.h"
#include "core/check/ProjectCheck.h"

namespace pv570::cli {
namespace {

// Image is handled after the switch, so Image and any value outside the listed cases both name
// "image". These strings are the "place" values in check's JSON.
const char* PlaceName(CheckFinding::Place place) {
  switch (place) {
    case CheckFinding::Place::Component: return "component";
    case CheckFinding::Place::Screen: return "screen";
    case CheckFinding::Place::AlarmList: return "alarmList";
    case CheckFinding::Place::Settings: return "settings";
    case CheckFinding::Place::Image: break;
  }
  return "image";
}

// Fields depend on the place. "screen" appears for component and screen findings. "position",
// "kind", "x" and "y" appear only for components, and "alarmText" only when it is nonzero.
// "message" holds the raw reason, while "text" is the full sentence from DescribeFinding.
Json FindingJson(const CheckFinding& f) {
  Json j;
  j["severity"] = f.severity == CheckSeverity::Error ? "error" : "warning";
  j["place"] = PlaceName(f.place);
  if (f.place == CheckFinding::Place::Component || f.place == CheckFinding::Place::Screen) {
    j["screen"] = f.screenNumber;
  }
  if (f.place == CheckFinding::Place::Component) {
    j["position"] = f.position;
    j["kind"] = f.kind;
    j["x"] = f.x;
    j["y"] = f.y;
  }
  if (f.place == CheckFinding::Place::AlarmList && f.alarmText != 0) j["alarmText"] = f.alarmText;
  j["message"] = f.reason;
  j["text"] = DescribeFinding(f);
  return j;
}

// Prints one severity-labelled line per finding, then the report's summary line, even when there
// are no findings.
void PrintText(const CheckReport& report) {
  for (const CheckFinding& f : report.findings) {
    std::cout << SeverityLabel(f.severity) << ": " << DescribeFinding(f) << "\n";
  }
  std::cout << SummarizeReport(report) << "\n";
}

}  // namespace

Command CheckCommand() {
  struct Options {
    CLI::App* sub = nullptr;
    std::string in;
    bool json = false;
    std::optional<std::string> dataDir;
  };
  auto o = std::make_shared<Options>();
  Command c;
  c.attach = [o](CLI::App& app) {
    o->sub = app.add_subcommand(
        "check", msg::kHelpCheck.str());
    o->sub->add_option("PROJECT", o->in, msg::kHelpCheckIn.str())->required();
    o->sub->add_flag("--json", o->json, msg::kHelpCheckJson.str());
    o->sub->add_option("--data-dir", o->dataDir, msg::kHelpDataDir.str());
  };
  c.selected = [o] { return o->sub->parsed(); };
  c.run = [o] {
    // 1 says the project would be refused; a project that cannot be read
    // at all must not look like one.
    auto startup = Startup(o->dataDir);
    if (!startup) return kExitUsage;
    auto project = ReadProjectFile(o->in, startup->project);
    if (!project) {
      // Fail's return value is ignored, so an unreadable project always ends with kExitUsage.
      Fail(project.error());
      return kExitUsage;
    }
    const CheckReport report = CheckProject(*project);
    if (o->json) {
      Json list = Json::array();
      for (const CheckFinding& f : report.findings) list.push_back(FindingJson(f));
      // Indented by 2 with ensure_ascii off, so non-ASCII text is printed as UTF-8. The replace
      // handler substitutes invalid UTF-8 sequences instead of throwing.
      std::cout << list.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
    } else {
      PrintText(report);
    }
    // Warnings alone leave the status at kExitOk; only an error finding makes check fail.
    return report.HasErrors() ? kExitFailure : kExitOk;
  };
  return c;
}

}  // namespace pv570::cli
