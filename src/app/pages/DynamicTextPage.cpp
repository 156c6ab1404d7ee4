// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pages/DynamicTextPage.h"

#include <QLineEdit>

#include "app/binder/TextGridWidget.h"
#include "app/widgets/NumSpinBox.h"

namespace pv570 {

DynamicTextPage::DynamicTextPage(EditorDocument& document, QWidget* parent) : FormPage(document, parent) {
  setTitle(tr("动态文本属性"));
  setAccessibleName(tr("动态文本属性"));
  // Made before Build because the "显示文本" section takes the grid as its widget instead of rows.
  grid_ = new TextGridWidget(this);
  using F = DynamicTextForm;
  const FormRows<F> r = rows();
  // X and Y lead the table: ShowPosition writes a drag's position into table fields 0 and 1.
  Build({
      {{QString(),
        {
            {r.Number(QStringLiteral("X:"), &F::x, &F::SetX), r.Number(QStringLiteral("Y:"), &F::y, &F::SetY)},
            {r.Check(tr("倍角"), &F::doubleSize, &F::SetDoubleSize), r.Check(tr("反相"), &F::inverse, &F::SetInverse),
             r.Check(tr("设定"), &F::settable, &F::SetSettable)},
            {r.Number(tr("局号:"), &F::station, &F::SetStation), r.Check(tr("有符号数"), &F::signedNumber, &F::SetSigned)},
            {r.Choice(tr("类型:"), &F::area, &F::SetArea)},
            // The sub-address (a bit or element within the word) sits beside it.
            {r.Number(tr("地址:"), &F::address, &F::SetAddress), r.Beside(tr("子地址"), &F::subAddress, &F::SetSubAddress)},
            {r.Choice(tr("子类型:"), &F::subType, &F::SetSubType)},
            // HEX/BCD first, as on every page with the two modes.
            {r.Radios(tr("模式:"), {QStringLiteral("HEX/BCD"), tr("十进制")}, &F::mode, &F::SetMode)},
        }}},
      {{tr("显示文本"), {}, grid_}},
  });
  // Typing reaches OnValueTyped both through the spin box's valueChanged and through its line
  // edit's textEdited, so text that is no number yet, or is emptied, is seen too.
  connect(grid_, &TextGridWidget::cellChosen, this, &DynamicTextPage::OnCellChosen);
  connect(grid_->valueEdit(), &NumSpinBox::valueChanged, this, &DynamicTextPage::OnValueTyped);
  connect(grid_->valueEdit()->lineEdit(), &QLineEdit::textEdited, this, &DynamicTextPage::OnValueTyped);
  connect(grid_->textEdit(), &QLineEdit::textEdited, this, &DynamicTextPage::OnTextTyped);
}

// Runs after the binder has shown the table rows. It rewrites both columns of every row the form
// holds, and closes the grid's edits when the form has no cell open, for example after another
// component was loaded.
void DynamicTextPage::Shown() {
  const DynamicTextForm& f = *form_;
  for (int row = 0; row < f.rowCount(); ++row) {
    for (int column = 0; column < 2; ++column) {
      grid_->SetCellText(row, column, QString::fromStdString(f.CellText(row, column)));
    }
  }
  if (!f.editing()) grid_->CloseEdits();
}

void DynamicTextPage::OnCellChosen(int row, int column) {
  if (!form_) return;
  // BeginEdit answers the cell actually opened, and the code goes by that cell rather than by the
  // clicked row and column.
  const DynamicTextForm::Cell cell = form_->BeginEdit(row, column);
  const QString text = QString::fromStdString(form_->CellText(cell.row, cell.column));
  if (cell.column == DynamicTextForm::kValueColumn) {
    // The value edit takes the form's field for the row and the profile code, which the binder
    // also uses to show numbers.
    grid_->OpenValueEdit(cell.row, form_->ValueEdit(cell.row), project().profile().code, text);
  } else {
    grid_->OpenTextEdit(cell.row, text);
  }
}

void DynamicTextPage::OnValueTyped() {
  if (!form_ || !form_->editing()) return;
  const int row = form_->editing()->row;
  NumSpinBox* edit = grid_->valueEdit();
  // An emptied value takes the row out of use; a text that is no number in
  // range leaves the row as it was until it is one.
  std::optional<int64_t> value;
  if (!edit->lineEdit()->text().isEmpty()) {
    if (edit->validity() != kNumValid) return;
    value = edit->value();
  }
  form_->StoreValue(row, value);
  // The value cell of row 3 is field 1000 + 6 = 1006 and its text cell is 1007, so each cell's
  // typing merges into its own step.
  Edited(kCells + 2 * row);
}

void DynamicTextPage::OnTextTyped(const QString& typed) {
  if (!form_ || !form_->editing()) return;
  const int row = form_->editing()->row;
  QLineEdit* edit = grid_->textEdit();
  const Status status = form_->StoreText(row, typed.toStdString());
  if (!status) {
    // The keystroke is refused: the edit goes back to the row's text.
    const QString before = QString::fromStdString(form_->CellText(row, DynamicTextForm::kTextColumn));
    // The cursor moves back by the number of characters the refused text added: with "AB" before
    // and "ABCD" typed, a cursor at 4 ends at 2. A shorter typed text moves it by nothing.
    const int cursor = edit->cursorPosition() - std::max(0, int(typed.size() - before.size()));
    edit->setText(before);
    edit->setCursorPosition(std::max(0, cursor));
    // A refusal with an empty message only restores the text and leaves the status bar alone.
    if (!status.error().empty()) Refuse(status.error());
    return;
  }
  Edited(kCells + 2 * row + 1);
}

}  // namespace pv570
