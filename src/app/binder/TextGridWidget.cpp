// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/binder/TextGridWidget.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/binder/Bind.h"
#include "app/widgets/NumSpinBox.h"

namespace pv570 {
namespace {

// The table's measures in twips (1/1440 inch).
constexpr int kValueWidthTwips = 550;
constexpr int kTextWidthTwips = 2350;
constexpr int kRowHeightTwips = 250;

}  // namespace

TextGridWidget::TextGridWidget(QWidget* parent) : QTableWidget(kRows, 2, parent) {
  setAccessibleName(tr("显示文本"));
  setHorizontalHeaderLabels({tr("数值"), tr("内容")});
  verticalHeader()->hide();
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  // Twips become pixels through the screen's logical DPI, with integer division: at 96 DPI the
  // value column is 550 × 96 / 1440 = 36 pixels wide and the text column is 156 pixels wide.
  const auto pixels = [this](int twips) { return twips * logicalDpiX() / 1440; };
  // The minimum section sizes are lowered so that small computed sizes, such as 16-pixel rows at
  // 96 DPI, are not held up by a larger minimum.
  horizontalHeader()->setMinimumSectionSize(8);
  verticalHeader()->setMinimumSectionSize(8);
  setColumnWidth(0, pixels(kValueWidthTwips));
  setColumnWidth(1, pixels(kTextWidthTwips));
  horizontalHeader()->setStretchLastSection(true);
  // At 96 DPI this gives rows 250 × 96 / 1440 = 16 pixels high.
  verticalHeader()->setDefaultSectionSize(kRowHeightTwips * logicalDpiY() / 1440);
  for (int row = 0; row < kRows; ++row) {
    // Every cell gets an item up front, so item() is non-null for all 64 × 2 cells and SetCellText
    // and CellText reach any of them.
    for (int column = 0; column < 2; ++column) setItem(row, column, new QTableWidgetItem);
  }

  // Both edits are children of the viewport, so a cell's rectangle from visualRect, which is in
  // viewport coordinates, can be used directly as an edit's geometry.
  valueEdit_ = new NumSpinBox(viewport());
  valueEdit_->setAccessibleName(tr("数值"));
  valueEdit_->setButtonSymbols(QAbstractSpinBox::NoButtons);
  valueEdit_->setFrame(false);
  textEdit_ = new QLineEdit(viewport());
  textEdit_->setAccessibleName(tr("内容"));
  textEdit_->setFrame(false);
  for (QWidget* edit : {static_cast<QWidget*>(valueEdit_), static_cast<QWidget*>(textEdit_)}) {
    edit->hide();
    edit->installEventFilter(this);
  }
  // Keys typed into the spin box arrive at its inner line edit, which holds the focus, so the
  // filter is installed there as well as on the spin box itself.
  valueEdit_->lineEdit()->installEventFilter(this);
  // This forwards one signal to another: every click becomes cellChosen, and the page decides
  // which edit, if any, to open.
  connect(this, &QTableWidget::cellClicked, this, &TextGridWidget::cellChosen);
}

void TextGridWidget::SetCellText(int row, int column, const QString& text) {
  QTableWidgetItem* cell = item(row, column);
  // Writing only a changed text spares the model a change notification each time unchanged cells
  // are refreshed.
  if (cell && cell->text() != text) cell->setText(text);
}

QString TextGridWidget::CellText(int row, int column) const {
  const QTableWidgetItem* cell = item(row, column);
  return cell ? cell->text() : QString();
}

void TextGridWidget::Place(QWidget* edit, int row, int column) {
  // The edit covers the cell's rectangle grown by one pixel to the right and down. It is shown,
  // raised above the viewport's other children and focused, and editRow_ records the row for
  // editRow().
  edit->setGeometry(visualRect(model()->index(row, column)).adjusted(0, 0, 1, 1));
  edit->show();
  edit->raise();
  edit->setFocus();
  editRow_ = row;
}

void TextGridWidget::OpenValueEdit(int row, const NumField& field, uint8_t protocolCode, const QString& text) {
  textEdit_->hide();
  Show(valueEdit_, field, protocolCode);
  // The value is set before the text, so the cell's text written next replaces whatever the spin
  // box formats from the value.
  valueEdit_->setValue(field.value);
  // The edit starts from the cell as shown (empty for a row not in use).
  valueEdit_->lineEdit()->setText(text);
  Place(valueEdit_, row, 0);
  // The text is selected after Place has shown and focused the edit, so the first key typed
  // replaces the whole text.
  valueEdit_->lineEdit()->selectAll();
}

void TextGridWidget::OpenTextEdit(int row, const QString& text) {
  valueEdit_->hide();
  textEdit_->setText(text);
  Place(textEdit_, row, 1);
  textEdit_->selectAll();
}

void TextGridWidget::CloseEdits() {
  valueEdit_->hide();
  textEdit_->hide();
  editRow_ = -1;
}

void TextGridWidget::scrollContentsBy(int dx, int dy) {
  // An edit would stay where it was while its cell moves away.
  CloseEdits();
  QTableWidget::scrollContentsBy(dx, dy);
}

bool TextGridWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
      // Never passed on: the keys end the edit and close nothing else.
      CloseEdits();
      // Focus goes back to the table so the hidden edit does not keep it.
      setFocus();
      return true;
    }
  }
  // Other events, including every other key, go to the base class and reach the edit as usual.
  return QTableWidget::eventFilter(watched, event);
}

}  // namespace pv570
