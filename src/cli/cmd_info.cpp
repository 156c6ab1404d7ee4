// pv570 info FILE [--json]
#include <CLI/CLI.hpp>

#include <iostream>
#include <map>

#include "cli/Cli.h"
#include "cli/Commands.h"
#include "core/project/ProjectJson.h"
#include "core/protocol/ProtocolNames.h"

namespace pv570::cli {
namespace {

const char* KindName(ComponentKind kind) {
  switch (kind) {
    case ComponentKind::Text: return "text";
    case ComponentKind::Register: return "register";
    case ComponentKind::Light: return "light";
    case ComponentKind::FunctionKey: return "key";
    case ComponentKind::Picture: return "picture";
    case ComponentKind::Bar: return "bar";
    case ComponentKind::Trend: return "trend";
    case ComponentKind::DynamicText: return "dynamic";
  }
  return "unknown";
}

void PrintSummary(const std::string& path, const Project& p) {
  const ProjectSettings& s = p.settings;
  std::cout << path << "\n"
            << "  protocol:        " << int(p.protocolCode) << " " << ProtocolName(p.protocolCode) << "\n"
            << "  file version:    " << int(s.fileVersion) << "\n"
            << "  link:            baud " << int(s.baudIndex) << ", data bits " << int(s.dataBitsIndex)
            << ", stop bits " << int(s.stopBitsIndex) << ", parity " << int(s.parityIndex) << ", station "
            << int(s.plcStation) << ", link type " << int(s.linkType) << ", timeout " << s.timeout << "\n"
            << "  panel:           initial screen " << s.initialScreen << ", password "
            << (s.password ? "set" : "none") << ", saver screen " << s.saverScreen << " (delay "
            << int(s.saverTime) << ", action " << int(s.saverAction) << ")\n"
            << "  control:         station " << int(s.controlStation) << ", register " << s.controlRegister
            << ", area " << int(s.controlArea) << ", status bits 0x" << std::hex << int(s.statusControl)
            << std::dec << ", stride " << int(s.statusStride) << "\n"
            << "  screens:         " << p.screens.size() << " (current index " << p.currentIndex << ")\n";
  for (const auto& screen : p.screens) {
    std::map<std::string, int> kinds;
    for (const auto& c : screen.components) ++kinds[KindName(c->Kind())];
    std::cout << "    " << screen.number << " \"" << Show(screen.description) << "\": "
              << screen.components.size() << " components";
    const char* sep = " (";
    for (const auto& [name, n] : kinds) {
      std::cout << sep << n << " " << name;
      sep = ", ";
    }
    std::cout << (kinds.empty() ? "" : ")") << ", up " << screen.upScreen << ", down " << screen.downScreen
              << "\n";
  }
  std::cout << "  components:      " << p.ComponentCount() << "\n"
            << "  alarm texts:     " << p.alarms.texts.size() << "\n";
}

}  // namespace

Command InfoCommand() {
  struct Options {
    CLI::App* sub = nullptr;
    std::string file;
    bool json = false;
    std::optional<std::string> dataDir;
  };
  auto o = std::make_shared<Options>();
  Command c;
  c.attach = [o](CLI::App& app) {
    o->sub = app.add_subcommand("info", "Show a summary of a project");
    o->sub->add_option("FILE", o->file, "Project (.kdp of any version, or .json)")->required();
    o->sub->add_flag("--json", o->json, "Print the whole project in its JSON form");
    o->sub->add_option("--data-dir", o->dataDir, "Folder of the driver and font files");
  };
  c.selected = [o] { return o->sub->parsed(); };
  c.run = [o] {
    auto startup = Startup(o->dataDir);
    if (!startup) return kExitFailure;
    auto project = ReadProjectFile(o->file, startup->project);
    if (!project) return Fail(project.error());
    if (o->json) {
      std::cout << ProjectToJsonText(*project);
    } else {
      PrintSummary(o->file, *project);
    }
    return kExitOk;
  };
  return c;
}

}  // namespace pv570::cli
