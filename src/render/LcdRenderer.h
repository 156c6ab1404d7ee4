// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the panel would show for a screen: 192 x 64 dots. The editor uses it
// for a preview, the command line for `pv570 render --lcd`.
//
// Each component paints its whole rectangle at (x, y) dots:
//  - text, register (sample number), dynamic text (first non-empty row):
//    the glyphs, 8 x 16 dots per byte, doubled with double size, inverted
//    (lit cells, unlit glyph dots) with inverse;
//  - light: the lamp glyph it shows while its bit is 0 (face x 2 + inverse),
//    doubled with double size;
//  - function key: its key-symbol glyph, inverted with inverse, with the hand
//    glyph to its left when it has the hand, doubled with double size; a
//    hidden key shows nothing;
//  - picture: its dots;
//  - bar and trend: the outline of their width x height dots (a graph shows
//    no value before the panel reads one).
// Components are drawn in the order the panel receives them (the download's
// directory order): every component but the registers in list order, then
// the registers by row and column; a later one covers an earlier one.

#include <QImage>

#include "core/components/CBase.h"
#include "core/project/CMainView.h"
#include "core/datafiles/DotImage.h"
#include "render/GlyphSource.h"

namespace pv570 {

// The colours of a dot image turned into pixels.
struct LcdColours {
  QRgb lit = 0xFFFFFFFF;
  QRgb unlit = 0xFF404040;
};

class LcdRenderer {
 public:
  // Keeps a reference to the glyphs, which must outlive the renderer.
  explicit LcdRenderer(const GlyphSource& glyphs) : glyphs_(glyphs) {}

  // The screen's 192 x 64 dots.
  DotImage Render(const CMainView& screen) const;
  // Paints one component into `lcd`.
  void DrawComponent(DotImage& lcd, const CBase& component) const;

 private:
  const GlyphSource& glyphs_;
};

// Every dot as a scale x scale square of pixels (scale at least 1).
QImage LcdImage(const DotImage& dots, int scale, const LcdColours& colours = {});

}  // namespace pv570
