// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/GraphImages.h"

#include "render/CanvasColours.h"
#include "render/CanvasFrames.h"

namespace pv570 {
namespace {

// half-up(v): the integer part of v + 0.5.
int HalfUp(double v) { return static_cast<int>(v + 0.5); }

// The pen is 2 pixels wide with round caps and joins, in the lit colour. Bars and trends draw
// their outlines and ticks with it.
QPen WidePen() {
  QPen pen{QColor(kCanvasLit)};
  pen.setWidth(2);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// Fills with `colour` and draws the outline of `outline` over it in the panel
// colour.
void FillAndErase(QPainter& painter, const QRect& fill, QRgb colour, const QRect& outline) {
  // The outline's right and bottom edges are passed as left + width and top + height, so they sit
  // one past the last pixel of the QRect.
  painter.fillRect(fill, QColor(colour));
  EraseFrame(painter, outline.left(), outline.top(), outline.left() + outline.width(),
             outline.top() + outline.height());
}

// Right and bottom are exclusive: Span(0, 0, 10, 4) is 10 x 4.
QRect Span(int left, int top, int right, int bottom) { return QRect(left, top, right - left, bottom - top); }

}  // namespace

// The split leaves the third of the bar where it starts growing. With Up, top 0 and height 30, the
// split is row 20, and rows 20 onwards are filled lit.
int BarSplit(const Rect& r, BarDirection direction) {
  const int w = r.width(), h = r.height();
  switch (direction) {
    case BarDirection::Up:
      return r.top + h * 2 / 3;
    case BarDirection::Down:
      return r.top + h / 3;
    case BarDirection::Left:
      return r.left + w * 2 / 3;
    case BarDirection::Right:
      break;
  }
  return r.left + w / 3;
}

void DrawBarImage(QPainter& painter, const Rect& r, BarDirection direction) {
  const int L = r.left, T = r.top, R = r.right, B = r.bottom;
  const int w = r.width(), h = r.height();
  const bool vertical = direction == BarDirection::Up || direction == BarDirection::Down;
  const int split = BarSplit(r, direction);

  QRect strip, body, lit, dark;
  // A vertical bar keeps a 3-pixel scale strip at its left edge; a horizontal bar keeps it along
  // its bottom.
  if (vertical) {
    strip = Span(L, T, L + 3, B);
    body = Span(L + 3, T + 1, R - 1, B - 1);
    const QRect above = Span(L + 3, T + 1, R - 1, split), below = Span(L + 3, split, R - 1, B - 1);
    lit = direction == BarDirection::Up ? below : above;
    dark = direction == BarDirection::Up ? above : below;
  } else {
    strip = Span(L, B - 3, R, B);
    body = Span(L + 1, T + 1, R - 1, B - 3);
    const QRect leftPart = Span(L + 1, T + 1, split, B - 3), rightPart = Span(split, T + 1, R - 1, B - 3);
    lit = direction == BarDirection::Left ? rightPart : leftPart;
    dark = direction == BarDirection::Left ? leftPart : rightPart;
  }
  // The lit part is filled first and the outline of the whole body is erased over it. The dark
  // part and the strip then overwrite their own areas.
  FillAndErase(painter, lit, kCanvasLit, body);
  FillAndErase(painter, dark, kCanvasDark, dark);
  FillAndErase(painter, strip, kCanvasDark, strip);

  painter.setPen(WidePen());
  const int c = vertical ? L + 5 : L + 1;
  const int e = vertical ? B - 1 : B - 5;
  painter.drawPolyline(QPolygon({QPoint(c, T + 1), QPoint(R - 1, T + 1), QPoint(R - 1, e), QPoint(c, e),
                                 QPoint(c, T + 1)}));

  // A bar narrower than tall gets ticks along the left strip. Otherwise the ticks stand on the
  // bottom strip at both ends, the quarters and the middle.
  if (w < h) {
    painter.drawLine(L + 1, T + 1, L + 5, T + 1);
    painter.drawLine(L + 1, T + h / 4, L + 3, T + h / 4);
    painter.drawLine(L + 1, B - h / 4, L + 3, B - h / 4);
    painter.drawLine(L, T + h / 2, L + 3, T + h / 2);
    painter.drawLine(L + 1, B - 1, L + 3, B - 1);
  } else {
    painter.drawLine(L + 1, B - 1, L + 1, B - 4);
    painter.drawLine(R - 1, B - 1, R - 1, B - 4);
    painter.drawLine(L + w / 4, B - 4, L + w / 4, B - 2);
    painter.drawLine(L + w / 2, B - 1, L + w / 2, B - 4);
    painter.drawLine(R - w / 4, B - 2, R - w / 4, B - 4);
  }
}

// Five points: the x and y positions mostly round half-up, while the third x and the fourth y
// truncate (w + 1) / 2 and (h + 1) / 2.
TrendCurve TrendCurvePoints(const Rect& r) {
  const int L = r.left, T = r.top, R = r.right;
  const double w = r.width(), h = r.height();
  return {{QPoint(L + 5, HalfUp(T + 0.667 * h)), QPoint(HalfUp(L + w / 4), HalfUp(T + h / 4)),
           QPoint(static_cast<int>(L + (w + 1) / 2), HalfUp(T + 3 * h / 4)),
           QPoint(HalfUp(L + 3 * w / 4), static_cast<int>(T + (h + 1) / 2)), QPoint(R - 1, HalfUp(T + 3 * h / 4))}};
}

void DrawTrendImage(QPainter& painter, const Rect& r) {
  const int L = r.left, T = r.top, R = r.right, B = r.bottom;
  const double h = r.height();
  // The whole rectangle is filled dark and its outline erased before the axes and curve are drawn.
  FillAndErase(painter, ToQRect(r), kCanvasDark, ToQRect(r));

  painter.setPen(WidePen());
  // Draws both axes as one line: the y axis from an arrowhead at the top, then the x axis along B
  // - 5 to an arrowhead at the right.
  painter.drawPolyline(QPolygon({QPoint(L, T + 4), QPoint(L + 5, T + 1), QPoint(L + 5, B - 5), QPoint(R - 1, B - 5),
                                 QPoint(R - 4, B - 1)}));
  const int quarter = HalfUp(T + h / 4), threeQuarters = HalfUp(T + 3 * h / 4);
  const int middle = static_cast<int>(T + (h + 1) / 2);
  painter.drawLine(L + 2, quarter, L + 4, quarter);
  painter.drawLine(L + 2, threeQuarters, L + 4, threeQuarters);
  painter.drawLine(L, middle, L + 4, middle);
  painter.drawLine(L, B - 5, L + 4, B - 5);

  const TrendCurve curve = TrendCurvePoints(r);
  painter.drawPolyline(curve.points, 5);
}

}  // namespace pv570
