/*
 * Runs a simulated panel on a transport until `stop` is set or, with `untilCompletion`, until the
 * panel first becomes completed. Each chunk that arrives goes to the panel with the time since the
 * start, and each reply the panel gives is written back. A receive that returns no bytes within
 * the idle gap is reported to the panel as an idle line. With a positive `lineRate`, replies are
 * held back to the time a real line would need for the bytes in and out.
 */
#include "core/download/simulator/PanelServer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

namespace pv570 {
namespace {

using Clock = std::chrono::steady_clock;

// A gap this long ends an incomplete frame, as in the panel's receiver.
constexpr auto kIdleGap = std::chrono::milliseconds(20);

}  // namespace

Status ServePanel(Transport& line, PanelSimulator& panel, const PanelServeOptions& options,
                  const std::atomic<bool>& stop) {
  const Clock::time_point start = Clock::now();
  // One byte is 10 bits on the line: at 9600 baud, 10'000'000'000 / 9600 gives 1'041'666 ns, about
  // 1.04 ms per byte. A rate of 0 or less gives no delay at all.
  const std::chrono::nanoseconds byteTime =
      options.lineRate > 0 ? std::chrono::nanoseconds(10'000'000'000LL / options.lineRate) : std::chrono::nanoseconds(0);
  // When the last byte received so far would have arrived on a real line.
  Clock::time_point inboundDone = start;
  std::array<uint8_t, 512> chunk;
  while (!stop.load()) {
    const auto received = line.Receive(chunk, kIdleGap);
    // A transport failure ends the serving with the transport's error.
    if (!received) return Status(Error{received.error()});
    if (*received == 0) {
      panel.LineIdle();
      continue;
    }
    const Clock::time_point now = Clock::now();
    const bool completedBefore = panel.completed();
    // The chunk's bytes are counted from now, or from the end of the earlier bytes when that is
    // later. For example, 8 bytes at 9600 baud end about 8.3 ms after that point.
    inboundDone = std::max(inboundDone, now) + byteTime * static_cast<int64_t>(*received);
    const Bytes reply = panel.Receive(std::span<const uint8_t>(chunk.data(), *received), now - start);
    if (!reply.empty()) {
      // The reply goes out once its own bytes would have passed too, so a 4-byte reply adds about
      // 4.2 ms.
      if (byteTime.count() > 0) std::this_thread::sleep_until(inboundDone + byteTime * static_cast<int64_t>(reply.size()));
      if (Status written = line.Write(reply); !written) return written;
    }
    // Comparing against `completedBefore` means the return happens only on the chunk that
    // completes the panel.
    if (options.untilCompletion && panel.completed() && !completedBefore) return Status::Ok();
  }
  return Status::Ok();
}

}  // namespace pv570
