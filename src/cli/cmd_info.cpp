// pv570 info FILE [--json] | pv570 info --image IMAGE
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <map>
#include <span>
#include <string_view>

#include "cli/Cli.h"
#include "cli/Commands.h"
#include "core/Messages.h"
#include "core/image/ImageLayout.h"
#include "core/image/ImageMap.h"
#include "core/files/AtomicFile.h"
#include "core/project/LinkDefaults.h"
#include "core/project/ProjectJson.h"
#include "core/protocol/ProtocolNames.h"

namespace pv570::cli {
namespace {

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*x", digits, value);
  return text;
}

std::string Address(unsigned address) { return "0x" + Hex(address, 4); }

void PrintImageHeader(const ImageHeaderFields& h) {
  const char* mark = h.mark == kImageCompiledMark   ? " (compiled)"
                     : h.mark == kImageCompleteMark ? " (download complete)"
                                                    : " (unknown)";
  std::cout << "header\n"
            << "  mark:            " << Hex(h.mark[0], 2) << " " << Hex(h.mark[1], 2) << mark << "\n"
            << "  protocol:        " << int(h.protocol) << " " << ProtocolShownName(h.protocol) << ", driver version "
            << int(h.driverVersion) << "\n"
            << "  file version:    " << int(h.fileVersion) << "\n"
            << "  screens:         " << h.screenCount << ", initial " << h.initialScreen << ", saver screen "
            << h.saverScreen << ", saver delay " << int(h.saverMinutes) << " min\n"
            << "  link:            PLC station " << int(h.plcStation) << ", baud code " << int(h.baudCode)
            << ", data bits " << int(h.dataBits) << ", stop bits " << int(h.stopBits) << ", parity "
            << int(h.parity) << ", link type " << int(h.linkType) << ", timeout " << h.timeout << "\n"
            << "  control:         station " << int(h.controlStation) << ", type 0x" << Hex(h.controlType, 2)
            << ", register " << h.controlRegister << ", status bits 0x" << Hex(h.statusControl, 2)
            << ", stride " << int(h.statusStride) << "\n"
            << "  password:        " << Hex(h.passwordBcd[0], 2) << Hex(h.passwordBcd[1], 2)
            << " (BCD), asked by keys or registers: " << (h.passwordFlag ? "yes" : "no") << "\n"
            << "  alarm list:      " << (h.alarmFlag ? "yes" : "no") << "\n"
            << "  addresses:       screen table " << Address(h.screenTableAddress) << ", alarm list "
            << Address(h.alarmListAddress) << ", data " << Address(h.dataAddress) << ", ASCII glyphs "
            << Address(h.asciiGlyphAddress) << "\n";
}

void PrintImageMap(const std::string& path, const ImageMap& map) {
  char percent[16];
  std::snprintf(percent, sizeof percent, "%.1f",
                100.0 * static_cast<double>(map.size) / static_cast<double>(kImageCapacity));
  std::cout << path << ": " << map.size << " bytes (" << percent << "% of " << kImageCapacity << ")\n";
  PrintImageHeader(map.header);
  std::cout << "regions\n";
  for (const ImageRegion& r : map.regions) {
    std::cout << "  " << Address(r.address) << "  " << r.size << " bytes  " << r.name;
    if (r.count) std::cout << " (" << r.count << ")";
    std::cout << "\n";
  }
  std::cout << "screens\n";
  for (const ImageScreen& s : map.screens) {
    std::cout << "  " << s.number << ": " << int(s.componentCount) << " components, up " << s.upScreen
              << ", down " << s.downScreen << ", directory " << Address(s.directoryAddress) << "\n";
    for (const ImageDirectoryEntry& e : s.entries) {
      std::cout << "    " << ImageKindName(e.kind) << " at " << Address(e.recordAddress);
      if (e.recordSize) std::cout << ", " << e.recordSize << " bytes";
      std::cout << "\n";
    }
  }
  if (!map.problems.empty()) {
    std::cout << "problems\n";
    for (const std::string& p : map.problems) std::cout << "  " << p << "\n";
    if (map.problemsLeftOut) std::cout << "  and " << map.problemsLeftOut << " more\n";
  }
}

int InfoImage(const std::string& path) {
  auto bytes = ReadWholeFile(path, kLargestImageFile);
  if (!bytes) return Fail(bytes.error());
  if (auto reason = NotAnImageReason(*bytes)) return Fail(msg::NotAnImage(path, *reason));
  auto map = DecodeImage(*bytes);
  if (!map) return Fail(path + ": " + map.error());
  PrintImageMap(path, *map);
  return kExitOk;
}

// The entry of a settings list that an index field points to, with the
// index itself; an index past the list (a damaged or hand-made file) is
// shown as such rather than as a wrong value.
std::string Choice(std::span<const std::string_view> options, uint8_t index) {
  const std::string code = "(" + std::to_string(index) + ")";
  if (index >= options.size()) return "unknown " + code;
  return std::string(options[index]) + " " + code;
}

std::string SaverDelay(uint8_t index) {
  if (index >= kSaverDelayMinutes.size()) return "unknown (" + std::to_string(index) + ")";
  return std::to_string(kSaverDelayMinutes[index]) + " min (" + std::to_string(index) + ")";
}

void PrintSummary(const std::string& path, const Project& p) {
  const ProjectSettings& s = p.settings;
  std::cout << path << "\n"
            << "  protocol:        " << int(p.protocolCode()) << " " << ProtocolShownName(p.protocolCode()) << "\n"
            << "  file version:    " << int(s.fileVersion) << "\n"
            << "  link:            baud " << Choice(BaudRates(p.protocolCode()), s.baudIndex) << ", data bits "
            << Choice(DataBitsOptions(), s.dataBitsIndex) << ", stop bits " << Choice(StopBitsOptions(), s.stopBitsIndex)
            << ", parity " << Choice(ParityOptions(), s.parityIndex) << ", station " << int(s.plcStation)
            << ", link type " << Choice(LinkTypeOptions(), s.linkType) << ", timeout " << s.timeout << "\n"
            << "  panel:           initial screen " << s.initialScreen << ", password "
            << (s.password ? "set" : "none") << ", saver screen " << s.saverScreen << " (delay "
            << SaverDelay(s.saverTime) << ", action " << int(s.saverAction) << ")\n"
            << "  control:         station " << int(s.controlStation) << ", register " << s.controlRegister
            << ", area " << int(s.controlArea) << ", status bits 0x" << std::hex << int(s.statusControl)
            << std::dec << ", stride " << int(s.statusStride) << "\n"
            << "  screens:         " << p.screens.size() << " (current index " << p.currentIndex << ")\n";
  for (const auto& screen : p.screens) {
    std::map<std::string, int> kinds;
    for (const auto& c : screen.components) ++kinds[ImageKindName(c->kind)];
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
    std::string image;
    bool json = false;
    std::optional<std::string> dataDir;
  };
  auto o = std::make_shared<Options>();
  Command c;
  c.attach = [o](CLI::App& app) {
    o->sub = app.add_subcommand("info", msg::kHelpInfo.str());
    auto* file = o->sub->add_option("FILE", o->file, msg::kHelpProject.str());
    auto* image = o->sub->add_option("--image", o->image, msg::kHelpInfoImage.str());
    file->excludes(image);
    o->sub->add_flag("--json", o->json, msg::kHelpInfoJson.str())->excludes(image);
    o->sub->add_option("--data-dir", o->dataDir, msg::kHelpDataDir.str());
  };
  c.selected = [o] { return o->sub->parsed(); };
  c.run = [o] {
    if (!o->image.empty()) return InfoImage(o->image);
    if (o->file.empty()) {
      std::cerr << "pv570 info: " << msg::kInfoNeedsInput << "\n";
      return kExitUsage;
    }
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
