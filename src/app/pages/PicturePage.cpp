// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pages/PicturePage.h"

namespace pv570 {

PicturePage::PicturePage(EditorDocument& document, QWidget* parent) : FormPage(document, parent) {
  setTitle(tr("图片属性"));
  setAccessibleName(tr("图片属性"));
  using F = PictureForm;
  // `ReadOnly` takes only a getter, so width and height show the picture's size and only X and Y
  // can be edited.
  const FormRows<F> r = rows();
  Build({{
      {QString(),
       {
           {r.Number(QStringLiteral("X:"), &F::x, &F::SetX), r.Number(QStringLiteral("Y:"), &F::y, &F::SetY)},
           {r.ReadOnly(tr("宽:"), &F::width), r.ReadOnly(tr("高:"), &F::height)},
       }},
  }});
}

}  // namespace pv570
