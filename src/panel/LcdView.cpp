// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/LcdView.h"

#include <QPainter>
#include <algorithm>

#include "render/LcdRenderer.h"

namespace pv570 {
namespace {

constexpr int kDotsWide = 192;
constexpr int kDotsHigh = 64;
constexpr int kBezel = 10;  // the dark frame around the glass, in pixels
constexpr int kPreferredScale = 4;

// A yellow-green glass with dark dots; unlit dots are a shade darker than
// the glass so the matrix stays visible, as on the real display.
constexpr QRgb kGlass = 0xFFB4C46A;
const LcdColours kColours{0xFF1F2A14, 0xFFA8B960};
// The same glass unlit.
constexpr QRgb kDarkGlass = 0xFF3A3F24;
const LcdColours kDarkColours{0xFF141A0C, 0xFF363B21};

}  // namespace

LcdView::LcdView(QWidget* parent) : QWidget(parent), dots_(kDotsWide, kDotsHigh) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setFocusPolicy(Qt::StrongFocus);
}

void LcdView::SetBacklight(bool on) {
  if (on == backlight_) return;
  backlight_ = on;
  update();
}

void LcdView::SetDots(const DotImage& dots) {
  dots_ = dots.empty() ? DotImage(kDotsWide, kDotsHigh) : dots;
  update();
}

int LcdView::scale() const {
  const int w = std::max(dots_.width(), 1);
  const int h = std::max(dots_.height(), 1);
  return std::max(1, std::min((width() - 2 * kBezel) / w, (height() - 2 * kBezel) / h));
}

QSize LcdView::sizeHint() const {
  return {kDotsWide * kPreferredScale + 2 * kBezel, kDotsHigh * kPreferredScale + 2 * kBezel};
}

QSize LcdView::minimumSizeHint() const { return {kDotsWide * 2 + 2 * kBezel, kDotsHigh * 2 + 2 * kBezel}; }

void LcdView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int k = scale();
  const QSize glass(dots_.width() * k, dots_.height() * k);
  const QRect glassRect(QPoint((width() - glass.width()) / 2, (height() - glass.height()) / 2), glass);

  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1B, 0x1D, 0x20));
  p.drawRoundedRect(glassRect.adjusted(-kBezel, -kBezel, kBezel, kBezel), 6, 6);
  p.setRenderHint(QPainter::Antialiasing, false);

  const QRgb glassColour = backlight_ ? kGlass : kDarkGlass;
  p.fillRect(glassRect, QColor::fromRgb(glassColour));
  p.drawImage(glassRect.topLeft(), LcdImage(dots_, k, backlight_ ? kColours : kDarkColours));
  // From four pixels a dot on, a one-pixel gap of glass between the dots
  // shows the matrix; below that it would only dim the picture.
  if (k >= 4) {
    p.setPen(QColor::fromRgb(glassColour));
    for (int x = 1; x < dots_.width(); ++x) {
      const int px = glassRect.left() + x * k;
      p.drawLine(px, glassRect.top(), px, glassRect.bottom());
    }
    for (int y = 1; y < dots_.height(); ++y) {
      const int py = glassRect.top() + y * k;
      p.drawLine(glassRect.left(), py, glassRect.right(), py);
    }
  }
  if (hasFocus()) {
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(1, 1, -1, -1));
  }
}

}  // namespace pv570
