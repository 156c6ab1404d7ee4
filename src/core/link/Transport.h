// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the link engine talks through, and the clock its waits are counted
// on. The serial port and the pseudo-terminal of the panel simulator are
// transports; tests use a fake transport whose bytes arrive on a fake clock,
// so every tick limit can be checked exactly and without waiting.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/Result.h"

namespace pv570 {

class Transport {
 public:
  virtual ~Transport() = default;

  // Sends all the bytes; fails with a message naming the device.
  virtual Status Write(std::span<const uint8_t> bytes) = 0;
  // Waits until at least one byte has arrived or `timeout` has passed, and
  // returns what arrived (at most into.size() bytes; 0 when the time ran
  // out). Returns at once with the bytes already waiting.
  virtual Result<size_t> Receive(std::span<uint8_t> into, std::chrono::nanoseconds timeout) = 0;
  // Raises RTS and lowers it again: the signal a panel watches for the
  // start and the end of a download. A line without modem signals (a
  // pseudo-terminal) ignores it.
  virtual Status PulseRts() = 0;
};

// Monotonic time for the link's waits. The link turns its deadlines into
// timeouts for Transport::Receive measured on this clock.
class TickClock {
 public:
  virtual ~TickClock() = default;
  virtual std::chrono::nanoseconds Now() const = 0;
};

// The steady clock of the machine.
class SteadyTickClock final : public TickClock {
 public:
  std::chrono::nanoseconds Now() const override {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
  }
};

}  // namespace pv570
