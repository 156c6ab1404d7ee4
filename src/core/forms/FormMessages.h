// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The choices and labels the pages and dialogs show, in the order of the
// values they stand for, and what a page says about a typed value.

#include <string>

#include "core/text/Format.h"
#include "core/text/Language.h"

namespace pv570::msg {

// A text typed into a page field longer than the field holds (a Chinese
// character counts 2 bytes): the keystroke is refused.
inline std::string TextFieldFull(size_t limit) {
  return Format({"文字最多{}字节(一个汉字占2字节)!", "A text holds at most {} bytes (a Chinese character takes 2)!"},
                limit);
}
inline constexpr Text kSaverTimes[] = {{"从不", "Never"},
                                       {"1分钟后", "After 1 minute"},
                                       {"2分钟后", "After 2 minutes"},
                                       {"3分钟后", "After 3 minutes"},
                                       {"5分钟后", "After 5 minutes"},
                                       {"10分钟后", "After 10 minutes"},
                                       {"15分钟后", "After 15 minutes"},
                                       {"20分钟后", "After 20 minutes"},
                                       {"30分钟后", "After 30 minutes"},
                                       {"45分钟后", "After 45 minutes"},
                                       {"1小时后", "After 1 hour"}};
// A value the panel writes into an area the PLC only lets it read.
inline std::string ReadOnlyAreaWritten(const std::string& area) {
  return Format({"{}是只读区域, PLC不接受写入!", "{} is read-only: the PLC takes no writes there!"}, area);
}
// The register a ticked status function of the panel settings uses ("D100").
inline std::string StatusRegister(const std::string& reg) { return Format({"对应{}", "Uses {}"}, reg); }
inline constexpr Text kBarProperties{"棒状图属性", "Bar Graph Properties"};
inline constexpr Text kTrendProperties{"趋势图属性", "Trend Graph Properties"};
inline constexpr Text kBarDirections[] = {{"向上", "Up"}, {"向下", "Down"}, {"向左", "Left"}, {"向右", "Right"}};
inline constexpr Text kLightShapes[] = {{"圆形", "Round"}, {"方形", "Square"}};
inline constexpr Text kLightLogics[] = {{"正逻辑", "Positive logic"}, {"负逻辑", "Negative logic"}};
inline constexpr Text kRegisterDataModes[] = {{"原始数据", "Raw data"}, {"工程数据", "Engineering data"}};
// The number formats of a key that sets a register, by the names the
// protocol profile lists them under.
inline constexpr Text kValueFormats[] = {{"无符号", "Unsigned"}, {"HEX", "HEX"}, {"有符号", "Signed"}};
// The panel's keys, by key number.
inline constexpr Text kKeyNames[] = {
    {"‘ESC’键", "‘ESC’ key"}, {"‘←’键", "‘←’ key"},     {"‘→’键", "‘→’ key"},     {"‘↓’键", "‘↓’ key"},
    {"‘↑’键", "‘↑’ key"},     {"‘SET’键", "‘SET’ key"}, {"‘ENT’键", "‘ENT’ key"}, {"‘ALM’键", "‘ALM’ key"},
    {"‘0’键", "‘0’ key"},     {"‘1’键", "‘1’ key"},     {"‘2’键", "‘2’ key"},     {"‘3’键", "‘3’ key"},
    {"‘4’键", "‘4’ key"},     {"‘5’键", "‘5’ key"},     {"‘6’键", "‘6’ key"},     {"‘7’键", "‘7’ key"},
    {"‘8’键", "‘8’ key"},     {"‘9’键", "‘9’ key"},     {"‘+/-’键", "‘+/-’ key"}, {"‘CLR’键", "‘CLR’ key"},
};

}  // namespace pv570::msg
