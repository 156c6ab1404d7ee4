// SPDX-License-Identifier: GPL-3.0-or-later
// pv570-panel: the panel simulator. Prints the device the tool should use on
// its first line, serves downloads on it, and on each completion mark writes
// driver.bin and image.bin (with --dump) and a summary. With --show it also
// opens the virtual panel window, which runs each image the panel receives
// (or the one --image names); only then is there a QApplication at all.
//
// Exit status: 0 a download completed, 1 an error, 2 a usage error, 3
// stopped (SIGINT, SIGTERM) before any download completed. With --show: 0
// the window was closed or the program stopped, 1 an error, 2 a usage error;
// online (--modbus-rtu, --modbus-tcp) it serves no downloads and prints the
// port or host it polls instead of the device.
// With --lcd: 0 the PNG was written, 1 an error, 2 a usage error.
#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <pthread.h>

#include "cli/HelpMessages.h"
#include "core/files/FileMessages.h"
#include "core/image/ImageMapMessages.h"
#include "core/workspace/DataPaths.h"
#include "core/datafiles/FontFiles.h"
#include "core/serial/SerialPort.h"
#include "core/datafiles/LinkConfig.h"
#include "core/simulator/PanelServer.h"
#include "core/simulator/PanelSimulator.h"
#include "core/simulator/PseudoTerminal.h"
#include "core/simulator/VirtualPanel.h"
#include "core/files/AtomicFile.h"
#include "core/modbus/ModbusMessages.h"
#include "core/modbus/ModbusServer.h"
#include "core/text/Language.h"
#include "panel/HeadlessRun.h"
#include "panel/OnlineOptions.h"
#include "panel/PanelMessages.h"
#include "panel/ShowPanel.h"
#include "cli/HelpLanguage.h"

namespace {

using namespace pv570;

constexpr int kExitCompleted = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kExitStopped = 3;

int Fail(const std::string& message) {
  std::cerr << "pv570-panel: " << message << '\n';
  return kExitFailure;
}

// SIGINT and SIGTERM are taken by a thread of their own, so a stop request
// is a flag the serving loop reads, not an interruption in the middle of it.
class StopOnSignal {
 public:
  StopOnSignal() {
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGINT);
    sigaddset(&signals_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
    std::thread([this] {
      int signal = 0;
      sigwait(&signals_, &signal);
      stop_.store(true);
    }).detach();
  }
  std::atomic<bool>& flag() { return stop_; }

 private:
  sigset_t signals_;
  std::atomic<bool> stop_{false};
};

Status Dump(const std::string& dir, const PanelSimulator& panel) {
  if (Status made = MakeFolder(dir); !made) return made;
  if (Status s = WriteFileAtomically((std::filesystem::path(dir) / "driver.bin").string(), panel.driver()); !s) return s;
  return WriteFileAtomically((std::filesystem::path(dir) / "image.bin").string(), panel.image());
}

// --lcd online: one complete refresh from the PLC (or, serving, the first
// request of a master), then the PNG, and the link's state on standard output.
int RunHeadlessOnline(HeadlessSetup headless, const OnlineOptions& online) {
  constexpr int kClientWaitSeconds = 10;
  if (headless.valuesFile) {
    std::cerr << "pv570-panel: " << msg::kModbusValuesIgnored << '\n';
    headless.valuesFile.reset();
  }
  auto bytes = ReadWholeFile(headless.imageFile, kLargestImageFile);
  if (!bytes) return Fail(bytes.error());
  auto settings = OnlineSettings(online, *bytes);
  if (!settings) return Fail(headless.imageFile + ": " + settings.error());
  auto link = OpenOnline(*settings, *bytes);
  if (!link) return Fail(link.error());
  if (link->server) {
    const auto& server = static_cast<const ModbusServer&>(*link->source);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kClientWaitSeconds);
    while (!server.state().answering() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!server.state().answering()) return Fail(msg::NoClientWithin(kClientWaitSeconds));
  }
  const Status ran = RunHeadless(headless, *link->source);
  std::cout << msg::OnlineLinkState(DescribeOnline(*link)) << std::endl;
  if (!ran) return Fail(ran.error());
  return kExitCompleted;
}

