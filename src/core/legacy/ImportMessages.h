// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The import of old projects (.qrm). The import never replaces a project
// without asking.

#include <string>

#include "core/files/FileMessages.h"
#include "core/text/Format.h"
#include "core/text/Language.h"

namespace pv570::msg {

inline constexpr Text kOldFileInvalid{"文件格式非法!", "Invalid file format!"};
inline constexpr Text kImportDone{"旧工程导入成功!", "The old project was imported!"};
inline std::string ImportTargetExists(const std::string& path) { return FileExists(path); }
inline constexpr Text kImportCaption{"导入旧工程", "Import old project"};
inline std::string ImportReplaceQuestion(const std::string& path) {
  return Format({"文件{}已存在, 要替换吗?", "File {} already exists. Replace it?"}, path);
}
// Where the converted project was written.
inline std::string ImportDoneAt(const std::string& path) { return std::string(kImportDone) + "\n" + path; }

}  // namespace pv570::msg
