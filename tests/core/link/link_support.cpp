// SPDX-License-Identifier: GPL-3.0-or-later
#include "link_support.h"

#include <algorithm>

namespace pv570::test {

// Stands in for the serial line and the panel in link tests. Write logs each frame with the fake
// clock's time and asks the responder for replies, which are queued by arrival time. Receive hands
// out the earliest reply only once the clock, advanced by up to the timeout, reaches it, so waits
// cost no real time. PanelResponder connects this queue to a panel simulator.
Status FakeTransport::Write(std::span<const uint8_t> bytes) {
  if (writeError_) return Error{*writeError_};
  const Bytes frame(bytes.begin(), bytes.end());
  sent_.push_back({clock_.Now(), frame});
  for (Delivery& d : responder_(frame, sent_.size() - 1)) {
    Pending p{clock_.Now() + d.after, std::move(d.bytes)};
    // Stable by arrival time: equal times keep the order they were given.
    const auto pos = std::upper_bound(pending_.begin(), pending_.end(), p.at,
                                      [](nanoseconds t, const Pending& q) { return t < q.at; });
    pending_.insert(pos, std::move(p));
  }
  return Status::Ok();
}

Result<size_t> FakeTransport::Receive(std::span<uint8_t> into, nanoseconds timeout) {
  // With no reply due within the timeout, the whole timeout passes on the clock and 0 bytes come
  // back, which the caller reads as silence.
  if (pending_.empty() || pending_.front().at > clock_.Now() + timeout) {
    clock_.Set(clock_.Now() + timeout);
    return size_t{0};
  }
  // The max keeps the clock from moving backward when the reply was already due.
  clock_.Set(std::max(clock_.Now(), pending_.front().at));
  Pending& first = pending_.front();
  const size_t n = std::min(into.size(), first.bytes.size());
  std::copy_n(first.bytes.begin(), n, into.begin());
  // A reply longer than the buffer is handed out in pieces, and its rest stays first in the queue.
  first.bytes.erase(first.bytes.begin(), first.bytes.begin() + static_cast<std::ptrdiff_t>(n));
  if (first.bytes.empty()) pending_.erase(pending_.begin());
  return n;
}

Status FakeTransport::PulseRts() {
  rtsPulses_.push_back(clock_.Now());
  return Status::Ok();
}

Responder PanelResponder(PanelSimulator& panel, const FakeClock& clock, nanoseconds delay) {
  const nanoseconds start = clock.Now();
  return [&panel, &clock, delay, start](const Bytes& frame, size_t) -> std::vector<Delivery> {
    // The simulator gets the time since the responder was built, so its time-based faults count
    // from there.
    Bytes reply = panel.Receive(frame, clock.Now() - start);
    if (reply.empty()) return {};
    return {{delay, std::move(reply)}};
  };
}

KeySource FixedKeySource(const KeyBytes& bytes) {
  return [bytes] { return bytes; };
}

Bytes TestImage(size_t size) {
  Bytes image(size);
  // For example, i = 130 gives 910 + 1 = 911, kept to 0x8F.
  for (size_t i = 0; i < size; ++i) image[i] = static_cast<uint8_t>((i * 7 + i / 128) & 0xFF);
  if (size > 0) image[0] = 0xFF;
  if (size > 1) image[1] = 0xFF;
  return image;
}

DriverRecord TestDriver(size_t size, uint8_t version, uint8_t position) {
  DriverRecord driver{position, version, Bytes(size)};
  for (size_t i = 0; i < size; ++i) driver.bytes[i] = static_cast<uint8_t>((i * 13 + 5) & 0xFF);
  return driver;
}

}  // namespace pv570::test
