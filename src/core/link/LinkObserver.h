// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a running download talks to its front end (the editor's progress
// dialog, the command line). The session calls these on the thread that runs
// it; a window that runs the session on a worker thread posts what it needs
// to its own thread and answers the two questions from flags it sets there.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace pv570 {

// Bytes on the line, for a trace of the link.
struct LinkTraffic {
  enum class Direction { kSent, kReceived };
  Direction direction = Direction::kSent;
  // Sent: one whole frame. Received: the bytes as they arrived, which may be
  // part of a reply or several replies.
  std::span<const uint8_t> bytes;
  std::chrono::nanoseconds sinceStart{0};
  // A sent write frame: the panel address and data length before scrambling.
  std::optional<uint16_t> plainAddress;
  size_t dataLength = 0;
};

class LinkObserver {
 public:
  virtual ~LinkObserver() = default;

  // The progress position, 0..10000; it never goes back.
  virtual void OnProgress(int /*position*/) {}
  // Once the panel has identified itself: the bytes the transfer will carry,
  // the image and, when the panel needs it, the driver (0 otherwise). The
  // erase frame, the completion mark and frames sent again are not counted.
  virtual void OnTransferPlanned(size_t /*imageBytes*/, size_t /*driverBytes*/) {}
  // A write frame of the driver or the image was accepted with these many
  // data bytes; their sum reaches the planned total when the transfer
  // completes.
  virtual void OnDelivered(size_t /*bytes*/) {}
  // Byte 4 of the panel's identity: its hardware version, which tells the
  // panel model.
  virtual void OnHardwareType(uint8_t /*hardwareVersion*/) {}
  // A panel of hardware version 2 or 4 gets the driver of its own driver
  // file: the version of that driver, which the image now carries.
  virtual void OnHardwareDriver(uint8_t /*driverVersion*/) {}
  // A message shown on the way to the end of the session (the reasons a
  // hardware driver could not be loaded); the outcome holds the last one.
  virtual void OnMessage(const std::string& /*text*/) {}

  // The panel has not answered the handshake. The session keeps polling it
  // with handshakes until it answers (OnPanelAnswered) or ShouldGiveUp()
  // says so; a front end shows "通讯无响应!!!" meanwhile.
  virtual void OnNoAnswer() {}
  virtual void OnPanelAnswered() {}

  // Asked before every frame goes out and whenever the session wakes while
  // it waits for a reply. A front end may block here while it asks the user
  // whether to cancel: no frame is sent until it returns.
  virtual bool ShouldCancel() { return false; }
  // Asked in the same places while the panel does not answer.
  virtual bool ShouldGiveUp() { return false; }

  virtual void OnTraffic(const LinkTraffic& /*traffic*/) {}
};

}  // namespace pv570
