// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen list beside the canvas: a row per screen of the document, the
// current screen's row selected. Choosing a row makes its screen the one
// edited; the row follows the document whatever else changes the screen.

#include <QTableView>

namespace pv570 {

class EditorDocument;
class ScreenListModel;

class ScreenListView final : public QTableView {
  Q_OBJECT

 public:
  explicit ScreenListView(EditorDocument& document, QWidget* parent = nullptr);

  int rowCount() const;
  int currentRow() const { return currentIndex().row(); }
  // The text of a cell, as the list shows it.
  QString text(int row, int column) const;

 signals:
  // The context menu was asked for at a point of the screen.
  void menuRequested(const QPoint& globalPos);

 private:
  void Choose(int row);
  void ShowCurrent();

  EditorDocument& document_;
  ScreenListModel* model_;
  bool following_ = false;
};

}  // namespace pv570
