// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's message boxes: captions and questions, recovery of unsaved
// work, the close prompt.

#include <string>

#include "core/text/Format.h"
#include "core/text/Language.h"

namespace pv570::msg {

inline std::string ScreenExistsReplace(int number) {
  return Format({"{}号画面已经存在，要替换吗?", "Screen {} already exists. Replace it?"}, number);
}
inline std::string ConfirmDeleteScreen(int number) {
  return Format({"确实要删除{}号画面吗?", "Do you really want to delete screen {}?"}, number);
}
// A recovery copy left by an editor that ended without saving.
inline std::string RecoveryQuestion(const std::string& name) {
  return Format(
      {"工程{}上次未保存就意外关闭了。\n恢复: 打开未保存的修改\n丢弃: 删除这些修改\n以后再说: 保留它们, 下次启动时再问",
       "Project {} was closed unexpectedly without being saved.\n"
       "Recover: open the unsaved changes\nDiscard: delete them\nLater: keep them and ask at the next start"},
      name);
}
// The recovery folder cannot take copies: said once, the editor goes on.
inline std::string RecoveryNotWritten(const std::string& reason) {
  return Format({"无法保存恢复副本, 意外关闭时未保存的修改将会丢失: {}",
                 "No recovery copy can be kept; unsaved changes would be lost if the editor ended unexpectedly: {}"},
                reason);
}
// The editor's message boxes: captions and questions.
inline constexpr Text kBitmapCaption{"打开位图", "Open bitmap"};
inline constexpr Text kScreenExistsCaption{"画面已存在", "Screen exists"};
inline constexpr Text kSameScreenCaption{"画面号相同", "Same screen number"};
inline constexpr Text kDeleteScreenCaption{"删除画面", "Delete screen"};
inline constexpr Text kAppTitle{"PV570画面设置工具", "PV570 Screen Configuration Tool"};
// Before a project is closed with changes.
inline std::string SaveChanges(const std::string& name) {
  return Format({"是否保存对{}的更改?", "Save the changes to {}?"}, name);
}
// A project file that could not be read to the end; nothing was loaded.
inline std::string LoadError(const std::string& reason) {
  return Format({"读取工程时出错, 工程未打开:\n{}", "Error reading the project; it was not opened:\n{}"}, reason);
}

}  // namespace pv570::msg
