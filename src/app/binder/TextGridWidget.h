// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dynamic text's table of 64 rows: "数值" (value) and "内容" (text).
// The cells only show; a click opens an edit over the cell the page chooses
// (the value edit or the text edit), filled with the cell's text, all of it
// selected and focused. Scrolling, Enter and Escape end the edit.

#include <QTableWidget>

#include "core/forms/FieldState.h"

class QLineEdit;

namespace pv570 {

class NumSpinBox;

class TextGridWidget final : public QTableWidget {
  Q_OBJECT

 public:
  static constexpr int kRows = 64;

  explicit TextGridWidget(QWidget* parent = nullptr);

  // Writes a cell's text where it differs.
  void SetCellText(int row, int column, const QString& text);
  QString CellText(int row, int column) const;

  // Opens the value edit over a row's value cell, in the field's range and
  // base, showing `text` (the cell's text: empty for a row not in use).
  void OpenValueEdit(int row, const NumField& field, uint8_t protocolCode, const QString& text);
  // Opens the text edit over a row's text cell.
  void OpenTextEdit(int row, const QString& text);
  void CloseEdits();
  // The row whose cell is being edited, or -1.
  int editRow() const { return editRow_; }

  NumSpinBox* valueEdit() const { return valueEdit_; }
  QLineEdit* textEdit() const { return textEdit_; }

 signals:
  // A cell was clicked (rows 0 .. 63, column 0 value, 1 text).
  void cellChosen(int row, int column);

 protected:
  void scrollContentsBy(int dx, int dy) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place(QWidget* edit, int row, int column);

  NumSpinBox* valueEdit_;
  QLineEdit* textEdit_;
  int editRow_ = -1;
};

}  // namespace pv570
