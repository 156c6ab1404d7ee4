// SPDX-License-Identifier: GPL-3.0-or-later
// Downloads a near-32 KiB image and a protocol driver to pv570-panel pacing
// its line at 115200 baud, and prints the measured time, the wire time (all
// bytes of both directions at 11,520 bytes a second, 10 bits a byte) and
// their ratio. A ratio near 1 means the tool answers every reply at once
// rather than on its next tick. The image is synthetic until the benchmark
// can compile a real project; the link does not look into it.
//
// Usage: download_bench [RUNS]   (default 3)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/serial/SerialPort.h"
#include "core/link/LinkSession.h"
#include "support/PanelProcess.h"

namespace pv570 {
namespace {

constexpr size_t kImageSize = 32700;
constexpr size_t kDriverSize = 4096 + 128;  // L = 4096 and the driver's tail
constexpr double kWireBytesPerSecond = 115200.0 / 10;

class CountingObserver final : public LinkObserver {
 public:
  void OnTraffic(const LinkTraffic& t) override { bytes += t.bytes.size(); }
  size_t bytes = 0;
};

LinkJob BenchJob() {
  LinkJob job;
  job.image.resize(kImageSize);
  for (size_t i = 0; i < kImageSize; ++i) job.image[i] = static_cast<uint8_t>((i * 131 + 7) & 0xFF);
  job.image[0] = job.image[1] = 0xFF;
  job.protocolCode = 3;
  job.driver.version = 1;
  job.driver.bytes.resize(kDriverSize);
  for (size_t i = 0; i < kDriverSize; ++i) job.driver.bytes[i] = static_cast<uint8_t>(i & 0xFF);
  return job;
}

// One download; false when it fails.
bool RunOnce(const LinkJob& job, double& seconds, size_t& bytes) {
  // The panel runs another protocol, so the driver goes too.
  auto panel = PanelProcess::Start(PV570_BUILD_BIN "/pv570-panel", {"--line-rate", "115200", "--protocol", "9"});
  if (!panel) {
    std::fprintf(stderr, "%s\n", panel.error().c_str());
    return false;
  }
  auto port = SerialPort::Open((*panel)->device());
  if (!port) {
    std::fprintf(stderr, "%s\n", port.error().c_str());
    return false;
  }
  const SteadyTickClock clock;
  const LinkConfig config;
  CountingObserver observer;
  LinkSession session(**port, clock, config, observer);
  const auto start = clock.Now();
  const LinkOutcome outcome = session.Run(job);
  seconds = std::chrono::duration<double>(clock.Now() - start).count();
  bytes = observer.bytes;
  if (!outcome.ok() || !outcome.driverSent) {
    std::fprintf(stderr, "download failed: %s\n", outcome.message.c_str());
    return false;
  }
  return true;
}

}  // namespace
}  // namespace pv570

int main(int argc, char** argv) {
  using namespace pv570;
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const LinkJob job = BenchJob();
  std::printf("download: image %zu bytes, driver %zu bytes, line 115200 baud\n", kImageSize, kDriverSize);
  std::vector<double> ratios;
  for (int run = 1; run <= runs; ++run) {
    double seconds = 0;
    size_t bytes = 0;
    if (!RunOnce(job, seconds, bytes)) return 1;
    const double wire = static_cast<double>(bytes) / kWireBytesPerSecond;
    ratios.push_back(seconds / wire);
    std::printf("run %d: measured %.3f s, wire %.3f s (%zu bytes both ways), ratio %.3f\n", run, seconds, wire, bytes,
                seconds / wire);
  }
  std::sort(ratios.begin(), ratios.end());
  std::printf("median ratio %.3f (goal: 1.05 or less)\n", ratios[ratios.size() / 2]);
  return 0;
}
