// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/serial/LineIo.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "core/files/FileMessages.h"
#include "core/serial/SerialMessages.h"

namespace pv570 {
namespace {

// This is the wait, in milliseconds, for the driver to accept more bytes. Each stall restarts the
// full wait, so a line that is slow but keeps taking bytes is never cut off.
constexpr int kWriteStallMs = 5000;

// Takes errno as a parameter because the caller passes it on right after the failing call. The
// text combines the port message with the system's description of the error.
Error IoError(const std::string& device, int error) {
  return Error{msg::WithReason(msg::PortIoError(device), std::strerror(error))};
}

// Splits a duration into whole seconds and the remaining nanoseconds for ppoll, so 1.5 s gives {1,
// 500000000}. The duration must not be negative.
timespec ToTimespec(std::chrono::nanoseconds d) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(d);
  return timespec{static_cast<time_t>(seconds.count()), static_cast<long>((d - seconds).count())};
}

}  // namespace

// A short write advances done and retries at once, and EINTR also retries at once. EAGAIN, or a
// write of zero bytes, waits for POLLOUT before the loop writes again.
Status WriteLine(int fd, std::span<const uint8_t> bytes, const std::string& device) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return IoError(device, errno);
    pollfd p{fd, POLLOUT, 0};
    const int ready = ::poll(&p, 1, kWriteStallMs);
    // A poll interrupted by a signal is not an error; the loop simply goes back to write.
    if (ready < 0 && errno != EINTR) return IoError(device, errno);
    if (ready == 0) return IoError(device, ETIMEDOUT);
  }
  return Status::Ok();
}

// Makes at most two reads: one straight away and, if nothing is there, one more after ppoll
// reports the line ready. The first read returns at once because MakeRawLine sets VMIN and VTIME
// to 0.
Result<size_t> ReadLine(int fd, std::span<uint8_t> into, std::chrono::nanoseconds timeout, const std::string& device) {
  bool waited = false;
  while (true) {
    const ssize_t n = ::read(fd, into.data(), into.size());
    if (n > 0) return static_cast<size_t>(n);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return IoError(device, errno);
    // A terminal reads 0 bytes once it is hung up.
    if (n == 0 && waited) return IoError(device, EIO);
    if (waited) return size_t{0};

    pollfd p{fd, POLLIN, 0};
    // A negative timeout is clamped to zero, so ppoll then only checks for data without waiting.
    const timespec limit = ToTimespec(std::max(timeout, std::chrono::nanoseconds(0)));
    const int ready = ::ppoll(&p, 1, &limit, nullptr);
    // A signal during the wait ends the call with 0 bytes rather than restarting the full timeout.
    if (ready < 0 && errno == EINTR) return size_t{0};
    if (ready < 0) return IoError(device, errno);
    if (ready == 0) return size_t{0};
    // When POLLIN is set, the read is tried first even if hang-up is also flagged, so bytes
    // already buffered are still delivered. Hang-up, error or a bad descriptor without readable
    // data becomes EIO.
    if (!(p.revents & POLLIN) && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) return IoError(device, EIO);
    waited = true;
  }
}

// cfmakeraw runs first. Then the size, parity, two-stop-bit and hardware flow-control flags are
// cleared before CS8 is set. CLOCAL ignores the modem lines and CREAD turns the receiver on.
bool MakeRawLine(int fd) {
  termios t{};
  if (::tcgetattr(fd, &t) != 0) return false;
  ::cfmakeraw(&t);
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
  t.c_cflag |= CS8 | CLOCAL | CREAD;
  t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  // The speed is fixed rather than passed in. The first step that fails returns false, and the
  // steps after it are skipped.
  return ::cfsetispeed(&t, B115200) == 0 && ::cfsetospeed(&t, B115200) == 0 && ::tcsetattr(fd, TCSANOW, &t) == 0;
}

}  // namespace pv570
