// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The components: what one holds that the panel cannot take, their kinds'
// labels, and the place of a component or alarm text in front of a reason
// (said by the compiler, the check and the project alike).

#include <string>

#include "core/text/Format.h"
#include "core/text/Language.h"

namespace pv570::msg {

inline constexpr Text kRegisterError{"寄存器出现错误", "Register error"};
inline constexpr Text kSortError{"排序出错", "Sort error"};
inline constexpr Text kBitmapOpenError{"打开位图出错!!!", "Error opening the bitmap!!!"};
inline constexpr Text kBitmapTooLarge{"位图尺寸太大!!!(最大象素范围：192 X 64)",
                                      "The bitmap is too large!!! (at most 192 x 64 pixels)"};
// A bitmap file that ends before the pixel data its header promises.
inline std::string BitmapTruncated(size_t expected, size_t actual) {
  return Format(
      {"位图文件不完整: 应有{}字节, 只有{}字节!", "The bitmap file is incomplete: {} bytes expected, only {} present!"},
      expected, actual);
}
// What is wrong with the header of a picture, for msg::JsonPictureHeaderInvalid
// and the old project import.
inline std::string PictureHeaderSizeWrong(long long size) {
  return Format({"位图头长度为{}, 应为40", "bitmap header size {}, expected 40"}, size);
}
inline std::string PictureBitsWrong(long long bits) {
  return Format({"每像素{}位, 应为1位", "{} bits per pixel, expected 1"}, bits);
}
inline std::string PictureCompressed(long long compression) {
  return Format({"位图经过压缩(压缩方式{})", "compressed bitmap (compression {})"}, compression);
}
inline std::string PictureSizeWrong(long long width, long long height) {
  return Format({"图片为{} x {}点, 应为1..192 x 1..64", "picture of {} x {} dots, expected 1..192 x 1..64"}, width,
                height);
}
inline std::string PictureDataSizeWrong(long long size, long long expected) {
  return Format({"图像数据长度为{}, 应为{}", "image size {}, expected {}"}, size, expected);
}
// A character outside ASCII and GB2312: the panel's fonts have no glyph for
// it. `character` is its UTF-8 form, `gbkHex` its bytes ("0x8140").
inline std::string CharacterNotOnPanel(const std::string& character, const std::string& gbkHex) {
  return Format({"面板无法显示字符“{}”({})!", "The panel cannot show the character “{}” ({})!"}, character, gbkHex);
}
// Records give a text's length in one byte: a longer text cannot be sent.
inline std::string TextTooLong(const std::string& textStart, size_t bytes, size_t limit) {
  return Format({"文字“{}”共{}字节, 超过上限{}字节!", "The text “{}” has {} bytes, more than the limit of {} bytes!"},
                textStart, bytes, limit);
}
// A function key whose key number (from a damaged project) names no key.
inline std::string KeyNumberInvalid(int number) {
  return Format({"功能键的键号{}不存在!", "Function key number {} does not exist!"}, number);
}
// A dynamic text (from a hand-made file) with more rows in use than the panel takes.
inline std::string DynamicTextTooManyRows(size_t rows, size_t limit) {
  return Format({"动态文字共有{}行, 超过上限{}行!", "The dynamic text has {} rows, more than the limit of {}!"}, rows,
                limit);
}
inline std::string ScreenTitle(int number) { return Format({"{}号画面", "Screen {}"}, number); }
// The alarm list header counts its texts in one byte.
inline std::string AlarmTextsOverLimit(size_t texts) {
  return Format({"共有{}条报警内容, 超过上限255条!", "{} alarm texts, more than the limit of 255!"}, texts);
}
inline std::string AlarmListTooLong(size_t texts) {
  return Format(
      {"报警列表共有{}条报警内容, 超过上限255条!", "The alarm list has {} texts, more than the limit of 255!"}, texts);
}
// The labels of the component kinds, as the 部件 menu names them (kind 1..8).
inline const char* ComponentKindLabel(int kind) {
  static constexpr Text labels[] = {
      {"部件", "Component"},         {"文本", "Text"},           {"寄存器", "Register"},
      {"指示灯", "Indicator light"}, {"功能键", "Function key"}, {"图片", "Picture"},
      {"棒状图", "Bar graph"},       {"趋势图", "Trend graph"},  {"动态文本", "Dynamic text"}};
  return labels[kind >= 1 && kind <= 8 ? kind : 0];
}
// Where a compile stopped: a component (position counted from 1 in the
// screen's list) or the alarm list, in front of the reason.
inline std::string ComponentPlace(int screen, size_t position, int kind) {
  return Format({"{}第{}个{}", "{}, component {} ({})"}, ScreenTitle(screen), position, ComponentKindLabel(kind));
}
inline std::string InComponent(int screen, size_t position, int kind, const std::string& reason) {
  return ComponentPlace(screen, position, kind) + ": " + reason;
}
inline std::string InAlarmList(const std::string& reason) { return Format({"报警列表: {}", "Alarm list: {}"}, reason); }
// `text` counted from 1.
inline std::string AlarmTextPlace(size_t text) { return Format({"报警列表第{}条", "Alarm list, text {}"}, text); }

}  // namespace pv570::msg
