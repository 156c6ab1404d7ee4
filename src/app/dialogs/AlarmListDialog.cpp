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

#include "app/pages/Bind.h"
#include "app/widgets/NumSpinBox.h"
#include "core/text/Gbk.h"

namespace pv570 {
namespace {

// Rows the grid shows at once: the edit box follows Enter this far.
constexpr int kShownRows = 15;

QLabel* Caption(const QString& text, QWidget* control) {
  auto* label = new QLabel(text);
  label->setBuddy(control);
  control->setAccessibleName(text);
  return label;
}

QString FromGbk(const std::string& gbk) { return QString::fromStdString(GbkToUtf8Lossy(gbk)); }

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

  station_ = new NumSpinBox;
  address_ = new NumSpinBox;
  area_ = new QComboBox;
  subAddress_ = new NumSpinBox;
  subAddress_->setAccessibleName(tr("子地址"));
  offset_ = new NumSpinBox;

  auto* start = new QGroupBox(tr("报警列表起始线圈"));
  auto* startRow = new QHBoxLayout(start);
  startRow->addWidget(Caption(tr("局号:"), station_));
  startRow->addWidget(station_);
  startRow->addSpacing(8);
  startRow->addWidget(Caption(tr("类型:"), area_));
  startRow->addWidget(area_);
  startRow->addSpacing(8);
  startRow->addWidget(Caption(tr("地址:"), address_));
  startRow->addWidget(address_);
  startRow->addSpacing(-2);
  startRow->addWidget(subAddress_);
  startRow->addSpacing(8);
  offsetLabel_ = Caption(tr("偏移:"), offset_);
  startRow->addWidget(offsetLabel_);
  startRow->addWidget(offset_);
  startRow->addStretch(1);
  // Fields come and go with the area; the row keeps its width.
  for (QWidget* w : {static_cast<QWidget*>(subAddress_), static_cast<QWidget*>(offset_),
                     static_cast<QWidget*>(offsetLabel_)}) {
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
  }

  grid_ = new QTableWidget(0, 2);
  grid_->setAccessibleName(tr("报警列表"));
  grid_->setHorizontalHeaderLabels({tr("线圈"), tr("报警内容")});
  grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  const int rowHeight = fontMetrics().height() + 8;
  grid_->verticalHeader()->setDefaultSectionSize(rowHeight);
  grid_->setColumnWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("B13:9999/ff")) + 16);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The text column takes the width the start coil fields leave; the
  // height shows kShownRows rows.
  grid_->setMinimumWidth(grid_->columnWidth(0) + fontMetrics().horizontalAdvance(QLatin1Char('M')) * 30);
  grid_->setFixedHeight(grid_->horizontalHeader()->sizeHint().height() + kShownRows * rowHeight + 4);

  editor_ = new QLineEdit(grid_->viewport());
  editor_->setAccessibleName(tr("报警内容"));
  editor_->hide();
  editor_->installEventFilter(this);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
  connect(buttons, &QDialogButtonBox::accepted, this, &AlarmListDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &AlarmListDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(start);
  layout->addWidget(grid_);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto bindNumber = [this](NumSpinBox* box, void (AlarmListForm::*set)(int64_t)) {
    connect(box, &NumSpinBox::valueChanged, this, [this, set](qint64 v) {
      (form_.*set)(v);
      Refresh();
    });
  };
  bindNumber(station_, &AlarmListForm::SetStation);
  bindNumber(address_, &AlarmListForm::SetAddress);
  bindNumber(subAddress_, &AlarmListForm::SetSubAddress);
  bindNumber(offset_, &AlarmListForm::SetOffset);
  connect(area_, &QComboBox::currentIndexChanged, this, [this](int i) {
    form_.ChooseArea(i);
    Refresh();
  });
  connect(grid_, &QTableWidget::cellPressed, this, [this](int row, int) {
    form_.ClickRow(row);
    Refresh();
    if (form_.editRow()) {
      editor_->setFocus(Qt::MouseFocusReason);
      editor_->end(false);
    }
  });
  connect(editor_, &QLineEdit::textEdited, this, &AlarmListDialog::OnTyped);
  connect(grid_->verticalScrollBar(), &QScrollBar::valueChanged, this, &AlarmListDialog::PlaceEditor);
  Refresh();
}

void AlarmListDialog::Refresh() {
  pv570::Show(station_, form_.Station(), protocolCode_);
  pv570::Show(address_, form_.Address(), protocolCode_);
  pv570::Show(area_, form_.Area());
  pv570::Show(subAddress_, form_.SubAddress(), protocolCode_);
  const NumField offset = form_.Offset();
  pv570::Show(offset_, offset, protocolCode_);
  offsetLabel_->setVisible(offset.shown);
  RefreshGrid();
}

void AlarmListDialog::RefreshGrid() {
  const int rows = form_.RowCount();
  if (grid_->rowCount() != rows) grid_->setRowCount(rows);
  for (int row = 0; row < rows; ++row) {
    SetCell(grid_, row, 0, QString::fromStdString(form_.RowLabel(row)));
    SetCell(grid_, row, 1, FromGbk(form_.RowText(row)));
  }
  const TextField editor = form_.Editor();
  editor_->setMaxLength(int(editor.byteLimit));
  const QString text = FromGbk(editor.text);
  if (editor_->text() != text) editor_->setText(text);
  PlaceEditor();
}

void AlarmListDialog::PlaceEditor() {
  const auto row = form_.editRow();
  if (!row) {
    editor_->hide();
    return;
  }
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
  form_.SetEditText(kept);
  RefreshGrid();
}

bool AlarmListDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter moves the box on; it never closes the dialog from here.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      form_.PressEnter();
      RefreshGrid();
      if (const auto row = form_.editRow()) {
        grid_->scrollTo(grid_->model()->index(*row, 1));
        PlaceEditor();
        editor_->end(false);
      }
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void AlarmListDialog::accept() {
  outcome_ = form_.Confirmed();
  QDialog::accept();
}

void AlarmListDialog::reject() {
  outcome_ = form_.Cancelled();
  QDialog::reject();
}

CAlarmList RunAlarmListDialog(QWidget* parent, const ProtocolProfile& profile, const CAlarmList& alarms) {
  AlarmListDialog dialog(profile, alarms, parent);
  dialog.exec();
  return dialog.outcome().value_or(alarms);
}

}  // namespace pv570
