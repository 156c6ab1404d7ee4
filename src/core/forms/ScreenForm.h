// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen properties page ("画面属性"): the screen's description and the
// screens its up and down keys lead to. The form holds the fields as
// changed so far; fields() is what the page commits.

#include <cstdint>
#include <string_view>

#include "core/Result.h"
#include "core/forms/FieldState.h"
#include "core/project/CMainView.h"
#include "core/project/ProjectEdit.h"

namespace pv570 {

class ScreenForm {
 public:
  explicit ScreenForm(const CMainView& screen);

  TextField description() const;  // "画面描述:" GBK
  NumField upScreen() const;       // "按向上键至画面:" 0 .. 65535
  NumField downScreen() const;     // "按向下键至画面:" 0 .. 65535

  // The description as typed (UTF-8). A character the panel cannot show is
  // refused with its message, and nothing changes.
  Status SetDescription(std::string_view utf8);
  // Values are brought into 0 .. 65535.
  void SetUpScreen(int64_t screen);
  void SetDownScreen(int64_t screen);

  ScreenId screen() const { return screen_; }
  const ScreenFields& fields() const { return fields_; }

 private:
  ScreenId screen_;
  ScreenFields fields_;
};

}  // namespace pv570
