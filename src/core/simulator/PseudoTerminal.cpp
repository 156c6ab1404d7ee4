// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/simulator/PseudoTerminal.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "core/files/FileMessages.h"
#include "core/serial/LineIo.h"
#include "core/simulator/SimulatorMessages.h"

namespace pv570 {

// The pty is owned by its unique_ptr, so when a step fails the destructor closes whatever
// descriptors were opened before the failure. grantpt and unlockpt must succeed before the peer's
// name is fetched and the peer is opened.
Result<std::unique_ptr<PseudoTerminal>> PseudoTerminal::Open() {
  std::unique_ptr<PseudoTerminal> pty(new PseudoTerminal());
  const auto fail = [] { return Error{msg::WithReason(msg::kPseudoTerminalError.str(), std::strerror(errno))}; };
  // O_NOCTTY keeps the terminal from becoming this process's controlling terminal. O_CLOEXEC keeps
  // the descriptor out of child processes.
  pty->master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (pty->master_ < 0 || ::grantpt(pty->master_) != 0 || ::unlockpt(pty->master_) != 0) return fail();
  char name[PATH_MAX];
  if (::ptsname_r(pty->master_, name, sizeof name) != 0) return fail();
  pty->devicePath_ = name;
  pty->peer_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (pty->peer_ < 0 || !MakeRawLine(pty->peer_)) return fail();
  const int flags = ::fcntl(pty->master_, F_GETFL);
  // The existing flags are read first so that adding O_NONBLOCK keeps them.
  if (flags < 0 || ::fcntl(pty->master_, F_SETFL, flags | O_NONBLOCK) != 0) return fail();
  return pty;
}

// Descriptors still at -1, left by an early failure in Open, are skipped.
PseudoTerminal::~PseudoTerminal() {
  if (peer_ >= 0) ::close(peer_);
  if (master_ >= 0) ::close(master_);
}

// Writes and reads both use the master side; the tool's side is only the device at devicePath_.
Status PseudoTerminal::Write(std::span<const uint8_t> bytes) { return WriteLine(master_, bytes, devicePath_); }

Result<size_t> PseudoTerminal::Receive(std::span<uint8_t> into, std::chrono::nanoseconds timeout) {
  return ReadLine(master_, into, timeout, devicePath_);
}

}  // namespace pv570
