// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/CanvasFrames.h"

#include "core/components/Geometry.h"
#include "render/CanvasColours.h"

namespace pv570 {

void DrawEmptyLcd(QPainter& painter) { painter.fillRect(0, 0, kCanvasWidth, kCanvasHeight, QColor(kCanvasDark)); }

void DrawSelectionFrame(QPainter& painter, int left, int top, int right, int bottom) {
  const QColor grey(kFrameGrey);
  int step = 0;
  auto plot = [&](int x, int y) {
    if (step++ % 2 == 0) painter.fillRect(x, y, 1, 1, grey);
  };
  if (right <= left || bottom <= top) {  // a line or a point: the pixels once each
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) plot(x, y);
    }
    return;
  }
  for (int x = left; x < right; ++x) plot(x, top);
  for (int y = top; y < bottom; ++y) plot(right, y);
  for (int x = right; x > left; --x) plot(x, bottom);
  for (int y = bottom; y > top; --y) plot(left, y);
}

void DrawHandle(QPainter& painter, int left, int top) { painter.fillRect(left, top, 4, 4, QColor(kFrameGrey)); }

void EraseFrame(QPainter& painter, int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  const QColor dark(kCanvasDark);
  const int w = right - left, h = bottom - top;
  painter.fillRect(left, top, w, 1, dark);
  painter.fillRect(left, bottom - 1, w, 1, dark);
  painter.fillRect(left, top, 1, h, dark);
  painter.fillRect(right - 1, top, 1, h, dark);
}

}  // namespace pv570
