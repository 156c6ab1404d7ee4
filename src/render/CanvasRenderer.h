// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor canvas: one screen drawn on 432 x 144 pixels, 2.25 pixels per
// LCD dot, as the editor shows it. First the empty panel, then the
// components from the tail of the list to its head (the head, the selected
// component, ends on top), then the selection or insert frame (CanvasFrames.h:
// a selected component is outlined just outside its pixels).
//
// How each kind draws itself in its rectangle `rect`:
//  - text, register (its sample number), dynamic text (its first non-empty
//    row, padded with spaces to its width): the panel's glyphs, every dot a
//    2.25-pixel square (see Stretch.h), 18 x 36 pixels per byte, twice that
//    with double size; every cell is filled with the background: white dots
//    on the dark panel, or dark dots on white for inverse. Clipped to `rect`.
//  - light: image face x 2 + inverse of the light and key image set.
//  - function key: image 3 x face + 4 + inverse, or 3 x face + 6 (the dotted
//    outline) when hidden; with the hand, `rect` is split at its middle,
//    the hand (image 64 + inverse) left, the key right.
//  - picture: its dots stretched into `rect`, in the two colours of its
//    colour table (black and white for every picture this program makes).
//  - bar and trend: GraphImages.h.
// Images are stretched into their rectangles, so double size doubles every
// pixel. A component whose fields name no image (a damaged file) draws
// nothing.
//
// The pixels are exact on a painter without a transform; a window with a
// device pixel ratio should draw the image Render() gives.

#include <QImage>
#include <QPainter>
#include <optional>

#include <vector>

#include "core/components/CBase.h"
#include "core/project/CMainView.h"
#include "render/GlyphSource.h"
#include "render/LightKeyImages.h"

namespace pv570 {

// The frame drawn over the components, as the editor's state asks.
struct CanvasFrame {
  // The selected components of the screen: each one's rectangle is
  // outlined. With more than one, the head (the first) has a handle at
  // each corner of its outline.
  std::vector<const CBase*> selected;
  // A rubber band being drawn (canvas pixels, corners included).
  std::optional<Rect> band;
  // An insertion is running: its frame (canvas pixels) follows the mouse.
  // Used when no component is selected.
  std::optional<Rect> insertFrame;
};

class CanvasRenderer {
 public:
  // Keeps a reference to the glyphs, which must outlive the renderer.
  explicit CanvasRenderer(const GlyphSource& glyphs);

  // The screen on a new 432 x 144 image.
  QImage Render(const CMainView& screen, const CanvasFrame& frame = {}) const;
  // The screen on a painter whose origin is the canvas's top-left corner.
  void Paint(QPainter& painter, const CMainView& screen, const CanvasFrame& frame = {}) const;
  // One component, as the screen draws it.
  void PaintComponent(QPainter& painter, const CBase& component) const;

  const LightKeyImages& Images() const { return images_; }

 private:
  void PaintText(QPainter& painter, const CBase& component) const;

  const GlyphSource& glyphs_;
  LightKeyImages images_;
};

// The rectangle a component is drawn and framed in: its canvas rectangle,
// except that a graph ending on the panel's last row (column) ends on the
// canvas's last pixel. Its corner and its size are rounded to pixels
// separately, which could otherwise put that edge, and the frame drawn on
// it, one pixel past the canvas.
Rect DrawnRect(const CBase& component);

// The image numbers the canvas draws a light and a key with.
int LightImageNumber(uint8_t face, uint8_t inverse);
int KeyImageNumber(uint8_t face, uint8_t inverse, uint8_t hidden);
int HandImageNumber(uint8_t inverse);

}  // namespace pv570
