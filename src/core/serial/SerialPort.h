// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PC's serial port for the download link: raw bytes at 115200 baud, 8N1,
// no flow control, used by one program at a time.
//
// Opening claims the device for this process (TIOCEXCL and an exclusive
// flock), so a second tool on the same port gets a clear error instead of
// stealing half the replies; it drops whatever the device had buffered, and
// asks the driver for low latency, without which USB adapters hold each
// reply back for up to 16 ms. A device without that setting or without
// modem lines (a pseudo-terminal) is no error. Closing (the destructor)
// releases the claim.

#include <memory>
#include <string>

#include "core/Result.h"
#include "core/link/Transport.h"

namespace pv570 {

class SerialPort final : public Transport {
 public:
  // Fails with "无法打开通信口<device>!" and the system's reason, plus a
  // hint where one helps (permission denied: the dialout group; busy: another
  // program has the port).
  static Result<std::unique_ptr<SerialPort>> Open(const std::string& device);
  ~SerialPort() override;
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  const std::string& device() const { return device_; }

  Status Write(std::span<const uint8_t> bytes) override;
  Result<size_t> Receive(std::span<uint8_t> into, std::chrono::nanoseconds timeout) override;
  Status PulseRts() override;

 private:
  SerialPort(int fd, std::string device) : fd_(fd), device_(std::move(device)) {}

  int fd_;
  std::string device_;
  bool exclusive_ = false;
};

}  // namespace pv570
