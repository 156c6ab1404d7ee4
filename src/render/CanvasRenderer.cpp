// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/CanvasRenderer.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/components/CBarTide.h"
#include "core/components/CFunction.h"
#include "core/components/CLight.h"
#include "core/components/CTide.h"
#include "core/components/CUpLoadPic.h"
#include "core/components/TextEncode.h"
#include "render/CanvasColours.h"
#include "render/CanvasFrames.h"
#include "render/GraphImages.h"
#include "render/Stretch.h"
#include "render/TextDots.h"

namespace pv570 {
namespace {

// Colour entry `index` of a picture's colour table (blue, green, red, 0).
QRgb ColourTableEntry(const CUpLoadPic& picture, size_t index) {
  // The colour table follows the BitmapHeader::kSize header bytes in 4-byte entries stored blue,
  // green, red. Entry 1 starts at kSize + 4, and its bytes are read back to front to give red,
  // green, blue.
  const auto& info = picture.BitmapInfo();
  const size_t at = BitmapHeader::kSize + 4 * index;
  return qRgb(info[at + 2], info[at + 1], info[at]);
}

void DrawPicture(QPainter& painter, const CUpLoadPic& picture) {
  // Dot takes (row, column) while Set takes (column, row). Set dots take colour entry 1 and clear
  // dots entry 0. The dot image is then stretched over the picture's canvas rectangle.
  DotImage dots(picture.Width(), picture.Height());
  for (int row = 0; row < picture.Height(); ++row) {
    for (int column = 0; column < picture.Width(); ++column) dots.Set(column, row, picture.Dot(row, column));
  }
  DrawStretched(painter, DotsToImage(dots, ColourTableEntry(picture, 1), ColourTableEntry(picture, 0)),
                ToQRect(picture.CanvasRect()));
}

}  // namespace

Rect DrawnRect(const CBase& component) {
  Rect r = component.CanvasRect();
  // Only a bar graph is changed. When its LCD extent fits in kLcdWidth x kLcdHeight, the drawn
  // rectangle is cut at the canvas edge on that axis. Every other component keeps its canvas
  // rectangle.
  if (const auto* graph = dynamic_cast<const CBarTide*>(&component)) {
    if (graph->x + graph->width <= kLcdWidth) r.right = std::min(r.right, kCanvasWidth);
    if (graph->y + graph->height <= kLcdHeight) r.bottom = std::min(r.bottom, kCanvasHeight);
  }
  return r;
}

// Light images take two numbers per face: face 1 with inverse set is image 3.
int LightImageNumber(uint8_t face, uint8_t inverse) { return face * 2 + inverse; }
int KeyImageNumber(uint8_t face, uint8_t inverse, uint8_t hidden) {
  // Each key face takes three consecutive numbers from 4: face 0 is 4 (plain), 5 (inverse) and 6
  // (hidden). A hidden key ignores inverse.
  return hidden ? 3 * face + 6 : 3 * face + 4 + inverse;
}
int HandImageNumber(uint8_t inverse) { return LightKeyImages::kHandImage + inverse; }

CanvasRenderer::CanvasRenderer(const GlyphSource& glyphs) : glyphs_(glyphs) {}

QImage CanvasRenderer::Render(const CMainView& screen, const CanvasFrame& frame) const {
  // DrawEmptyLcd fills the whole canvas first, so no uninitialised pixel of the new image is left
  // showing.
  QImage image(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  Paint(painter, screen, frame);
  return image;
}

void CanvasRenderer::Paint(QPainter& painter, const CMainView& screen, const CanvasFrame& frame) const {
  // Saved and restored so that the caller's painter keeps its hints and clip. The clip keeps every
  // component and frame inside the canvas.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setClipRect(0, 0, kCanvasWidth, kCanvasHeight);
  DrawEmptyLcd(painter);
  // Painted from the back of the list, so the first component ends up on top of the others.
  for (auto it = screen.components.rbegin(); it != screen.components.rend(); ++it) PaintComponent(painter, **it);

  // Outlines are drawn after all components so none of them covers a selection. The handles go on
  // the first selected component, and only when several are selected.
  for (const CBase* component : frame.selected) DrawSelectionOutline(painter, DrawnRect(*component));
  if (frame.selected.size() > 1) DrawHandles(painter, DrawnRect(*frame.selected.front()));
  if (frame.band) DrawSelectionFrame(painter, frame.band->left, frame.band->top, frame.band->right, frame.band->bottom);
  // The insert frame shows only while nothing is selected.
  if (frame.selected.empty() && frame.insertFrame) {
    const Rect& r = *frame.insertFrame;
    DrawSelectionFrame(painter, r.left, r.top, r.right, r.bottom);
  }
  painter.restore();
}

void CanvasRenderer::PaintComponent(QPainter& painter, const CBase& component) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  const Rect rect = DrawnRect(component);
  const QRect r = ToQRect(rect);
  // A component matching none of these kinds draws nothing.
  if (IsTextComponent(component)) {
    PaintText(painter, component);
  } else if (auto* light = dynamic_cast<const CLight*>(&component)) {
    DrawStretched(painter, images_.Image(LightImageNumber(light->face, light->inverse)), r);
  } else if (auto* key = dynamic_cast<const CFunction*>(&component)) {
    const QImage& keyImage = images_.Image(KeyImageNumber(key->face, key->inverse, key->hidden));
    if (key->hand) {
      // A hand key splits at the integer middle. For left 10 and right 31 the middle is 20, giving
      // a 10-pixel hand image and an 11-pixel key image.
      const int middle = (rect.left + rect.right) / 2;
      DrawStretched(painter, images_.Image(HandImageNumber(key->inverse)),
                    QRect(r.left(), r.top(), middle - r.left(), r.height()));
      DrawStretched(painter, keyImage, QRect(middle, r.top(), rect.right - middle, r.height()));
    } else {
      DrawStretched(painter, keyImage, r);
    }
  } else if (auto* picture = dynamic_cast<const CUpLoadPic*>(&component)) {
    DrawPicture(painter, *picture);
  } else if (auto* bar = dynamic_cast<const CBar*>(&component)) {
    DrawBarImage(painter, rect, bar->Direction());
  } else if (dynamic_cast<const CTide*>(&component)) {
    DrawTrendImage(painter, rect);
  }
  painter.restore();
}

void CanvasRenderer::PaintText(QPainter& painter, const CBase& component) const {
  const std::string text = ShownText(component);
  // Empty text draws nothing, not even its paper colour.
  if (text.empty()) return;
  // No wider than a record's text: the image of a longer one (a damaged
  // file) could not be made.
  const std::string_view shown = std::string_view(text).substr(0, kMaxEncodedTextBytes);
  const int factor = component.doubleSize ? 2 : 1;
  const DotImage dots = TextDots(glyphs_, shown).Scaled(factor);
  // Inverse text swaps ink and paper, giving dark dots on lit paper.
  const QRgb ink = component.inverse ? kCanvasDark : kCanvasLit;
  const QRgb paper = component.inverse ? kCanvasLit : kCanvasDark;
  const Rect r = component.CanvasRect();
  // 8 dots are exactly 18 pixels, so every cell is 18 (36) pixels wide.
  const QRect target(r.left, r.top, static_cast<int>(shown.size()) * factor * kCellPixelsX, factor * kCellPixelsY);
  // The clip is intersected with the component's rectangle, so text wider than that rectangle is
  // cut at its edge. PaintComponent's restore undoes this clip.
  painter.setClipRect(ToQRect(r), Qt::IntersectClip);
  DrawStretched(painter, DotsToImage(dots, ink, paper), target);
}

}  // namespace pv570
