// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status bar pane of the canvas's coordinates: the LCD dot under the
// mouse, and, once a drag or a key moves the selection, the box around it
// (its corner and its size in dots) until the mouse moves on.

#include <QObject>

class QLabel;
class QStatusBar;

namespace pv570 {

class CanvasWidget;
class EditorDocument;

class PositionPane final : public QObject {
  Q_OBJECT

 public:
  // Puts the pane first among the bar's permanent panes.
  PositionPane(CanvasWidget& canvas, const EditorDocument& document, QStatusBar& bar);

  QLabel* label() const { return label_; }

 private:
  void ShowDot(int x, int y);
  void ShowSelection();

  const EditorDocument& document_;
  QLabel* label_;
};

}  // namespace pv570
