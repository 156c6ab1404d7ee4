// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/simulator/PanelServer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <thread>

namespace pv570 {
namespace {

using Clock = std::chrono::steady_clock;

// A gap this long ends an incomplete frame, as in the panel's receiver.
constexpr auto kIdleGap = std::chrono::milliseconds(20);
constexpr auto kLinger = std::chrono::milliseconds(100);

// Sleeping overshoots by a scheduler slice, which adds up over hundreds of
// frames; the last stretch is waited out awake.
void PaceUntil(Clock::time_point when) {
  constexpr auto kAwake = std::chrono::microseconds(300);
  std::this_thread::sleep_until(when - kAwake);
  while (Clock::now() < when) std::this_thread::yield();
}

}  // namespace

Status ServePanel(Transport& line, PanelSimulator& panel, const PanelServeOptions& options,
                  const std::atomic<bool>& stop) {
  const Clock::time_point start = Clock::now();
  const std::chrono::nanoseconds byteTime =
      options.lineRate > 0 ? std::chrono::nanoseconds(10'000'000'000LL / options.lineRate) : std::chrono::nanoseconds(0);
  // When the last byte received so far would have arrived on a real line.
  Clock::time_point inboundDone = start;
  std::array<uint8_t, 512> chunk;
  // When the completion mark came in; the server lingers until the line has
  // been quiet a while, so the tool has its last acknowledge before the
  // caller may close the line (closing a pseudo-terminal drops unread bytes).
  std::optional<Clock::time_point> completedAt;
  Clock::time_point lastTraffic = start;
  while (!stop.load()) {
    const auto received = line.Receive(chunk, kIdleGap);
    if (!received) return Status(Error{received.error()});
    if (*received == 0) {
      panel.LineIdle();
      if (completedAt && Clock::now() - lastTraffic >= kLinger) return Status::Ok();
      continue;
    }
    const Clock::time_point now = Clock::now();
    const bool completedBefore = panel.completed();
    inboundDone = std::max(inboundDone, now) + byteTime * static_cast<int64_t>(*received);
    const Bytes reply = panel.Receive(std::span<const uint8_t>(chunk.data(), *received), now - start);
    if (!reply.empty()) {
      if (byteTime.count() > 0) PaceUntil(inboundDone + byteTime * static_cast<int64_t>(reply.size()));
      if (Status written = line.Write(reply); !written) return written;
    }
    lastTraffic = Clock::now();
    if (panel.completed() && !completedBefore) {
      if (options.onCompletion) options.onCompletion();
      if (options.untilCompletion) completedAt = lastTraffic;
    }
  }
  return Status::Ok();
}

}  // namespace pv570
