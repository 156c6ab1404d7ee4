// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The virtual panel's LCD, drawn large: every dot a square of whole pixels
// (the largest whole scale that fits, so the dots stay crisp at any window
// size), with a thin gap between the dots and the colours of a lit STN
// glass, so it reads like the panel rather than like a thumbnail.

#include <QWidget>

#include "core/datafiles/DotImage.h"

namespace pv570 {

class LcdView final : public QWidget {
  Q_OBJECT

 public:
  explicit LcdView(QWidget* parent = nullptr);

  void SetDots(const DotImage& dots);
  // Without the backlight the glass is dark and the dots barely show, as
  // on a panel whose saver has switched the light off.
  void SetBacklight(bool on);
  bool backlight() const { return backlight_; }
  const DotImage& dots() const { return dots_; }
  // Pixels per dot at the widget's present size (at least 1).
  int scale() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DotImage dots_;
  bool backlight_ = true;
};

}  // namespace pv570
