// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/CanvasFrames.h"

#include <algorithm>

#include "render/CanvasColours.h"

namespace pv570 {

void DrawEmptyLcd(QPainter& painter) { painter.fillRect(0, 0, kCanvasWidth, kCanvasHeight, QColor(kCanvasDark)); }

// The step counter is shared by all four sides, so the dotting carries on round each corner
// instead of restarting on every side. Unlike EraseFrame, right and bottom here are drawn pixels,
// not exclusive edges.
void DrawSelectionFrame(QPainter& painter, int left, int top, int right, int bottom) {
  const QColor blue(kSelectionBlue);
  int step = 0;
  auto plot = [&](int x, int y) {
    if (step++ % 2 == 0) painter.fillRect(x, y, 1, 1, blue);
  };
  // With right == left or bottom == top, the four sides would cover the same pixels twice and
  // upset the alternation. Scanning the rectangle visits each one once instead.
  if (right <= left || bottom <= top) {  // a line or a point: the pixels once each
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) plot(x, y);
    }
    return;
  }
  // Each side stops one pixel short of its end corner, which is where the next side starts, so
  // each corner is plotted once. For (0,0)-(3,2) there are 2*(3+2) = 10 steps, and the even steps
  // light (0,0), (2,0), (3,1), (2,2) and (0,2).
  for (int x = left; x < right; ++x) plot(x, top);
  for (int y = top; y < bottom; ++y) plot(right, y);
  for (int x = right; x > left; --x) plot(x, bottom);
  for (int y = bottom; y > top; --y) plot(left, y);
}

// Clamped at 0 and at the canvas size. A framed left of 1 gives max(0, 1 - 2) = 0, so the ring
// there falls on framed pixels.
Rect OutlineRect(const Rect& framed) {
  return {std::max(0, framed.left - kOutlineWidth), std::max(0, framed.top - kOutlineWidth),
          std::min(kCanvasWidth, framed.right + kOutlineWidth), std::min(kCanvasHeight, framed.bottom + kOutlineWidth)};
}

void DrawSelectionOutline(QPainter& painter, const Rect& framed) {
  const Rect o = OutlineRect(framed);
  const QColor blue(kSelectionBlue);
  const int w = o.width(), h = o.height();
  // Top and bottom strips span the full width, and the side strips the full height. They overlap
  // only at the corners, which the solid fill does not mind.
  painter.fillRect(o.left, o.top, w, kOutlineWidth, blue);
  painter.fillRect(o.left, o.bottom - kOutlineWidth, w, kOutlineWidth, blue);
  painter.fillRect(o.left, o.top, kOutlineWidth, h, blue);
  painter.fillRect(o.right - kOutlineWidth, o.top, kOutlineWidth, h, blue);
}

void DrawHandles(QPainter& painter, const Rect& framed) {
  const Rect o = OutlineRect(framed);
  // The corner squares of the ring are (left, top) and (right - width,
  // bottom - width); a handle is centred on each.
  const int reach = (kHandleSide - kOutlineWidth) / 2;
  for (const int cornerX : {o.left, o.right - kOutlineWidth}) {
    for (const int cornerY : {o.top, o.bottom - kOutlineWidth}) {
      // The clamp keeps the whole handle on the canvas, shifting it off-centre at the edges rather
      // than cutting it.
      const int x = std::clamp(cornerX - reach, 0, kCanvasWidth - kHandleSide);
      const int y = std::clamp(cornerY - reach, 0, kCanvasHeight - kHandleSide);
      painter.fillRect(x, y, kHandleSide, kHandleSide, QColor(kSelectionBlue));
      painter.fillRect(x + kHandleSide / 2 - 1, y + kHandleSide / 2 - 1, 2, 2, QColor(kCanvasLit));
    }
  }
}

void EraseFrame(QPainter& painter, int left, int top, int right, int bottom) {
  // An empty or reversed rectangle draws nothing. Otherwise the edge rows and columns are right -
  // 1 and bottom - 1.
  if (right <= left || bottom <= top) return;
  const QColor dark(kCanvasDark);
  const int w = right - left, h = bottom - top;
  painter.fillRect(left, top, w, 1, dark);
  painter.fillRect(left, bottom - 1, w, 1, dark);
  painter.fillRect(left, top, 1, h, dark);
  painter.fillRect(right - 1, top, 1, h, dark);
}

}  // namespace pv570
