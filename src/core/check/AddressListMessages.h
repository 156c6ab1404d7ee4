// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The address list: every PLC address the project reads or writes, by
// column.

#include <string>

#include "core/text/Language.h"

namespace pv570::msg {

inline constexpr Text kColumnScreen{"画面", "Screen"};
inline constexpr Text kColumnComponent{"部件", "Component"};
inline constexpr Text kColumnPosition{"位置", "Position"};
inline constexpr Text kColumnStation{"局号", "Station"};
inline constexpr Text kColumnArea{"类型", "Type"};
inline constexpr Text kColumnAddress{"地址", "Address"};
inline constexpr Text kColumnSubAddress{"子地址", "Sub-address"};
inline constexpr Text kColumnBit{"偏移", "Bit"};
inline constexpr Text kColumnCount{"个数", "Count"};
inline constexpr Text kColumnParameter{"子类型", "Subtype"};
inline constexpr Text kColumnAccess{"读写", "Access"};
inline constexpr Text kAccessRead{"读", "Read"};
inline constexpr Text kAccessWrite{"写", "Write"};
inline constexpr Text kAccessReadWrite{"读写", "Read/write"};
inline constexpr Text kAlarmListOwner{"报警列表", "Alarm list"};
// The panel's own words, by what each is for.
inline constexpr Text kScreenChosenOwner{"控制寄存器: 自动变换显示画面", "Control register: the screen the PLC chooses"};
inline constexpr Text kScreenShownOwner{"控制寄存器: 报告当前画面号", "Control register: the screen shown, reported"};
inline constexpr Text kClockOwner{"控制寄存器: 时钟模块", "Control register: the clock module"};

}  // namespace pv570::msg
