// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The virtual panel's points named for a person: their kind and who uses them.

#include <string>

#include "core/text/Format.h"
#include "core/text/Language.h"

namespace pv570::msg {

inline constexpr Text kPointBit{"位", "bit"};
inline constexpr Text kPoint16Bit{"16位", "16-bit"};
inline constexpr Text kPoint32Bit{"32位", "32-bit"};
inline constexpr Text kPointUsersSeparator{", ", ", "};
inline constexpr Text kPointScreenReport{"画面号报告", "Screen report"};
inline std::string PointUsedOnScreen(int screen, const char* kind) {
  return Format({"{0}号画面的{1}", "{1} on screen {0}"}, screen, kind);
}
inline std::string PointUsedByAlarm(int text) { return Format({"报警列表第{}条", "Alarm text {}"}, text); }
// An area code the image's protocol has no name for, with the address and bit (-1: none).
inline std::string PointAreaCode(int code, int address, int bit) {
  if (bit < 0) return Format({"区域{}地址{}", "area {} address {}"}, code, address);
  return Format({"区域{}地址{}.{}", "area {} address {}.{}"}, code, address, bit);
}
inline std::string WithSubAddress(const std::string& address, int subAddress) {
  return Format({"{} 子地址{}", "{} sub-address {}"}, address, subAddress);
}

}  // namespace pv570::msg
