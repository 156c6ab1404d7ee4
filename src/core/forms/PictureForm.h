// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture page ("图片属性"): the position of a picture, and its width
// and height in dots, which the page only shows.

#include <cstdint>

#include "core/components/CUpLoadPic.h"
#include "core/forms/FieldState.h"

namespace pv570 {

class PictureForm {
 public:
  explicit PictureForm(const CUpLoadPic& component) : c_(component) {}

  // X 0 .. 192 - W, Y 0 .. 64 - H.
  NumField x() const;
  NumField y() const;
  // "宽:" and "高:", read-only.
  NumField width() const;
  NumField height() const;

  void SetX(int64_t x);
  void SetY(int64_t y);

  const CUpLoadPic& component() const { return c_; }

 private:
  CUpLoadPic c_;
};

}  // namespace pv570
