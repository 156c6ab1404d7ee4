// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stand-in for the panel's firmware on the other end of the download link,
// for tests, benchmarks and demonstrations without a panel (pv570-panel
// serves it on a pseudo-terminal). It keeps the panel's 64 KiB of memory,
// answers handshake, identify, link key and write frames, and notices the
// completion mark. Options make it misbehave in the ways a real line or
// panel does, so each of the tool's answers to them can be tested.
//
// Its replies: acknowledge (55 AA 05 05 09) for a handshake with the right
// word, a link key and a write it could carry out; the identity
// (55 AA 0A 82 hw code version 0 0 cs) for identify; refuse (55 AA 05 04 08)
// for a bad checksum, an unknown or malformed frame, a write before the link
// key, a write that would cross 0x8000 or the end of memory.
//
// A handshake starts a new download: the link key and what was received
// are forgotten (the memory is kept).

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/link/Frame.h"
#include "core/datafiles/LinkConfig.h"
#include "core/link/LinkKey.h"

namespace pv570 {

struct PanelIdentity {
  uint8_t hardwareVersion = 1;
  uint8_t protocolCode = 0;   // of the driver the panel runs
  uint8_t driverVersion = 0;  // of that driver
};

// Frames are numbered from 1 over the simulator's life, every whole frame
// counts. Writes are numbered from 1 too, a resend of the same frame keeping
// its number. 0 switches a fault off.
struct PanelFaults {
  int silentFirstFrames = 0;  // no answer to frames 1..N (not listening yet)
  int silentAfterFrames = 0;  // no answer to any frame after frame N
  int refuseWriteOnce = 0;    // refuse write k when it first comes
  int refuseWriteAlways = 0;  // refuse write k every time
  int corruptReplyTo = 0;     // the reply to frame N has a wrong checksum
  int dropReplyTo = 0;        // frame N is carried out but not answered
  // Handshakes that come this early after the start are not answered.
  std::chrono::nanoseconds ignoreHandshakesFor{0};
};

class PanelSimulator {
 public:
  static constexpr size_t kMemorySize = 0x10000;

  PanelSimulator(const PanelIdentity& identity, const PanelFaults& faults, const LinkConfig& config);

  // Takes bytes as they come off the line, `elapsed` after the start, and
  // returns the bytes to send back (nothing while a frame is incomplete).
  Bytes Receive(std::span<const uint8_t> bytes, std::chrono::nanoseconds elapsed);
  // The line has been quiet: an incomplete frame is dropped, as the panel's
  // receiver does after a gap.
  void LineIdle();

  // The completion mark (5A A5 to 0x8000) came in this download and nothing
  // was written over it since.
  bool completed() const { return completed_; }
  std::span<const uint8_t> memory() const { return memory_; }
  // What this download wrote: the driver from address 0 (empty when no
  // driver came) and the image from 0x8000 (the completion mark included).
  std::span<const uint8_t> driver() const;
  std::span<const uint8_t> image() const;

  struct Counters {
    int frames = 0;
    int writes = 0;        // distinct write frames
    int refusals = 0;      // refuse replies sent
    int handshakes = 0;    // answered
  };
  const Counters& counters() const { return counters_; }

  // A few lines on what this download brought, for a person.
  std::string Summary() const;

 private:
  // The reply to one whole frame; nullopt for no reply.
  std::optional<Bytes> HandleFrame(std::span<const uint8_t> frame, bool checksumOk, std::chrono::nanoseconds elapsed);
  Bytes HandleWrite(std::span<const uint8_t> frame);
  bool Write(uint16_t address, std::span<const uint8_t> data);

  PanelIdentity identity_;
  PanelFaults faults_;
  LinkConfig config_;

  std::array<uint8_t, kMemorySize> memory_;
  Bytes pending_;  // bytes of an incomplete frame
  std::optional<LinkKey> key_;
  size_t driverEnd_ = 0;  // 0: no driver in this download
  size_t imageEnd_ = 0;   // 0: no image in this download
  bool completed_ = false;
  Bytes lastWrite_;
  Counters counters_;
};

}  // namespace pv570
