// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The translation of the window texts, shared by the editor and the panel
// window.

#include <string>

#include "core/text/Format.h"
#include "core/text/Language.h"

namespace pv570::msg {

// A translation of the window texts that could not be loaded: the windows
// keep the texts they are written with.
inline std::string WindowTextsMissing(const std::string& path) {
  return Format({"无法读取翻译文件{}, 部分窗口文字不随界面语言显示",
                 "Cannot read the translation file {}; some window texts do not follow the language"},
                path);
}

}  // namespace pv570::msg
