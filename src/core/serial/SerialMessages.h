// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The serial port. The device is named as the system knows it
// (/dev/ttyUSB0); a hint follows where one helps.

#include <string>

#include "core/text/Format.h"
#include "core/text/Language.h"

namespace pv570::msg {

inline std::string PortOpenError(const std::string& device) {
  return Format({"无法打开通信口{}!", "Cannot open serial port {}!"}, device);
}
inline constexpr Text kPortPermissionHint{
    "当前用户没有使用通信口的权限: 请把用户加入dialout组, 重新登录后再试",
    "The current user may not use serial ports: add the user to the dialout group, log in again and retry"};
inline constexpr Text kPortBusyHint{"通信口正被其他程序使用", "Another program is using the serial port"};
// The editor's download when no serial port is present or chosen.
inline constexpr Text kNoPortChosen{
    "未选择通信口: 请先用“选择通信口(C)...”选择下位机所接的通信口",
    "No serial port chosen: first choose the port the panel is connected to with “Select Port (C)...”"};
inline std::string PortIoError(const std::string& device) {
  return Format({"通信口{}读写出错!", "Read or write error on serial port {}!"}, device);
}

}  // namespace pv570::msg
