// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The canvas images of the bar graph and the trend graph. Both show a
// sample, not a value: the bar a lit third at the side it grows from, the
// trend a fixed curve. `r` is the component's rectangle (L, T, R, B) in
// pixels; w = R - L, h = B - T.
//
// Lines are drawn with a white pen two pixels wide with round ends, without
// smoothing: the pen is a 2 x 2 pixel square whose bottom-right pixel runs
// along the line, so a line from (x1, y) to (x2, y), x1 < x2, covers columns
// x1 - 1 .. x2 of rows y - 1 and y. A tick starting at L therefore reaches
// one pixel left of the rectangle.

#include <QPainter>

#include "core/components/CBar.h"
#include "core/components/Geometry.h"

namespace pv570 {

// Where a bar's body is split between its lit and dark parts: a row (up,
// down) or a column (left, right) in pixels. Up: T + 2h/3, lit below;
// down: T + h/3, lit above; left: L + 2w/3, lit right; right: L + w/3, lit
// left (integer parts).
int BarSplit(const Rect& r, BarDirection direction);

// The bar: a 3-pixel scale strip (left for up and down, bottom for left and
// right), the body with its lit third, a white frame and the ticks (on the
// left edge when the bar is narrower than high, else on the bottom edge).
void DrawBarImage(QPainter& painter, const Rect& r, BarDirection direction);

// The five points of the trend's sample curve.
struct TrendCurve {
  QPoint points[5];
};
TrendCurve TrendCurvePoints(const Rect& r);

// The trend: the dark rectangle, the axes with their arrow ends, four ticks
// on the vertical axis and the sample curve.
void DrawTrendImage(QPainter& painter, const Rect& r);

}  // namespace pv570
