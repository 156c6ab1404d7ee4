// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture page ("图片属性"): X and Y, and the picture's width and height,
// which only show.

#include "app/pages/ComponentPage.h"
#include "core/forms/PictureForm.h"

namespace pv570 {

class PicturePage final : public FormPage<PictureForm, CUpLoadPic> {
  Q_OBJECT

 public:
  PicturePage(EditorDocument& document, QWidget* parent);
};

}  // namespace pv570
