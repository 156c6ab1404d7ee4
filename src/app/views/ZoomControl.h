// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The canvas's zoom as the user meets it: the zoom box in the status bar,
// the zoom commands and Ctrl+wheel (the canvas's own), all showing one
// value, which is kept in the editor's settings for the next start.

#include <QObject>
#include <QString>

class QComboBox;
class QStatusBar;

namespace pv570 {

class CanvasWidget;

class ZoomControl final : public QObject {
  Q_OBJECT

 public:
  // `settingsFile` empty: the zoom is not remembered.
  ZoomControl(CanvasWidget& canvas, QStatusBar& bar, QString settingsFile);

  QComboBox* box() const { return box_; }
  void ZoomIn();
  void ZoomOut();
  void Reset();

 private:
  void Shown(int zoom);

  CanvasWidget& canvas_;
  QComboBox* box_;
  QString settingsFile_;
};

}  // namespace pv570
