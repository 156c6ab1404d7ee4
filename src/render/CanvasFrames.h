// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frames and the background of the editor canvas.

#include <QPainter>

#include "core/components/Geometry.h"

namespace pv570 {

// How many pixels wide a selected component's outline is.
inline constexpr int kOutlineWidth = 2;
// The side of a handle on the head's outline.
inline constexpr int kHandleSide = 6;

// The empty panel the components are drawn on: 432 x 144 pixels of the dark
// panel colour.
void DrawEmptyLcd(QPainter& painter);

// A dotted frame (the rubber band, the insert frame): a closed one-pixel
// line in the selection blue through the four corners (left, top),
// (right, top), (right, bottom) and (left, bottom), all of them drawn.
// Going round from the top-left corner, every other pixel is drawn,
// starting with the corner.
void DrawSelectionFrame(QPainter& painter, int left, int top, int right, int bottom);

// The outer edge of a selected component's outline: `framed` (right and
// bottom exclusive) grown by kOutlineWidth on every side, each side kept on
// the canvas. The outline is the kOutlineWidth-pixel ring along its inside,
// so it covers none of the framed pixels except along the canvas's own edge,
// where there is no room beyond them.
Rect OutlineRect(const Rect& framed);

// A selected component's outline: the solid ring of OutlineRect(framed) in
// the selection blue.
void DrawSelectionOutline(QPainter& painter, const Rect& framed);

// The head of a selection of several: a kHandleSide square handle centred
// on each corner of its outline (kept on the canvas), blue with a white
// centre of 2 x 2 pixels.
void DrawHandles(QPainter& painter, const Rect& framed);

// A solid one-pixel outline in the panel colour along the edge pixels of the
// rectangle: through (left, top), (right - 1, top), (right - 1, bottom - 1)
// and (left, bottom - 1).
void EraseFrame(QPainter& painter, int left, int top, int right, int bottom);

}  // namespace pv570
