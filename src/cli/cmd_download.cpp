// SPDX-License-Identifier: GPL-3.0-or-later
// pv570 download PROJECT [--port DEVICE] [--data-dir DIR] [--force-driver]
//                        [--wait SECONDS] [--yes] [--trace FILE]
#include <CLI/CLI.hpp>
#include <glob.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/DownloadProgress.h"
#include "cli/HelpMessages.h"
#include "core/download/DownloadRun.h"
#include "core/image/CompileMessages.h"
#include "core/link/LinkMessages.h"
#include "core/serial/PortList.h"

namespace pv570::cli {
namespace {

constexpr int kExitInterrupted = 130;
// A day: the longest wait for a silent panel that --wait takes.
constexpr double kMaxWaitSeconds = 86400;

std::atomic<bool> g_interrupted{false};

void OnInterrupt(int) { g_interrupted.store(true); }

// Ctrl-C sets the flag the link checks between frames, so the session ends
// cleanly instead of the process dying mid-frame.
void CatchInterrupt() {
  struct sigaction sa {};
  sa.sa_handler = OnInterrupt;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
}

std::vector<std::string> UsbSerialDevices() {
  std::vector<std::string> found;
  for (const char* pattern : {"/dev/ttyUSB*", "/dev/ttyACM*"}) {
    glob_t g{};
    if (glob(pattern, 0, nullptr, &g) == 0) {
      for (size_t i = 0; i < g.gl_pathc; ++i) found.emplace_back(g.gl_pathv[i]);
    }
    globfree(&g);
  }
  return found;
}

// What the download sends other than the project holds it; the project
// file itself is left as it is.
void ShowRepairs(const std::vector<CompileRepair>& repairs) {
  if (repairs.empty()) return;
  std::cerr << "pv570: " << msg::kRepairsHeading << "\n";
  for (const CompileRepair& r : repairs) std::cerr << "  " << DescribeRepair(r) << "\n";
}

// The limit question, asked once, as the editor asks it: yes (OK, the
// default) cancels the download, no sends the repaired values. On a
// terminal the user answers; otherwise --yes decides.
bool ContinueDespiteLimits(bool yes) {
  if (yes) {
    std::cerr << "pv570: " << msg::kLimitSendingRepaired << "\n";
    return true;
  }
  if (!isatty(STDIN_FILENO)) {
    std::cerr << "pv570: " << msg::kLimitWarning << "\n" << "pv570: " << msg::kLimitNotSent << "\n";
    return false;
  }
  std::cerr << msg::kLimitWarning << " " << msg::kLimitAnswerHint << std::flush;
  std::string answer;
  std::getline(std::cin, answer);
  return !answer.empty() && (answer[0] == 'n' || answer[0] == 'N');
}

// --wait: seconds, 0 giving up as soon as the panel is found silent.
CLI::Validator WaitSeconds() {
  return CLI::Validator(
      [](std::string& text) {
        try {
          size_t used = 0;
          const double seconds = std::stod(text, &used);
          if (used == text.size() && seconds >= 0 && seconds <= kMaxWaitSeconds) return std::string();
        } catch (const std::exception&) {
        }
        return msg::WaitOutOfRange(text);
      },
      "SECONDS");
}

}  // namespace

Command DownloadCommand() {
  struct Options {
    CLI::App* sub = nullptr;
    std::string in;
    std::optional<std::string> port;
    std::optional<std::string> dataDir;
    bool forceDriver = false;
    std::optional<double> wait;
    bool yes = false;
    std::optional<std::string> trace;
  };
  auto o = std::make_shared<Options>();
  Command c;
  c.attach = [o](CLI::App& app) {
    o->sub = app.add_subcommand("download", msg::kHelpDownload.str());
    o->sub->add_option("PROJECT", o->in, msg::kHelpDownloadIn.str())->required();
    o->sub->add_option("--port", o->port, msg::kHelpDownloadPort.str());
    o->sub->add_option("--data-dir", o->dataDir, msg::kHelpDownloadDataDir.str());
    o->sub->add_flag("--force-driver", o->forceDriver, msg::kHelpDownloadForceDriver.str());
    o->sub->add_option("--wait", o->wait,
                       msg::kHelpDownloadWait.str())
        ->check(WaitSeconds());
    o->sub->add_flag("--yes", o->yes, msg::kHelpDownloadYes.str());
    o->sub->add_option("--trace", o->trace, msg::kHelpDownloadTrace.str());
  };
  c.selected = [o] { return o->sub->parsed(); };
  c.run = [o] {
    // The trace is written over nothing the user keeps: not the project
    // itself, and no other project without --force (there is none here).
    if (o->trace) {
      if (Status st = CheckOutput(*o->trace, {o->in}, OutputKind::Derived, false); !st) return Fail(st.error());
    }
    auto startup = Startup(o->dataDir);
    if (!startup) return kExitFailure;
    auto project = ReadProjectFile(o->in, startup->project);
    if (!project) return Fail(project.error());
    auto run = DownloadRun::Prepare(*project, *startup);
    if (!run) return Fail(run.error());
    const CompiledImage& image = run->image();
    ShowRepairs(image.repairs);
    if (image.AsksLimitQuestion() && !ContinueDespiteLimits(o->yes)) return kExitFailure;
    if (Status loaded = run->LoadLinkSettings(); !loaded) return Fail(loaded.error());

    std::string device;
    if (o->port) {
      device = *o->port;
    } else {
      const auto found = UsbSerialDevices();
      const auto chosen = ChooseDefaultPort(found, startup->RememberedPort());
      if (!chosen) {
        std::cerr << "pv570 download: " << (found.empty() ? msg::kNoUsbSerialDevice : msg::kSeveralSerialDevices);
        for (const auto& d : found) std::cerr << "\n  " << d;
        std::cerr << "\n" << msg::kGivePort << "\n";
        return kExitUsage;
      }
      device = *chosen;
    }
    if (Status opened = run->OpenPort(device); !opened) return Fail(opened.error());

    CatchInterrupt();
    const std::optional<double> wait = SilentPanelWait(o->wait, isatty(STDIN_FILENO) != 0);
    DownloadProgress progress(g_interrupted, image.bytes.size(), wait, isatty(STDERR_FILENO) != 0);
    if (o->trace && !progress.OpenTrace(*o->trace)) return Fail(msg::TraceFileError(*o->trace));
    std::cerr << msg::Sending(image.bytes.size(), device) << "\n";
    const LinkOutcome outcome = run->Send(progress, o->forceDriver);
    progress.Finish();

    // Once the completion mark is out, only the panel's answer to it tells
    // whether the new image runs.
    const char* afterMark = outcome.mark == CompletionMark::kRefused      ? msg::kMarkRefused.get()
                            : outcome.mark == CompletionMark::kUnanswered ? msg::kMarkUnanswered.get()
                                                                          : nullptr;
    switch (outcome.result) {
      case LinkResult::kCompleted:
        std::cout << outcome.message << (outcome.driverSent ? msg::kDriverSent.get() : "") << "\n";
        return kExitOk;
      case LinkResult::kCancelled:
        std::cerr << "pv570: " << (afterMark ? msg::DownloadCancelledAfterMark(afterMark) : msg::kDownloadCancelled.str())
                  << "\n";
        return kExitInterrupted;
      case LinkResult::kGaveUp:
        Fail(outcome.message.empty() ? msg::kLinkFailed.str() : outcome.message);
        if (progress.waitedTooLong()) std::cerr << "pv570: " << msg::NoAnswerWithin(SecondsText(*wait)) << "\n";
        return g_interrupted.load() ? kExitInterrupted : kExitFailure;
      default:
        Fail(outcome.message);
        if (afterMark) std::cerr << "pv570: " << afterMark << "\n";
        return kExitFailure;
    }
  };
  return c;
}

}  // namespace pv570::cli
