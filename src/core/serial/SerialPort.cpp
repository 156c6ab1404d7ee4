// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/serial/SerialPort.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/serial.h>
#endif

#include "core/files/FileMessages.h"
#include "core/serial/LineIo.h"
#include "core/serial/SerialMessages.h"

namespace pv570 {
namespace {

Error OpenError(const std::string& device, int error) {
  std::string reason = std::strerror(error);
  if (error == EACCES || error == EPERM) reason += "; " + std::string(msg::kPortPermissionHint);
  if (error == EBUSY || error == EWOULDBLOCK) reason = msg::kPortBusyHint;
  return Error{msg::WithReason(msg::PortOpenError(device), reason)};
}

// Low latency makes the driver hand each byte over at once; USB serial
// adapters otherwise wait up to 16 ms per reply, which would make a
// frame-by-frame download several times slower than the line.
void AskForLowLatency(int fd) {
#if defined(TIOCGSERIAL) && defined(ASYNC_LOW_LATENCY)
  serial_struct serial{};
  if (::ioctl(fd, TIOCGSERIAL, &serial) != 0) return;
  serial.flags |= ASYNC_LOW_LATENCY;
  ::ioctl(fd, TIOCSSERIAL, &serial);
#else
  (void)fd;
#endif
}

// A line without modem signals does not refuse the request: it has none.
bool NoModemLines(int error) { return error == ENOTTY || error == EINVAL; }

}  // namespace

Result<std::unique_ptr<SerialPort>> SerialPort::Open(const std::string& device) {
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return OpenError(device, errno);
  // Owning the descriptor from here on closes it on every failure below.
  std::unique_ptr<SerialPort> port(new SerialPort(fd, device));

  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return OpenError(device, errno);
  if (!::isatty(fd)) return OpenError(device, ENOTTY);
  if (::ioctl(fd, TIOCEXCL) != 0) return OpenError(device, errno);
  port->exclusive_ = true;
  if (!MakeRawLine(fd)) return OpenError(device, errno);
  AskForLowLatency(fd);
  ::tcflush(fd, TCIOFLUSH);
  return port;
}

SerialPort::~SerialPort() {
  // A pseudo-terminal outlives its users, and its exclusive flag with it.
  // Only our own claim is dropped, never that of the program that had the
  // port when opening failed.
  if (exclusive_) ::ioctl(fd_, TIOCNXCL);
  ::close(fd_);
}

Status SerialPort::Write(std::span<const uint8_t> bytes) { return WriteLine(fd_, bytes, device_); }

Result<size_t> SerialPort::Receive(std::span<uint8_t> into, std::chrono::nanoseconds timeout) {
  return ReadLine(fd_, into, timeout, device_);
}

Status SerialPort::PulseRts() {
  int rts = TIOCM_RTS;
  for (const unsigned long request : {TIOCMBIS, TIOCMBIC}) {
    if (::ioctl(fd_, request, &rts) != 0 && !NoModemLines(errno)) {
      return Error{msg::WithReason(msg::PortIoError(device_), std::strerror(errno))};
    }
  }
  return Status::Ok();
}

}  // namespace pv570
