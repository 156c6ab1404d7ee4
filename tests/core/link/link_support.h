// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fake line for the link engine: bytes written are handed to a responder
// that schedules replies on a fake clock, and waiting for bytes moves that
// clock forward, so tick limits are checked exactly and instantly.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/link/LinkObserver.h"
#include "core/link/LinkSession.h"
#include "core/link/Transport.h"
#include "core/simulator/PanelSimulator.h"

namespace pv570::test {

// The panel's two short replies: acknowledged, and refused.
inline const std::vector<uint8_t> kAck{0x55, 0xAA, 0x05, 0x05, 0x09};
inline const std::vector<uint8_t> kRefuse{0x55, 0xAA, 0x05, 0x04, 0x08};

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

class FakeClock final : public TickClock {
 public:
  nanoseconds Now() const override { return now_; }
  void Set(nanoseconds t) { now_ = t; }

 private:
  nanoseconds now_ = std::chrono::seconds(1000);
};

// Bytes that arrive `after` the frame that caused them was written.
struct Delivery {
  nanoseconds after;
  Bytes bytes;
};
// Called for every frame written, with its number (from 0).
using Responder = std::function<std::vector<Delivery>(const Bytes& frame, size_t index)>;

class FakeTransport final : public Transport {
 public:
  FakeTransport(FakeClock& clock, Responder responder) : clock_(clock), responder_(std::move(responder)) {}

  Status Write(std::span<const uint8_t> bytes) override;
  Result<size_t> Receive(std::span<uint8_t> into, nanoseconds timeout) override;
  Status PulseRts() override;

  struct Sent {
    nanoseconds at;
    Bytes frame;
  };
  const std::vector<Sent>& sent() const { return sent_; }
  const std::vector<nanoseconds>& rtsPulses() const { return rtsPulses_; }
  // Every write fails from now on with this message.
  void FailWrites(std::string message) { writeError_ = std::move(message); }

 private:
  struct Pending {
    nanoseconds at;
    Bytes bytes;
  };
  FakeClock& clock_;
  Responder responder_;
  std::vector<Pending> pending_;  // in order of arrival
  std::vector<Sent> sent_;
  std::vector<nanoseconds> rtsPulses_;
  std::optional<std::string> writeError_;
};

// Answers with the panel simulator, each reply `delay` after the frame.
Responder PanelResponder(PanelSimulator& panel, const FakeClock& clock, nanoseconds delay = milliseconds(1));

// Records what the session reports; cancel and give-up follow predicates.
class RecordingObserver final : public LinkObserver {
 public:
  void OnProgress(int position) override { progress.push_back(position); }
  void OnHardwareType(uint8_t v) override { hardware.push_back(v); }
  void OnMessage(const std::string& text) override { messages.push_back(text); }
  void OnNoAnswer() override { ++noAnswer; }
  void OnPanelAnswered() override { ++answered; }
  bool ShouldCancel() override { return cancelled = cancelled || (cancelWhen && cancelWhen()); }
  bool ShouldGiveUp() override { return gaveUp = gaveUp || (giveUpWhen && giveUpWhen()); }

  std::vector<int> progress;
  std::vector<uint8_t> hardware;
  std::vector<std::string> messages;
  int noAnswer = 0;
  int answered = 0;
  std::function<bool()> cancelWhen;
  std::function<bool()> giveUpWhen;
  bool cancelled = false;
  bool gaveUp = false;
};

// The same key bytes at every draw.
KeySource FixedKeySource(const KeyBytes& bytes);

// An image as the compiler leaves it: 0xFF 0xFF, then bytes that differ
// from frame to frame (never 0xFF only, never all alike).
Bytes TestImage(size_t size);
DriverRecord TestDriver(size_t size, uint8_t version, uint8_t position = 0);

}  // namespace pv570::test
