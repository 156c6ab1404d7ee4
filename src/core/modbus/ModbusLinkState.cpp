// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modbus/ModbusLinkState.h"

#include <ctime>

#include "core/modbus/ModbusMessages.h"

namespace pv570 {

std::string ModbusLinkState::Describe() const {
  const bool faulted = condition != ModbusLinkCondition::Connecting && condition != ModbusLinkCondition::Connected;
  std::string now = condition == ModbusLinkCondition::Connecting ? msg::kModbusConnecting.str()
                    : condition == ModbusLinkCondition::Connected ? msg::kModbusConnected.str()
                                                                  : message;
  // A server says how many masters it serves rather than "connected".
  if (masters && !faulted) now = *masters > 0 ? msg::ModbusMastersConnected(*masters) : msg::kModbusNoMaster.str();
  if (!lastErrorAt || message.empty()) return now;
  const std::time_t at = std::chrono::system_clock::to_time_t(*lastErrorAt);
  std::tm local{};
  localtime_r(&at, &local);
  char time[16];
  std::strftime(time, sizeof time, "%H:%M:%S", &local);
  // A link that answers again says so first; what went wrong last is history.
  return faulted ? msg::ModbusLastErrorAt(message, time) : msg::ModbusEarlierError(now, message, time);
}

std::string ModbusLinkState::DescribeAll() const {
  return offlineNote.empty() ? Describe() : Describe() + " " + offlineNote;
}

}  // namespace pv570
