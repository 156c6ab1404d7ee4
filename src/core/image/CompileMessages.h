// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The compiler of download images: what it refuses, what it sends
// repaired, and the size of what it made.

#include <string>

#include "core/components/ComponentMessages.h"
#include "core/text/Format.h"
#include "core/text/Language.h"

namespace pv570::msg {

// An image larger than the panel holds: not sent.
inline constexpr Text kImageTooLarge{"画面数据容量超过上限！", "The screen data exceed the panel's capacity!"};
// The image gauge of the editor's status bar.
inline constexpr Text kGaugeTooLarge{"画面数据超过上限!", "The screen data exceed the limit!"};
inline constexpr Text kGaugeRefused{"画面数据无法编译", "The screen data cannot be compiled"};
inline std::string GaugeText(size_t image, size_t capacity, size_t driver) {
  return Format({"画面 {}/{} 字节 ({}%)  驱动 {} 字节", "Screens {}/{} bytes ({}%)  Driver {} bytes"}, image, capacity,
                image * 100 / capacity, driver);
}
inline std::string GaugeDetail(size_t image, size_t capacity, size_t driver) {
  const size_t tenths = image * 1000 / capacity;
  return Format({"画面数据共{0}字节, 占面板容量{1}字节的{2}.{3}%; 驱动程序{4}字节",
                 "The screen data take {0} bytes, {2}.{3}% of the panel's {1} bytes; the driver takes {4} bytes"},
                image, capacity, tenths / 10, tenths % 10, driver);
}
inline constexpr Text kLimitWarning{"寄存器原始数据上下限输入有误，取消下载吗?",
                                    "The raw data limits of a register are entered wrongly. Cancel the download?"};
// The screen table counts a screen's components in one byte.
inline std::string ComponentsOverLimit(size_t count) {
  return Format({"共有{}个部件, 超过上限255个!", "{} components, more than the limit of 255!"}, count);
}
inline std::string TooManyComponents(int screen, size_t count) {
  return Format({"{}号画面共有{}个部件, 超过上限255个!", "Screen {} has {} components, more than the limit of 255!"},
                screen, count);
}
// A damaged project: the kind code read from the file is not the class's.
inline std::string KindCodeMismatch(int kind) {
  return Format({"部件类型码{}与部件不符, 工程文件已损坏!",
                 "Component kind code {} does not match the component; the project file is damaged!"},
                kind);
}
inline std::string PasswordOutOfRange(int password) {
  return Format({"口令{}超出范围(0..9999)!", "Password {} is out of range (0..9999)!"}, password);
}
inline std::string SaverTimeOutOfRange(int index) {
  return Format({"屏幕保护时间序号{}超出范围(0..10)!", "Screen saver time index {} is out of range (0..10)!"}, index);
}
// A settings index past the end of the list it picks from (baud rates,
// data bits, ...): the panel would read another choice, or none.
inline std::string SettingIndexOutOfRange(const std::string& field, int index, size_t listSize) {
  const std::string range =
      listSize == 0 ? Text{"(列表为空)", "(the list is empty)"}.str() : FormatText("(0..{})", listSize - 1);
  return Format({"工程设置{}的序号{}超出列表范围{}!", "Project setting {}: index {} is outside the list {}!"}, field,
                index, range);
}
// A component whose position lies off the panel's 192 x 64 dots: its record
// holds each coordinate in one byte.
inline std::string PositionOffPanel(long long x, long long y) {
  return Format({"位置({}, {})超出显示屏范围(0..191, 0..63)!", "Position ({}, {}) is off the display (0..191, 0..63)!"},
                x, y);
}
// A value the download sends other than the project holds it (limits and
// scales entered the wrong way round, start-up and saver screens that name
// no screen).
inline std::string ValueRepaired(const std::string& field, long long oldValue, long long newValue) {
  return Format({"{}由{}改为{}", "{} changed from {} to {}"}, field, oldValue, newValue);
}
inline std::string SettingRepaired(const std::string& field, long long oldValue, long long newValue) {
  return Format({"工程设置: {}", "Project settings: {}"}, ValueRepaired(field, oldValue, newValue));
}
// The records did not add up to the addresses given to them: nothing is sent.
inline constexpr Text kImageAddressMismatch{"画面数据地址计算出错, 未生成画面数据!",
                                            "The screen data addresses do not add up; no screen data were made!"};
// The size of the image a download would send.
inline std::string ImageBytes(size_t bytes) {
  return Format({"画面数据共{}字节(上限32767字节)", "Screen data: {} bytes (limit 32767 bytes)"}, bytes);
}
// `percent` is the share of the panel's capacity, as "12.3".
inline std::string CompileSummary(const std::string& path, size_t screens, size_t components, size_t lampGlyphs,
                                  size_t keyGlyphs, size_t chineseGlyphs, size_t asciiGlyphs, size_t bytes,
                                  const std::string& percent, size_t capacity) {
  return Format(
      {"已写入{0}: {1}个画面, {2}个部件, 字形: 指示灯{3} + 按键{4} + 汉字{5} + ASCII {6}, 共{7}字节(占{8}的{9}%)",
       "wrote {0}: {1} screens, {2} components, glyphs {3} lamp + {4} key + {5} Chinese + {6} ASCII, {7} bytes ({9}% "
       "of {8})"},
      path, screens, components, lampGlyphs, keyGlyphs, chineseGlyphs, asciiGlyphs, bytes, capacity, percent);
}

}  // namespace pv570::msg
