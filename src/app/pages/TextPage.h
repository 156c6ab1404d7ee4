// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text page ("文本属性"): X, Y, "倍角", "反相" and "文字串:", as the
// TextForm answers them.

#include "app/pages/ComponentPage.h"
#include "core/forms/TextForm.h"

namespace pv570 {

class TextPage final : public FormPage<TextForm, CChars> {
  Q_OBJECT

 public:
  TextPage(EditorDocument& document, QWidget* parent);
};

}  // namespace pv570
