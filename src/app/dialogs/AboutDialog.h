// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box and the splash window shown while the editor starts.

#include <QDialog>
#include <QWidget>

namespace pv570 {

class AboutDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent = nullptr);
};

// A borderless picture of the program that closes itself after 1.5 s, or at
// once on a key or mouse press.
class SplashWindow final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kShowMilliseconds = 1500;
  explicit SplashWindow(QWidget* owner = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace pv570
