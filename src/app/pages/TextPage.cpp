// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pages/TextPage.h"

namespace pv570 {

TextPage::TextPage(EditorDocument& document, QWidget* parent) : FormPage(document, parent) {
  setTitle(tr("文本属性"));
  setAccessibleName(tr("文本属性"));
  using F = TextForm;
  const FormRows<F> r = rows();
  // One untitled group of three rows: position, the 倍角/反相 flags side by side, and the string. Each
  // control reads through the getter and writes through the setter named beside it.
  Build({{
      {QString(),
       {
           {r.Number(QStringLiteral("X:"), &F::x, &F::SetX), r.Number(QStringLiteral("Y:"), &F::y, &F::SetY)},
           {r.Check(tr("倍角"), &F::doubleSize, &F::SetDoubleSize), r.Check(tr("反相"), &F::inverse, &F::SetInverse)},
           {r.Text(tr("文字串:"), &F::text, &F::SetText)},
       }},
  }});
}

}  // namespace pv570
