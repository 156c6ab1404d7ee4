// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of the editor canvas: the dark panel, its lit dots and the
// blue of the selection.

#include <QColor>
#include <QRect>

#include "core/components/Geometry.h"

namespace pv570 {

inline constexpr QRgb kCanvasDark = 0xFF404040;   // RGB(64,64,64): the panel and unlit dots
inline constexpr QRgb kCanvasLit = 0xFFFFFFFF;    // white: lit dots
// RGB(30,144,255): selection frames, handles, the rubber band and the insert
// frame. The panel has only the two greys above, so a saturated colour is
// told apart from any dot; its lightness lies midway between them (a
// contrast of about 3.2 : 1 against each), so it shows as well on a lit
// inverse text as on the dark panel.
inline constexpr QRgb kSelectionBlue = 0xFF1E90FF;

// A component rectangle (right and bottom exclusive) as Qt's rectangle.
inline QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

}  // namespace pv570
