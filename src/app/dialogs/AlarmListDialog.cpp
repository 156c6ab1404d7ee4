// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/AlarmListDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/binder/PageBinder.h"
#include "core/text/Gbk.h"

namespace pv570 {
namespace {

// Rows the grid shows at once: the edit box follows Enter this far.
constexpr int kShownRows = 15;

// Texts are kept as GBK bytes and are turned into UTF-8 only for display, through the lossy
// converter.
QString FromGbk(const std::string& gbk) { return QString::fromStdString(GbkToUtf8Lossy(gbk)); }

// Items are created on first use and can be neither selected nor edited; text is set only when it
// differs, so refreshing unchanged rows causes no item updates.
void SetCell(QTableWidget* grid, int row, int column, const QString& text) {
  QTableWidgetItem* item = grid->item(row, column);
  if (!item) {
    item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->setItem(row, column, item);
  }
  if (item->text() != text) item->setText(text);
}

}  // namespace

AlarmListDialog::AlarmListDialog(const ProtocolProfile& profile, const CAlarmList& alarms, QWidget* parent)
    : QDialog(parent), protocolCode_(profile.code), form_(profile, alarms) {
  setWindowTitle(tr("报警列表"));

  // The grid is created without a parent; PageBinder places it in the page below the start coil
  // fields.
  grid_ = new QTableWidget(0, 2);
  grid_->setAccessibleName(tr("报警列表"));
  grid_->setHorizontalHeaderLabels({tr("线圈"), tr("报警内容")});
  grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The row height is the font height plus 8 px; it sets both each row's size and the grid's fixed
  // height.
  const int rowHeight = fontMetrics().height() + 8;
  grid_->verticalHeader()->setDefaultSectionSize(rowHeight);
  // The first column is as wide as the sample text plus 16 px, so coil labels fit without
  // resizing.
  grid_->setColumnWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("B13:9999/ff")) + 16);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The scroll bar is always shown, so the text column's width does not change as rows are added.
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The text column takes the width the start coil fields leave; the
  // height shows kShownRows rows.
  grid_->setMinimumWidth(grid_->columnWidth(0) + fontMetrics().horizontalAdvance(QLatin1Char('M')) * 30);
  // The height is the header's height plus 15 rows plus 4 px.
  grid_->setFixedHeight(grid_->horizontalHeader()->sizeHint().height() + kShownRows * rowHeight + 4);

  // The line edit is a child of the viewport, so its geometry uses the same coordinates as
  // visualRect and it floats over the text cell.
  editor_ = new QLineEdit(grid_->viewport());
  editor_->setAccessibleName(tr("报警内容"));
  editor_->hide();
  // The filter sees Enter before the dialog's default button can take it.
  editor_->installEventFilter(this);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
  connect(buttons, &QDialogButtonBox::accepted, this, &AlarmListDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &AlarmListDialog::reject);

  using F = AlarmListForm;
  // Each row pairs a label with one of the form's getters and setters.
  const FormRows<F> r(form_);
  FieldRow subAddress = r.Beside(tr("子地址"), &F::SubAddress, &F::SetSubAddress);
  FieldRow offset = r.Number(tr("偏移:"), &F::Offset, &F::SetOffset);
  // Fields come and go with the area; the row keeps its width.
  subAddress.keepsPlace = true;
  offset.keepsPlace = true;
  auto* fields = new QWidget;
  // The start coil group and an untitled group holding the grid make up the single page inside
  // fields.
  binder_ = new PageBinder(fields, {{
                                       {tr("报警列表起始线圈"),
                                        {{r.Number(tr("局号:"), &F::Station, &F::SetStation),
                                          r.Choice(tr("类型:"), &F::Area, &F::ChooseArea),
                                          r.Number(tr("地址:"), &F::Address, &F::SetAddress), std::move(subAddress),
                                          std::move(offset)}}},
                                       {QString(), {}, grid_},
                                   }});
  // A field edit can change the area and the rows, so fields and grid are both refreshed.
  connect(binder_, &PageBinder::edited, this, &AlarmListDialog::Refresh);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fields);
  layout->addWidget(buttons);
  // SetFixedSize fixes the dialog at its layout's size, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(grid_, &QTableWidget::cellPressed, this, [this](int row, int) {
    // The form decides from the pressed row which row, if any, is edited; the box then gets focus
    // with the cursor at the end and nothing selected.
    form_.ClickRow(row);
    Refresh();
    if (form_.editRow()) {
      editor_->setFocus(Qt::MouseFocusReason);
      editor_->end(false);
    }
  });
  connect(editor_, &QLineEdit::textEdited, this, &AlarmListDialog::OnTyped);
  // While scrolling, the box moves with its cell, or hides once the cell leaves the view.
  connect(grid_->verticalScrollBar(), &QScrollBar::valueChanged, this, &AlarmListDialog::PlaceEditor);
  // The grid and fields are filled before the dialog is shown.
  Refresh();
}

