// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The virtual panel: a download image that cannot be run as it stands, and
// the PLC value table it reads. `what` names the part of the image at fault.

#include <cstdio>
#include <string>

#include "core/text/Format.h"
#include "core/text/Language.h"

namespace pv570::msg {

// The panel simulator's stand-in for a serial cable.
inline constexpr Text kPseudoTerminalError{"无法创建虚拟通信口!", "Cannot create the virtual serial port!"};
inline std::string PanelImageTooShort(size_t size) {
  return Format(
      {"画面数据只有{}字节, 不足48字节的文件头!", "The screen data has only {} bytes, less than its 48-byte header!"},
      size);
}
inline constexpr Text kPanelImageNoMark{"画面数据的开头应为FF FF或5A A5!",
                                        "The screen data must start with FF FF or 5A A5!"};
inline constexpr Text kPanelImageScreenTable{"画面表", "the screen table"};
inline constexpr Text kPanelImageAlarmList{"报警列表", "the alarm list"};
inline constexpr Text kPanelImageGlyphs{"字模", "the glyphs"};
inline std::string PanelImageScreen(int number) { return Format({"{}号画面", "screen {}"}, number); }
inline std::string PanelImageComponent(int screen, size_t position) {
  return Format({"{0}号画面的第{1}个部件", "component {1} of screen {0}"}, screen, position);
}
inline std::string PanelImageAddress(const std::string& what, unsigned address) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%04X", address & 0xFFFFu);
  return Format({"画面数据中{0}的地址{1}超出范围!", "The address {1} of {0} lies outside the screen data!"}, what, hex);
}
inline std::string PanelImageGlyphCode(const std::string& what, unsigned code) {
  return Format(
      {"画面数据中{0}的字模代码{1}超出范围!", "The glyph code {1} of {0} lies outside the glyphs of the screen data!"},
      what, code);
}
inline std::string PanelImageKind(const std::string& what, unsigned kind) {
  return Format({"{0}的部件种类{1}未知!", "The component kind {1} of {0} is unknown!"}, what, kind);
}
// A run of the virtual panel without its window.
inline std::string UnknownPanelKey(const std::string& name) {
  return Format({"未知的键名\"{}\"! 键名为: ESC LEFT RIGHT DOWN UP SET ENT ALM 0-9 +/- CLR",
                 "Unknown key name \"{}\"! The keys are: ESC LEFT RIGHT DOWN UP SET ENT ALM 0-9 +/- CLR"},
                name);
}
inline std::string PanelNoSuchScreen(int number) {
  return Format({"画面数据中没有{}号画面!", "The screen data have no screen {}!"}, number);
}
inline constexpr Text kPlcValuesBoolean{"true或false", "true or false"};
// A value typed into the table beyond what the PLC's register holds.
inline std::string PlcValueOutOfRange(const std::string& value, long long least, long long most) {
  return Format({"数值{0}超出此寄存器的范围{1}..{2}!", "The value {0} is outside this register's range {1}..{2}!"},
                value, least, most);
}

}  // namespace pv570::msg
