// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text page ("文本属性"): position, "倍角", "反相" and the text of a
// static text. The form holds a working copy of the component; each change
// is applied at once and component() is the changed copy the page commits.

#include <cstdint>
#include <string_view>

#include "core/Result.h"
#include "core/components/CChars.h"
#include "core/forms/FieldState.h"
#include "core/protocol/ProtocolProfile.h"

namespace pv570 {

class TextForm {
 public:
  TextForm(const CChars& component, const ProtocolProfile& profile);

  // X 0 .. 192 - width, Y 0 .. 64 - height (dots), as the text now measures.
  NumField x() const;
  NumField y() const;
  CheckField doubleSize() const { return {c_.doubleSize != 0}; }
  CheckField inverse() const { return {c_.inverse != 0}; }
  // "文字串:": GBK, CChars::kMaxTextBytes bytes at most.
  TextField text() const;

  // Values are brought into the field's range.
  void SetX(int64_t x);
  void SetY(int64_t y);
  // A new size may push the text off the panel: it is pulled back.
  void SetDoubleSize(bool on);
  void SetInverse(bool on);
  // The text as typed (UTF-8). A character the panel cannot show or a text
  // over the byte limit is refused with its message, and nothing changes.
  Status SetText(std::string_view utf8);

  const CChars& component() const { return c_; }

 private:
  int WidthDots() const;

  CChars c_;
  ProtocolProfile profile_;
};

}  // namespace pv570
