// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The project: its .kdp file, its screens, the edit operations on it and
// the choices of its link settings.

#include <string>

#include "core/components/ComponentMessages.h"
#include "core/text/Format.h"
#include "core/text/Language.h"

namespace pv570::msg {

inline constexpr Text kFileFormatCaption{"文件格式错误", "File format error"};
inline constexpr Text kNotProjectFile{"请确认是否为kdp文件!", "Please check that this is a .kdp file!"};
inline constexpr Text kVersionMismatch{"软件版本不匹配!", "The software version does not match!"};
inline constexpr Text kDeleteComponentListError{"删除部键链表错误", "Error deleting the component list"};
inline constexpr Text kDeleteScreenListError{"删除画面链表错误!!!", "Error deleting the screen list!!!"};
// A project file that ends early or holds impossible counts; `what` says
// where the reading stopped.
inline std::string DamagedProjectFile(const std::string& what) {
  return Format({"工程文件已损坏: {}", "damaged project file: {}"}, what);
}
inline std::string ScreenExists(int number) { return Format({"{}号画面已存在", "Screen {} already exists"}, number); }
// A screen description longer than the screen dialog takes (from a hand-made file).
inline std::string DescriptionTooLong(int screen, size_t bytes, size_t limit) {
  return Format(
      {"{}: 画面描述共{}字节, 超过上限{}字节!", "{}: the description has {} bytes, more than the limit of {} bytes!"},
      ScreenTitle(screen), bytes, limit);
}
inline constexpr Text kCopySameScreen{"复制画面号和当前画面号相同!!!",
                                      "The screen to copy to is the current screen!!!"};
// Edit operations that name what the project does not hold: a fault of the
// front end, reported rather than applied to the wrong component or screen.
inline std::string EditTargetMissing() { return Pick("编辑对象不存在", "The edited item does not exist"); }
inline std::string EditPositionError(size_t position, size_t count) {
  return Format({"编辑位置{}超出范围(共{}项)", "Edit position {} is out of range ({} items)"}, position, count);
}
// The choices of the link settings, in the order of the values they stand for.
inline constexpr Text kDataBitsOptions[] = {{"7位", "7 bits"}, {"8位", "8 bits"}};
inline constexpr Text kStopBitsOptions[] = {{"1位", "1 bit"}, {"2位", "2 bits"}};
inline constexpr Text kParityOptions[] = {{"无校验", "None"}, {"奇校验", "Odd"}, {"偶校验", "Even"}};

}  // namespace pv570::msg
