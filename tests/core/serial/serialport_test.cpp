// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <thread>

#include "core/files/FileMessages.h"
#include "core/serial/SerialMessages.h"
#include "core/serial/SerialPort.h"
#include "core/link/Frame.h"
#include "core/simulator/PseudoTerminal.h"

namespace pv570 {
namespace {

using std::chrono::milliseconds;

// A pty that fails to open is recorded as a test failure with its error text before its value is
// taken.
std::unique_ptr<PseudoTerminal> OpenPty() {
  auto pty = PseudoTerminal::Open();
  EXPECT_TRUE(pty.ok()) << pty.error();
  return std::move(pty).value();
}

// Reads until one Receive waits `quiet` with nothing arriving or fails, so it ends only after a
// pause of that length; it returns the size of `into`, including anything it held before.
size_t ReceiveAll(Transport& line, Bytes& into, milliseconds quiet) {
  uint8_t chunk[64];
  while (true) {
    const auto n = line.Receive(chunk, quiet);
    if (!n.ok() || *n == 0) return into.size();
    into.insert(into.end(), chunk, chunk + *n);
  }
}

TEST(SerialPort, MissingDeviceIsNamed) {
  const auto port = SerialPort::Open("/dev/pv570-no-such-port");
  ASSERT_FALSE(port.ok());
  // The rfind(..., 0) == 0 check means the error starts with the open-error text; the system's
  // reason follows it.
  EXPECT_EQ(port.error().rfind(msg::PortOpenError("/dev/pv570-no-such-port"), 0), 0u) << port.error();
  EXPECT_NE(port.error().find("No such file"), std::string::npos) << port.error();
}

TEST(SerialPort, DeviceThatIsNoSerialLineIsRefused) {
  // /dev/null opens as a file but is no terminal, so Open is expected to fail with the same
  // open-error prefix.
  const auto port = SerialPort::Open("/dev/null");
  ASSERT_FALSE(port.ok());
  EXPECT_EQ(port.error().rfind(msg::PortOpenError("/dev/null"), 0), 0u) << port.error();
}

TEST(SerialPort, CarriesBytesBothWaysRawAndPulsesRtsOnAPseudoTerminal) {
  auto pty = OpenPty();
  auto port = SerialPort::Open(pty->devicePath());
  ASSERT_TRUE(port.ok()) << port.error();
  // A pty has no modem lines, yet PulseRts must still succeed.
  EXPECT_TRUE((*port)->PulseRts().ok());  // no modem lines: not an error

  // Every byte value, the ones a terminal would translate included.
  Bytes all(256);
  // Values 0 to 255 include bytes that a cooked terminal rewrites or swallows, such as CR, LF and
  // the flow-control characters, so an exact match in both directions shows the line is raw.
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<uint8_t>(i);
  ASSERT_TRUE((*port)->Write(all).ok());
  Bytes atPanel;
  ReceiveAll(*pty, atPanel, milliseconds(50));
  EXPECT_EQ(atPanel, all);

  ASSERT_TRUE(pty->Write(all).ok());
  Bytes atTool;
  ReceiveAll(**port, atTool, milliseconds(50));
  EXPECT_EQ(atTool, all);
}

TEST(SerialPort, WaitsNoLongerThanAsked) {
  auto pty = OpenPty();
  auto port = SerialPort::Open(pty->devicePath());
  ASSERT_TRUE(port.ok()) << port.error();
  uint8_t chunk[8];
  const auto before = std::chrono::steady_clock::now();
  // Nothing was written, so this read must run out its 30 ms and return 0 bytes, not an error.
  const auto n = (*port)->Receive(chunk, milliseconds(30));
  const auto waited = std::chrono::steady_clock::now() - before;
  ASSERT_TRUE(n.ok()) << n.error();
  EXPECT_EQ(*n, 0u);
  EXPECT_GE(waited, milliseconds(30));
  // The lower bound shows the full timeout is waited; 500 ms leaves room for a slow machine.
  EXPECT_LT(waited, milliseconds(500));
}

TEST(SerialPort, OldInputIsDroppedOnOpen) {
  auto pty = OpenPty();
  const Bytes stale{0x55, 0xAA, 0x05, 0x05, 0x09};
  ASSERT_TRUE(pty->Write(stale).ok());
  // The pause lets the stale bytes reach the pty's input queue before the port opens.
  std::this_thread::sleep_for(milliseconds(20));
  auto port = SerialPort::Open(pty->devicePath());
  ASSERT_TRUE(port.ok()) << port.error();
  Bytes got;
  // Open discards input queued before it, so not one stale byte arrives.
  EXPECT_EQ(ReceiveAll(**port, got, milliseconds(30)), 0u);
}

TEST(SerialPort, OneUserAtATime) {
  auto pty = OpenPty();
  {
    auto first = SerialPort::Open(pty->devicePath());
    ASSERT_TRUE(first.ok()) << first.error();
    // While `first` is open, a second Open fails with the busy hint appended as the reason.
    const auto second = SerialPort::Open(pty->devicePath());
    ASSERT_FALSE(second.ok());
    EXPECT_EQ(second.error(), msg::WithReason(msg::PortOpenError(pty->devicePath()), msg::kPortBusyHint.str()));
    // The failed attempt must not have lifted the first user's claim.
    const auto third = SerialPort::Open(pty->devicePath());
    EXPECT_FALSE(third.ok());
  }
  // Once `first` is destroyed at the end of the block, the port can be opened again.
  auto again = SerialPort::Open(pty->devicePath());
  EXPECT_TRUE(again.ok()) << again.error();
}

}  // namespace
}  // namespace pv570