void AlarmListDialog::Refresh() {
  // Fields are shown or hidden for the protocol code taken at construction.
  binder_->Show(protocolCode_);
  RefreshGrid();
}

void AlarmListDialog::RefreshGrid() {
  const int rows = form_.RowCount();
  // The row count is reset only when it differs, so the existing items are kept.
  if (grid_->rowCount() != rows) grid_->setRowCount(rows);
  for (int row = 0; row < rows; ++row) {
    SetCell(grid_, row, 0, QString::fromStdString(form_.RowLabel(row)));
    SetCell(grid_, row, 1, FromGbk(form_.RowText(row)));
  }
  const TextField editor = form_.Editor();
  // The box takes its length cap from the form's byte limit for the edited row.
  editor_->setMaxLength(int(editor.byteLimit));
  const QString text = FromGbk(editor.text);
  // Text is set only when it differs, because setText would move the cursor while the user is
  // typing.
  if (editor_->text() != text) editor_->setText(text);
  PlaceEditor();
}

void AlarmListDialog::PlaceEditor() {
  const auto row = form_.editRow();
  if (!row) {
    editor_->hide();
    return;
  }
  // visualRect is in viewport coordinates; an invalid cell or one outside the view hides the box.
  const QRect cell = grid_->visualRect(grid_->model()->index(*row, 1));
  editor_->setGeometry(cell);
  editor_->setVisible(cell.isValid() && grid_->viewport()->rect().intersects(cell));
}

void AlarmListDialog::OnTyped(const QString& text) {
  const std::string kept = AlarmListForm::KeepTyped(text.toStdString());
  const QString shown = FromGbk(kept);
  if (shown != text) {
    // The refused characters (or those past the limit) are not taken.
    const int cursor = editor_->cursorPosition() - int(text.size() - shown.size());
    editor_->setText(shown);
    editor_->setCursorPosition(std::clamp(cursor, 0, int(shown.size())));
  }
  // The form receives the kept bytes, not the raw typed text.
  form_.SetEditText(kept);
  RefreshGrid();
}

bool AlarmListDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter moves the box on; it never closes the dialog from here.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // The form picks the next row; if there is one, the grid scrolls to it and the box follows
      // with the cursor at the end.
      form_.PressEnter();
      RefreshGrid();
      if (const auto row = form_.editRow()) {
        grid_->scrollTo(grid_->model()->index(*row, 1));
        PlaceEditor();
        editor_->end(false);
      }
      // Returning true consumes the key, so the dialog's default button is never triggered.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void AlarmListDialog::accept() {
  // The form fixes the outcome before the dialog closes.
  outcome_ = form_.Confirmed();
  QDialog::accept();
}

void AlarmListDialog::reject() {
  // The Cancel button and Escape both arrive here, since QDialog routes Escape to reject.
  outcome_ = form_.Cancelled();
  QDialog::reject();
}

CAlarmList RunAlarmListDialog(QWidget* parent, const ProtocolProfile& profile, const CAlarmList& alarms) {
  AlarmListDialog dialog(profile, alarms, parent);
  dialog.exec();
  // If no outcome was set, the list passed in is returned unchanged.
  return dialog.outcome().value_or(alarms);
}

}  // namespace pv570
