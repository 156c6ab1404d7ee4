// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of the editor canvas: the dark panel, its lit dots and the
// light grey of the selection frame.

#include <QColor>
#include <QRect>

#include "core/components/Geometry.h"

namespace pv570 {

inline constexpr QRgb kCanvasDark = 0xFF404040;   // RGB(64,64,64): the panel and unlit dots
inline constexpr QRgb kCanvasLit = 0xFFFFFFFF;    // white: lit dots
inline constexpr QRgb kFrameGrey = 0xFFC0C0C0;    // RGB(192,192,192): selection and insert frames

// A component rectangle (right and bottom exclusive) as Qt's rectangle.
inline QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

}  // namespace pv570
