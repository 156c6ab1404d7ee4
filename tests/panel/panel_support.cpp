// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel_support.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/serial/SerialPort.h"

namespace pv570::test {
namespace {

// On failure this returns null, and the serving thread then returns without serving.
std::unique_ptr<PseudoTerminal> OpenPty() {
  auto pty = PseudoTerminal::Open();
  if (!pty) ADD_FAILURE() << pty.error();
  return pty ? std::move(pty).value() : nullptr;
}

// Counts the session's callbacks for Download; with giveUp set, ShouldGiveUp turns true from the
// first report of no answer.
class Observer final : public LinkObserver {
 public:
  explicit Observer(bool giveUp) : giveUp_(giveUp) {}
  void OnNoAnswer() override { ++noAnswer; }
  void OnPanelAnswered() override { ++answered; }
  bool ShouldGiveUp() override { return giveUp_ && noAnswer > 0; }
  // Each traffic report adds its byte count to the sent or the received total, according to its
  // direction.
  void OnTraffic(const LinkTraffic& t) override {
    (t.direction == LinkTraffic::Direction::kSent ? bytesSent : bytesReceived) += t.bytes.size();
  }
  int noAnswer = 0;
  int answered = 0;
  size_t bytesSent = 0;
  size_t bytesReceived = 0;

 private:
  bool giveUp_;
};

}  // namespace

PanelThread::PanelThread(const PanelIdentity& identity, const PanelFaults& faults, const LinkConfig& config,
                         const PanelServeOptions& options)
    : pty_(OpenPty()), panel_(identity, faults, config) {
  // pty_ and panel_ are set up by the initializer list before the thread starts, and `options` is
  // copied into the lambda, so the caller's argument need not outlive the constructor.
  thread_ = std::thread([this, options] {
    if (!pty_) return;
    // A failed serve is recorded as a test failure from inside the thread.
    const Status served = ServePanel(*pty_, panel_, options, stop_);
    EXPECT_TRUE(served.ok()) << served.error();
  });
}

PanelThread::~PanelThread() { Stop(); }

// Setting stop_ before the join lets the serving loop end. A second call finds the thread no
// longer joinable and just returns the simulator, which is only handed back once its thread has
// finished.
const PanelSimulator& PanelThread::Stop() {
  stop_.store(true);
  if (thread_.joinable()) thread_.join();
  return panel_;
}

LinkConfig FastLinkConfig() {
  LinkConfig config;
  config.tickMs = 2;
  return config;
}

Download RunDownload(const std::string& device, const LinkConfig& config, const LinkJob& job,
                     bool giveUpAfterNoAnswer) {
  Download result;
  // A device that does not open becomes a kLineError outcome carrying the port's message, and no
  // session is run.
  auto port = SerialPort::Open(device);
  if (!port) {
    result.outcome = {LinkResult::kLineError, port.error()};
    return result;
  }
  const SteadyTickClock clock;
  Observer observer(giveUpAfterNoAnswer);
  LinkSession session(**port, clock, config, observer);
  const auto start = clock.Now();
  result.outcome = session.Run(job);
  result.took = clock.Now() - start;
  result.noAnswer = observer.noAnswer;
  result.answered = observer.answered;
  result.bytesSent = observer.bytesSent;
  result.bytesReceived = observer.bytesReceived;
  return result;
}

ScratchDir::ScratchDir() {
  // mkdtemp replaces the trailing XXXXXX in place, so `pattern` ends up holding the new folder's
  // name.
  std::string pattern = (std::filesystem::temp_directory_path() / "pv570-panel-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing when removal fails.
  std::filesystem::remove_all(path_, ec);
}

Bytes TestImage(size_t size) {
  Bytes image(size);
  // For example, i = 300 gives 9300 + 1 = 9301, and 9301 & 0xFF = 85.
  for (size_t i = 0; i < size; ++i) image[i] = static_cast<uint8_t>((i * 31 + i / 256) & 0xFF);
  image.at(0) = 0xFF;
  image.at(1) = 0xFF;
  return image;
}

DriverRecord TestDriver(size_t size, uint8_t version) {
  DriverRecord driver{0, version, Bytes(size)};
  for (size_t i = 0; i < size; ++i) driver.bytes[i] = static_cast<uint8_t>((i * 17 + 3) & 0xFF);
  return driver;
}

std::pair<int, std::string> RunToEnd(const std::string& args, const std::string& environment) {
  // A program that does not refuse would wait for its window to close.
  const std::string command =
      environment + " timeout 20 '" PV570_BUILD_BIN "/pv570-panel' " + args + " 2>&1 >/dev/null";
  // The redirection order matters: 2>&1 first points standard error at the pipe, then >/dev/null
  // discards standard output, so `output` holds only standard error.
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, ""};
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  // A run ended by a signal, like a failed popen, reports -1 instead of an exit status.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace pv570::test
