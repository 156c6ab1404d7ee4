// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The project check: what a download would refuse (errors) and what it
// would send repaired or the panel would show wrongly (warnings).

#include <string>

#include "core/components/ComponentMessages.h"
#include "core/text/Format.h"
#include "core/text/Language.h"

namespace pv570::msg {

inline constexpr Text kSeverityError{"错误", "Error"};
inline constexpr Text kSeverityWarning{"警告", "Warning"};
inline constexpr Text kInSettings{"工程设置", "Project settings"};
inline constexpr Text kOutsideCanvas{"部件超出显示屏, 面板上显示不全!",
                                     "The component extends past the display; the panel shows it cut off!"};
// A text the records can carry but the panel cannot show whole.
inline std::string TextOverPanelLimit(const std::string& textStart, size_t bytes, size_t limit) {
  return Format({"文字“{}”共{}字节, 超过上限{}字节, 面板上显示不全!",
                 "The text “{}” has {} bytes, more than the limit of {} bytes; the panel shows it cut off!"},
                textStart, bytes, limit);
}
inline std::string KeyJumpNoScreen(int screen) {
  return Format({"跳转至{}号画面, 该画面不存在!", "Jumps to screen {}, which does not exist!"}, screen);
}
// A settable register or dynamic text on a screen whose function key takes SET.
inline std::string EntryTakenBySetKey(size_t keyPosition) {
  return Format({"本画面第{}个部件(功能键)占用了SET键, 面板上无法进入此处设定!",
                 "Component {} of this screen (a function key) takes the SET key: this cannot be set on the panel!"},
                keyPosition);
}
inline std::string UpScreenMissing(int screen) {
  return Format({"上翻画面{}不存在!", "Page-up screen {} does not exist!"}, screen);
}
inline std::string DownScreenMissing(int screen) {
  return Format({"下翻画面{}不存在!", "Page-down screen {} does not exist!"}, screen);
}
// A word the panel writes by itself (its screen report, the clock) in an
// area the PLC only lets it read: "控制寄存器: 报告当前画面号", "3x100".
inline std::string PanelWordReadOnly(const std::string& word, const std::string& address) {
  return Format({"{0}({1})在只读区域, PLC不接受写入!", "{0} ({1}) lies in a read-only area: the PLC takes no writes there!"},
                word, address);
}
// A project with errors: the size of the image without what is at fault, or
// why none can be told.
inline std::string ImageBytesWithoutFaults(size_t bytes) {
  return Format({"不计出错的部分, 画面数据共{}字节(上限32767字节)",
                 "Screen data without the parts at fault: {} bytes (limit 32767 bytes)"},
                bytes);
}
inline constexpr Text kNoImageSizeSettings{"工程设置有错, 无法计算画面数据的大小",
                                           "The size of the screen data is unknown: the project settings are at fault"};
inline std::string NoImageSize(const std::string& reason) {
  return Format({"无法计算画面数据的大小: {}", "The size of the screen data is unknown: {}"}, reason);
}
inline std::string CheckSummary(size_t errors, size_t warnings) {
  return Format({"{0}个错误, {1}个警告", "{0} {2}, {1} {3}"}, errors, warnings, errors == 1 ? "error" : "errors",
                warnings == 1 ? "warning" : "warnings");
}
inline constexpr Text kCheckClean{"未发现问题", "No problems found"};
inline constexpr Text kColumnSeverity{"级别", "Severity"};
inline constexpr Text kColumnProblem{"问题", "Problem"};

}  // namespace pv570::msg
