// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The light and key image set: the 66 images of 36 x 36 pixels (16 dots at
// 2.25 pixels per dot) from which the canvas draws indicator lights and
// function keys. They are made from the glyphs the panel itself shows, so
// the canvas shows the panel's own lamps and keys:
//
//   0..3               the lamp glyphs (round unlit, round lit, square unlit,
//                      square lit), white on the dark panel
//   4 + 3k, 5 + 3k,    key k (0 "ESC" .. 19 "CLR"): its key-symbol glyph white
//   6 + 3k             on dark; the same inverted (dark on white); and its
//                      outline alone, dotted, for a hidden key
//   64, 65             the pointing hand, white on dark and inverted
//
// The dotted outline is the edge of the key's shape (its rounded rectangle
// or circle), every other dot of it lit, without the legend.

#include <QImage>
#include <array>

#include "core/datafiles/DotImage.h"

namespace pv570 {

class LightKeyImages {
 public:
  static constexpr int kCount = 66;
  static constexpr int kFirstKeyImage = 4;
  static constexpr int kHandImage = 64;

  // Builds all 66 images.
  LightKeyImages();

  // Image n, 36 x 36 pixels (RGB32); a null image for n outside 0..65.
  const QImage& Image(int n) const;

  // The three forms of a key or hand glyph, 16 x 16 dots, lit dots drawn white.
  static DotImage Inverted(const DotImage& glyph);
  static DotImage DottedOutline(const DotImage& glyph);

 private:
  std::array<QImage, kCount> images_;
  QImage none_;
};

}  // namespace pv570
