// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Enlarging dots and small images onto the canvas. Source column i (and row
// likewise) covers the target pixels from half-up(i x W / S) to just before
// half-up((i + 1) x W / S), for a source S wide stretched to W pixels: at
// 2.25 pixels per dot the columns of 8 dots take 2, 3, 2, 2, 2, 3, 2, 2
// pixels, 18 in all, so every character cell is exactly 18 x 36 pixels, and
// an image stretched to twice its size doubles every pixel.

#include <QImage>
#include <QPainter>

#include "core/datafiles/DotImage.h"

namespace pv570 {

// One pixel per dot, `lit` or `unlit` (opaque RGB32).
QImage DotsToImage(const DotImage& dots, QRgb lit, QRgb unlit);

// `src` stretched to width x height pixels by the rule above (no smoothing),
// as RGB32. A null or empty source, or an empty target, gives a null image.
QImage StretchNearest(const QImage& src, int width, int height);

// Draws `src` stretched into `target`, a plain copy of every pixel.
void DrawStretched(QPainter& painter, const QImage& src, const QRect& target);

}  // namespace pv570
