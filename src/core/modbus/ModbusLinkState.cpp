// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modbus/ModbusLinkState.h"

#include <ctime>

#include "core/modbus/ModbusMessages.h"

namespace pv570 {

std::string ModbusLinkState::Describe() const {
  std::string text = condition == ModbusLinkCondition::Connecting ? msg::kModbusConnecting.str()
                     : condition == ModbusLinkCondition::Connected ? msg::kModbusConnected.str()
                                                                   : std::string();
  if (masters) text = *masters > 0 ? msg::ModbusMastersConnected(*masters) : msg::kModbusNoMaster.str();
  if (!lastErrorAt || message.empty()) return text;
  const std::time_t at = std::chrono::system_clock::to_time_t(*lastErrorAt);
  std::tm local{};
  localtime_r(&at, &local);
  char time[16];
  std::strftime(time, sizeof time, "%H:%M:%S", &local);
  // A link that answers again still tells what went wrong last.
  return msg::ModbusLastErrorAt(text.empty() ? message : text + ", " + message, time);
}

std::string ModbusLinkState::DescribeAll() const {
  return offlineNote.empty() ? Describe() : Describe() + " " + offlineNote;
}

}  // namespace pv570