// --show online: the window on the image against the PLC, no download line.
int RunShowOnline(int& argc, char** argv, ShowSetup& setup, const OnlineOptions& online,
                  const std::optional<std::string>& dataDir, std::atomic<bool>& stop) {
  auto settings = OnlineSettings(online, *setup.image);
  if (!settings) return Fail(setup.imageName + ": " + settings.error());
  auto link = OpenOnline(*settings, *setup.image);
  if (!link) return Fail(link.error());
  if (auto fonts = FontFiles::Open(ResolveDataDir(dataDir, SystemPathEnvironment()))) {
    setup.characters = CharacterSetFromFont(*fonts);
  } else {
    std::cerr << "pv570-panel: " << fonts.error() << '\n';
  }
  const std::string wordOrder =
      settings->wordOrder == WordOrder::HighFirst ? msg::kModbusHighFirst.str() : msg::kModbusLowFirst.str();
  // As with downloads, the first line says where the panel is reached from.
  std::cout << (online.tcp ? *online.tcp : *online.rtuDevice) << std::endl;
  return RunWindowOnline(argc, argv, setup, std::move(link).value(), wordOrder, stop);
}

int Run(int argc, char** argv) {
  CLI::App app{msg::kPanelHelp.str()};
  SetHelpLanguage(app);
  app.footer(msg::kPanelHelpFooter.str());
  std::optional<std::string> port;
  std::optional<std::string> dataDir;
  std::optional<std::string> dumpDir;
  int hardware = 1;
  int protocol = 0;
  int driverVersion = 0;
  int lineRate = 0;
  bool keepRunning = false;
  double ignoreHandshakes = 0;
  bool show = false;
  std::optional<std::string> imageFile;
  ShowSetup showSetup;
  std::optional<std::string> lcdFile;
  HeadlessSetup headless;
  PanelFaults faults;
  OnlineOptions online;
  app.set_version_flag("--version", std::string("pv570-panel ") + PV570_VERSION, msg::kHelpVersion.str());
  app.add_option("--port", port, msg::kPanelHelpPort.str());
  app.add_option("--data-dir", dataDir, msg::kPanelHelpDataDir.str());
  app.add_option("--dump", dumpDir, msg::kPanelHelpDump.str());
  app.add_option("--hardware", hardware, msg::kPanelHelpHardware.str())->check(CLI::Range(0, 255));
  app.add_option("--protocol", protocol, msg::kPanelHelpProtocol.str())->check(CLI::Range(0, 255));
  app.add_option("--driver-version", driverVersion, msg::kPanelHelpDriverVersion.str())->check(CLI::Range(0, 255));
  app.add_option("--line-rate", lineRate, msg::kPanelHelpLineRate.str())
      ->check(CLI::Range(1, 10'000'000));
  app.add_flag("--keep-running", keepRunning, msg::kPanelHelpKeepRunning.str());
  auto* showFlag = app.add_flag("--show", show,
                                msg::kPanelHelpShow.str());
  auto* imageOption = app.add_option("--image", imageFile, msg::kPanelHelpImage.str());
  auto* lcdOption = app.add_option("--lcd", lcdFile, msg::kPanelHelpLcd.str())->needs(imageOption)->excludes(showFlag);
  AddOnlineOptions(app, online);
  app.add_option("--values", headless.valuesFile, msg::kPanelHelpValues.str())->needs(lcdOption);
  app.add_option("--screen", headless.screen, msg::kPanelHelpScreen.str())->needs(lcdOption)->check(CLI::Range(0, 65535));
  app.add_option("--keys", headless.keys, msg::kPanelHelpKeys.str())->needs(lcdOption);
  app.add_option("--scale", headless.scale, msg::kPanelHelpScale.str())->needs(lcdOption)->check(CLI::Range(1, 64));
  app.add_option("--screenshot", showSetup.screenshot, msg::kPanelHelpScreenshot.str())
      ->needs(showFlag);
  app.add_option("--silent-first", faults.silentFirstFrames, msg::kPanelHelpSilentFirst.str())
      ->check(CLI::NonNegativeNumber);
  app.add_option("--silent-after", faults.silentAfterFrames, msg::kPanelHelpSilentAfter.str())
      ->check(CLI::NonNegativeNumber);
  app.add_option("--refuse-write", faults.refuseWriteOnce, msg::kPanelHelpRefuseWrite.str())->check(CLI::NonNegativeNumber);
  app.add_option("--refuse-write-always", faults.refuseWriteAlways, msg::kPanelHelpRefuseWriteAlways.str())
      ->check(CLI::NonNegativeNumber);
  app.add_option("--corrupt-reply", faults.corruptReplyTo, msg::kPanelHelpCorruptReply.str())
      ->check(CLI::NonNegativeNumber);
  app.add_option("--drop-reply", faults.dropReplyTo, msg::kPanelHelpDropReply.str())
      ->check(CLI::NonNegativeNumber);
  app.add_option("--ignore-handshakes", ignoreHandshakes, msg::kPanelHelpIgnoreHandshakes.str())
      ->check(CLI::NonNegativeNumber);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help and the version come this way too, with status 0.
    const int status = app.exit(e);
    return status == 0 ? kExitCompleted : kExitUsage;
  }
  if (imageFile && !show && !lcdFile) {
    std::cerr << "pv570-panel: " << msg::kImageNeedsShowOrLcd << '\n';
    return kExitUsage;
  }
  if (online.online() && !imageFile) {
    std::cerr << "pv570-panel: " << msg::kOnlineNeedsImage << '\n';
    return kExitUsage;
  }
  if (lcdFile) {
    headless.imageFile = *imageFile;
    headless.lcdFile = *lcdFile;
    // Registers, the password prompt and the clock draw in the panel's characters.
    if (auto fonts = FontFiles::Open(ResolveDataDir(dataDir, SystemPathEnvironment()))) {
      headless.characters = CharacterSetFromFont(*fonts);
    } else {
      std::cerr << "pv570-panel: " << fonts.error() << '\n';
    }
    if (online.online()) return RunHeadlessOnline(headless, online);
    TableValueSource table;
    if (Status ran = RunHeadless(headless, table); !ran) return Fail(ran.error());
    return kExitCompleted;
  }
  faults.ignoreHandshakesFor =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(ignoreHandshakes));

  StopOnSignal stop;
  const auto config = LoadLinkConfig(ResolveDataDir(dataDir, SystemPathEnvironment()));
  if (!config) return Fail(config.error());
  // A dump folder that cannot take the files would only be found out after
  // the whole download.
  if (dumpDir) {
    if (Status writable = MakeWritableFolder(*dumpDir); !writable) return Fail(writable.error());
  }
  // Without a display Qt would abort the program; this says why instead.
  if (show && !std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    return Fail(msg::kNoDisplay.str());
  }
  // An image the window could not run is refused before the line is opened,
  // so a script sees the error rather than a device.
  if (imageFile) {
    auto bytes = ReadWholeFile(*imageFile, kLargestImageFile);
    if (!bytes) return Fail(bytes.error());
    if (auto decoded = VirtualPanel::Load(*bytes); !decoded) return Fail(msg::NotAnImage(*imageFile, decoded.error()));
    showSetup.image = std::move(bytes).value();
    showSetup.imageName = std::filesystem::path(*imageFile).filename().string();
  }
  if (online.online()) return RunShowOnline(argc, argv, showSetup, online, dataDir, stop.flag());

  std::unique_ptr<Transport> line;
  std::string device;
  if (port) {
    auto opened = SerialPort::Open(*port);
    if (!opened) return Fail(opened.error());
    device = (*opened)->device();
    line = std::move(opened).value();
  } else {
    auto opened = PseudoTerminal::Open();
    if (!opened) return Fail(opened.error());
    device = (*opened)->devicePath();
    line = std::move(opened).value();
  }
  std::cout << device << std::endl;

  PanelSimulator panel(PanelIdentity{static_cast<uint8_t>(hardware), static_cast<uint8_t>(protocol),
                                     static_cast<uint8_t>(driverVersion)},
                       faults, *config);
  int completions = 0;
  bool dumpFailed = false;
  PanelServeOptions options{lineRate, !keepRunning, {}};
  options.onCompletion = [&] {
    ++completions;
    std::cout << panel.Summary();
    if (dumpDir) {
      if (Status dumped = Dump(*dumpDir, panel); !dumped) {
        dumpFailed = true;
        Fail(dumped.error());
      } else {
        std::cout << "dumped to " << *dumpDir << '\n';
      }
    }
    std::cout << std::flush;
  };
  if (show) {
    showSetup.device = device;
    // The panel's own digits for the registers; without the font they stay blank.
    if (auto fonts = FontFiles::Open(ResolveDataDir(dataDir, SystemPathEnvironment()))) {
      showSetup.characters = CharacterSetFromFont(*fonts);
    } else {
      std::cerr << "pv570-panel: " << fonts.error() << '\n';
    }
    const int status = RunWithWindow(argc, argv, showSetup, *line, panel, options, stop.flag());
    return dumpFailed ? kExitFailure : status;
  }
  if (Status served = ServePanel(*line, panel, options, stop.flag()); !served) return Fail(served.error());
  if (dumpFailed) return kExitFailure;
  return completions > 0 ? kExitCompleted : kExitStopped;
}

}  // namespace

int main(int argc, char** argv) {
  SetMessageLanguage(LanguageFromEnvironment());
  const int status = Run(argc, argv);
  // The device line and the summaries are the program's answer: losing them
  // (a full disk, a closed pipe) is a failure.
  std::cout.flush();
  if (!std::cout.good() || std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::cerr << "pv570-panel: " << msg::kStandardOutputError << '\n';
    return kExitFailure;
  }
  return status;
}
