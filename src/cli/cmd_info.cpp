// SPDX-License-Identifier: GPL-3.0-or-later
// pv570 info FILE [--json] | pv570 info --image IMAGE
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <map>
#include <span>
#include <string_view>

#include "cli/Cli.h"
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/HelpMessages.h"
#include "cli/InfoMessages.h"
#include "core/image/ImageLayout.h"
#include "core/image/ImageMap.h"
#include "core/files/AtomicFile.h"
#include "core/image/ImageMapMessages.h"
#include "core/project/LinkDefaults.h"
#include "core/project/ProjectJson.h"
#include "core/protocol/ProtocolNames.h"

namespace pv570::cli {
namespace {

// Zero-padded lowercase hex of at least `digits` digits, so Hex(0x1a, 4) gives "001a". A wider
// value is not cut: Hex(0x12345, 4) gives "12345".
std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*x", digits, value);
  return text;
}

// Four hex digits after "0x", so 0x1a prints as "0x001a".
std::string Address(unsigned address) { return "0x" + Hex(address, 4); }

// "  label:" padded so that the values of a block line up in either language.
std::string Label(const char* label) {
  std::string line = std::string("  ") + label + ":";
  // Column where every value starts: "  mark:" is 7 wide, so 12 spaces follow it.
  constexpr size_t kValueColumn = 19;
  // The width is measured as displayed, not in bytes, so labels in either language pad to the same
  // column.
  const size_t width = DisplayWidth(line);
  // A label already 19 or wider still gets one space, so its value never touches the colon.
  line.append(width < kValueColumn ? kValueColumn - width : 1, ' ');
  return line;
}

// "word value", as the parts of one line's value.
std::string Item(const char* word, const std::string& value) { return std::string(word) + " " + value; }
// The int overload only turns the number into text for the string form.
std::string Item(const char* word, int value) { return Item(word, std::to_string(value)); }

const char* YesNo(bool yes) { return yes ? msg::kInfoYes : msg::kInfoNo; }

void PrintImageHeader(const ImageHeaderFields& h) {
  // A mark matching neither known value is named unknown, but its two raw bytes are still printed
  // beside it.
  const char* mark = h.mark == kImageCompiledMark   ? msg::kInfoMarkCompiled
                     : h.mark == kImageCompleteMark ? msg::kInfoMarkComplete
                                                    : msg::kInfoUnknown;
  // The two password bytes print back to back as hex, so the BCD digits read as written: bytes
  // 0x12 0x34 show "1234".
  std::cout << msg::kInfoHeader << "\n"
            << Label(msg::kInfoMark) << Hex(h.mark[0], 2) << " " << Hex(h.mark[1], 2) << " (" << mark << ")\n"
            << Label(msg::kInfoProtocol) << int(h.protocol) << " " << ProtocolShownName(h.protocol) << ", "
            << Item(msg::kInfoDriverVersion, h.driverVersion) << "\n"
            << Label(msg::kInfoFileVersion) << int(h.fileVersion) << "\n"
            << Label(msg::kInfoScreens) << h.screenCount << ", " << Item(msg::kInfoInitial, h.initialScreen) << ", "
            << Item(msg::kInfoSaverScreen, h.saverScreen) << ", "
            << Item(msg::kInfoSaverDelay, msg::InfoMinutes(h.saverMinutes)) << "\n"
            << Label(msg::kInfoLink) << Item(msg::kInfoPlcStation, h.plcStation) << ", "
            << Item(msg::kInfoBaudCode, h.baudCode) << ", " << Item(msg::kInfoDataBits, h.dataBits) << ", "
            << Item(msg::kInfoStopBits, h.stopBits) << ", " << Item(msg::kInfoParity, h.parity) << ", "
            << Item(msg::kInfoLinkType, h.linkType) << ", " << Item(msg::kInfoTimeout, h.timeout) << "\n"
            << Label(msg::kInfoControl) << Item(msg::kInfoStation, h.controlStation) << ", "
            << Item(msg::kInfoType, "0x" + Hex(h.controlType, 2)) << ", "
            << Item(msg::kInfoRegister, h.controlRegister) << ", "
            << Item(msg::kInfoStatusBits, "0x" + Hex(h.statusControl, 2)) << ", "
            << Item(msg::kInfoStride, h.statusStride) << "\n"
            << Label(msg::kInfoPassword) << Hex(h.passwordBcd[0], 2) << Hex(h.passwordBcd[1], 2) << " (BCD), "
            << msg::kInfoAskedByKeys << ": " << YesNo(h.passwordFlag) << "\n"
            << Label(msg::kInfoAlarmList) << YesNo(h.alarmFlag) << "\n"
            << Label(msg::kInfoAddresses) << Item(msg::kInfoScreenTable, Address(h.screenTableAddress)) << ", "
            << Item(msg::kInfoAlarmList, Address(h.alarmListAddress)) << ", "
            << Item(msg::kInfoData, Address(h.dataAddress)) << ", "
            << Item(msg::kInfoAsciiGlyphs, Address(h.asciiGlyphAddress)) << "\n";
}

void PrintImageMap(const std::string& path, const ImageMap& map) {
  char percent[16];
  // The share of capacity the image uses, with one decimal: an image half the capacity prints
  // "50.0".
  std::snprintf(percent, sizeof percent, "%.1f",
                100.0 * static_cast<double>(map.size) / static_cast<double>(kImageCapacity));
  std::cout << path << ": " << msg::InfoImageSize(map.size, percent, kImageCapacity) << "\n";
  PrintImageHeader(map.header);
  std::cout << msg::kInfoRegions << "\n";
  for (const ImageRegion& r : map.regions) {
    std::cout << "  " << Address(r.address) << "  " << msg::InfoBytes(r.size) << "  " << r.name;
    // The count in parentheses appears only when it is nonzero.
    if (r.count) std::cout << " (" << r.count << ")";
    std::cout << "\n";
  }
  std::cout << msg::kInfoScreens << "\n";
  for (const ImageScreen& s : map.screens) {
    std::cout << "  " << s.number << ": " << msg::InfoCount(s.componentCount, msg::kInfoComponents.str()) << ", "
              << Item(msg::kInfoUp, s.upScreen) << ", " << Item(msg::kInfoDown, s.downScreen) << ", "
              << Item(msg::kInfoDirectory, Address(s.directoryAddress)) << "\n";
    // Each directory entry of a screen is printed under it. A zero record size leaves the size
    // out.
    for (const ImageDirectoryEntry& e : s.entries) {
      std::cout << "    " << msg::InfoRecordAt(ImageKindName(e.kind), Address(e.recordAddress));
      if (e.recordSize) std::cout << ", " << msg::InfoBytes(e.recordSize);
      std::cout << "\n";
    }
  }
  if (!map.problems.empty()) {
    std::cout << msg::kInfoProblems << "\n";
    for (const std::string& p : map.problems) std::cout << "  " << p << "\n";
    // problemsLeftOut counts problems beyond those in the list, reported as one closing line.
    if (map.problemsLeftOut) std::cout << "  " << msg::InfoMoreProblems(map.problemsLeftOut) << "\n";
  }
}

int InfoImage(const std::string& path) {
  // The read is capped at kLargestImageFile bytes.
  auto bytes = ReadWholeFile(path, kLargestImageFile);
  if (!bytes) return Fail(bytes.error());
  // Before decoding, NotAnImageReason rejects files that are not images at all, so the message
  // says why rather than giving a decode error.
  if (auto reason = NotAnImageReason(*bytes)) return Fail(msg::NotAnImage(path, *reason));
  auto map = DecodeImage(*bytes);
  // Decode errors get the path in front of them.
  if (!map) return Fail(path + ": " + map.error());
  PrintImageMap(path, *map);
  return kExitOk;
}

// The entry of a settings list that an index field points to, with the
// index itself; an index past the list (a damaged or hand-made file) is
// shown as such rather than as a wrong value.
std::string Choice(std::span<const std::string_view> options, uint8_t index) {
  // Example: with options {"a","b"}, index 1 gives "b (1)" and index 5 gives the unknown word with
  // "(5)".
  const std::string code = "(" + std::to_string(index) + ")";
  if (index >= options.size()) return msg::kInfoUnknown + " " + code;
  return std::string(options[index]) + " " + code;
}

std::string SaverDelay(uint8_t index) {
  const std::string code = "(" + std::to_string(index) + ")";
  // Same rule as Choice, but the entry found in kSaverDelayMinutes is shown as minutes.
  if (index >= kSaverDelayMinutes.size()) return msg::kInfoUnknown + " " + code;
  return msg::InfoMinutes(kSaverDelayMinutes[index]) + " " + code;
}

// Prints the project's own settings, not an image header.
void PrintSummary(const std::string& path, const Project& p) {
  const ProjectSettings& s = p.settings;
  std::cout << path << "\n"
            << Label(msg::kInfoProtocol) << int(p.protocolCode()) << " " << ProtocolShownName(p.protocolCode()) << "\n"
            << Label(msg::kInfoFileVersion) << int(s.fileVersion) << "\n"
            << Label(msg::kInfoLink) << Item(msg::kInfoBaud, Choice(BaudRates(p.protocolCode()), s.baudIndex)) << ", "
            << Item(msg::kInfoDataBits, Choice(DataBitsOptions(), s.dataBitsIndex)) << ", "
            << Item(msg::kInfoStopBits, Choice(StopBitsOptions(), s.stopBitsIndex)) << ", "
            << Item(msg::kInfoParity, Choice(ParityOptions(), s.parityIndex)) << ", "
            << Item(msg::kInfoStation, s.plcStation) << ", "
            << Item(msg::kInfoLinkType, Choice(LinkTypeOptions(), s.linkType)) << ", "
            << Item(msg::kInfoTimeout, s.timeout) << "\n"
            << Label(msg::kInfoPanel) << Item(msg::kInfoInitialScreen, s.initialScreen) << ", "
            << Item(msg::kInfoPassword, (s.password ? msg::kInfoPasswordSet : msg::kInfoNone).str()) << ", "
            << Item(msg::kInfoSaverScreen, s.saverScreen) << " (" << Item(msg::kInfoDelay, SaverDelay(s.saverTime))
            << ", " << Item(msg::kInfoAction, s.saverAction) << ")\n"
            << Label(msg::kInfoControl) << Item(msg::kInfoStation, s.controlStation) << ", "
            << Item(msg::kInfoRegister, s.controlRegister) << ", " << Item(msg::kInfoArea, s.controlArea) << ", "
            << Item(msg::kInfoStatusBits, "0x" + Hex(s.statusControl, 1)) << ", "
            << Item(msg::kInfoStride, s.statusStride) << "\n"
            << Label(msg::kInfoScreens) << p.screens.size() << " (" << Item(msg::kInfoCurrentIndex, p.currentIndex)
            << ")\n";
  for (const auto& screen : p.screens) {
    // The std::map keeps kinds sorted by code, so each kind present prints once, in ascending
    // order.
    std::map<uint8_t, int> kinds;
    for (const auto& c : screen.components) ++kinds[c->kind];
    std::cout << "    " << screen.number << " \"" << Show(screen.description) << "\": "
              << msg::InfoCount(screen.components.size(), msg::kInfoComponents.str());
    // The first kind opens the parenthesis and later ones add ", ". The closing parenthesis is
    // written only when some kind was printed, so a screen with no components shows none.
    const char* sep = " (";
    for (const auto& [kind, n] : kinds) {
      std::cout << sep << msg::InfoCount(n, ImageKindName(kind));
      sep = ", ";
    }
    std::cout << (kinds.empty() ? "" : ")") << ", " << Item(msg::kInfoUp, screen.upScreen) << ", "
              << Item(msg::kInfoDown, screen.downScreen) << "\n";
  }
  // Totals over all screens, then the number of alarm texts.
  std::cout << Label(msg::kInfoComponents) << p.ComponentCount() << "\n"
            << Label(msg::kInfoAlarmTexts) << p.alarms.texts.size() << "\n";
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
    // FILE is not marked required. Having neither FILE nor --image is caught in run, not by the
    // parser.
    auto* file = o->sub->add_option("FILE", o->file, msg::kHelpProject.str());
    auto* image = o->sub->add_option("--image", o->image, msg::kHelpInfoImage.str());
    // FILE and --image exclude each other. --json excludes --image because only a project has a
    // JSON form.
    file->excludes(image);
    o->sub->add_flag("--json", o->json, msg::kHelpInfoJson.str())->excludes(image);
    o->sub->add_option("--data-dir", o->dataDir, msg::kHelpDataDir.str());
  };
  c.selected = [o] { return o->sub->parsed(); };
  c.run = [o] {
    // An image is read straight from the file, without startup or the data directory.
    if (!o->image.empty()) return InfoImage(o->image);
    if (o->file.empty()) {
      std::cerr << "pv570 info: " << msg::kInfoNeedsInput << "\n";
      return kExitUsage;
    }
    auto startup = Startup(o->dataDir);
    if (!startup) return kExitFailure;
    // The project is read with the settings that startup loaded.
    auto project = ReadProjectFile(o->file, startup->project);
    if (!project) return Fail(project.error());
    if (o->json) {
      // The JSON text goes out exactly as ProjectToJsonText returns it; no newline is added here.
      std::cout << ProjectToJsonText(*project);
    } else {
      PrintSummary(o->file, *project);
    }
    return kExitOk;
  };
  return c;
}

}  // namespace pv570::cli
