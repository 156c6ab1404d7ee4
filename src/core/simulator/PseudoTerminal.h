// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pseudo-terminal pair standing in for a serial cable: the panel simulator
// reads and writes the master side, the tool opens devicePath() as its
// serial port. The simulator keeps the other side open itself, so the line
// stays up while the tool closes and reopens the port, and sets it raw, so
// no byte is ever echoed or translated.

#include <memory>
#include <string>

#include "core/Result.h"
#include "core/link/Transport.h"

namespace pv570 {

class PseudoTerminal final : public Transport {
 public:
  static Result<std::unique_ptr<PseudoTerminal>> Open();
  ~PseudoTerminal() override;
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  // The device the tool opens (/dev/pts/N).
  const std::string& devicePath() const { return devicePath_; }

  Status Write(std::span<const uint8_t> bytes) override;
  Result<size_t> Receive(std::span<uint8_t> into, std::chrono::nanoseconds timeout) override;
  Status PulseRts() override { return Status::Ok(); }

 private:
  PseudoTerminal() = default;

  int master_ = -1;
  int peer_ = -1;  // our own descriptor of the tool's side
  std::string devicePath_;
};

}  // namespace pv570
