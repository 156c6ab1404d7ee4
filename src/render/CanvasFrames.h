// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frames and the background of the editor canvas.

#include <QPainter>

namespace pv570 {

// The empty panel the components are drawn on: 432 x 144 pixels of the dark
// panel colour.
void DrawEmptyLcd(QPainter& painter);

// The selection (or insert) frame: a closed one-pixel dotted line in light
// grey through the four corners (left, top), (right, top), (right, bottom)
// and (left, bottom), all of them drawn. Going round from the top-left corner,
// every other pixel is drawn, starting with the corner.
void DrawSelectionFrame(QPainter& painter, int left, int top, int right, int bottom);

// A 4 x 4 pixel handle with its top-left corner at (left, top), in the
// selection frame's grey: marks the head of a selection of several.
void DrawHandle(QPainter& painter, int left, int top);

// A solid one-pixel outline in the panel colour along the edge pixels of the
// rectangle: through (left, top), (right - 1, top), (right - 1, bottom - 1)
// and (left, bottom - 1).
void EraseFrame(QPainter& painter, int left, int top, int right, int bottom);

}  // namespace pv570
