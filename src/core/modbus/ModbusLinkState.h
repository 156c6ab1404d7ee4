// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window and the command line show of a live link: what is true
// now (the PLC answers, or the fault that stops it), and apart from that
// the last fault in words and when it happened, as history.

#include <chrono>
#include <optional>
#include <string>

namespace pv570 {

enum class ModbusLinkCondition {
  Connecting,  // not yet answered
  Connected,   // the last exchange succeeded
  NoAnswer,    // the PLC or the port is silent, or replies broken
  Exception,   // the PLC answered with an exception code
  Failed,      // the port or host could not be opened
};

struct ModbusLinkState {
  ModbusLinkCondition condition = ModbusLinkCondition::Connecting;
  std::string message;        // the last fault; empty while none happened
  int exceptionCode = 0;
  std::optional<std::chrono::system_clock::time_point> lastErrorAt;
  // Serving: how many masters are connected; empty while the panel is the master.
  std::optional<int> masters;
  // Areas of the image the link cannot reach (they stay offline).
  std::string offlineNote;

  bool answering() const { return condition == ModbusLinkCondition::Connected; }
  // One line: what is true now (connected, or the fault with its time of
  // day), and while the PLC answers, the last fault as an earlier error.
  std::string Describe() const;
  // The same, and the areas that stay offline.
  std::string DescribeAll() const;
};

}  // namespace pv570
