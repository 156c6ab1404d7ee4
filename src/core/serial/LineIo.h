// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and writing a serial line's non-blocking file descriptor with
// time limits: the shared part of the serial port and of the panel
// simulator's pseudo-terminal. Errors name the device.

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

#include "core/Result.h"

namespace pv570 {

// Writes every byte, waiting while the driver's buffer is full (at most a
// few seconds: a line that takes nothing for that long is broken).
Status WriteLine(int fd, std::span<const uint8_t> bytes, const std::string& device);

// Waits up to `timeout` for bytes and returns what arrived (0 when none
// did). A device that went away (a USB adapter pulled out) is an error.
Result<size_t> ReadLine(int fd, std::span<uint8_t> into, std::chrono::nanoseconds timeout, const std::string& device);

// Raw 8-bit bytes at 115200 baud, 8 data bits, no parity, 1 stop bit, no
// flow control, no echo or line editing; reads return what is there.
// False with errno set when the device refuses.
bool MakeRawLine(int fd);

}  // namespace pv570
