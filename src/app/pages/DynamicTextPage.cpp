#include "app/pages/DynamicTextPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/pages/Bind.h"
#include "app/pages/PageWidgets.h"
#include "app/pages/TextGridWidget.h"
#include "app/widgets/NumSpinBox.h"

namespace pv570 {

DynamicTextPage::DynamicTextPage(EditorDocument& document, QWidget* parent) : ComponentPage(document, parent) {
  setTitle(tr("动态文本属性"));
  setAccessibleName(tr("动态文本属性"));
  x_ = AddNumber(this, QStringLiteral("X:"), 8, 26, 20, 58);
  y_ = AddNumber(this, QStringLiteral("Y:"), 90, 26, 20, 58);
  doubleSize_ = AddCheck(this, tr("倍角"), 8, 54, 70);
  inverse_ = AddCheck(this, tr("反相"), 90, 54, 70);
  settable_ = AddCheck(this, tr("设定"), 172, 54, 70);
  station_ = AddNumber(this, tr("局号:"), 8, 82, 52, 80);
  signed_ = AddCheck(this, tr("有符号数"), 150, 82, 96);
  area_ = AddCombo(this, tr("类型:"), 8, 110, 52, 80);
  address_ = AddNumber(this, tr("地址:"), 8, 138, 52, 80);
  // The sub-address (a bit or element within the word) sits beside it.
  subAddress_ = new NumSpinBox(this);
  subAddress_->setGeometry(144, 138, 50, 22);
  subAddress_->setAccessibleName(tr("子地址"));
  subType_ = AddCombo(this, tr("子类型:"), 8, 166, 52, 176, &subTypeLabel_);
  auto* modeLabel = new QLabel(tr("模式:"), this);
  modeLabel->setGeometry(8, 196, 44, 22);
  mode_ = new QButtonGroup(this);
  // HEX/BCD first, as on every page with the two modes.
  QRadioButton* hex = AddRadio(this, mode_, DynamicTextForm::kModeHexBcd, QStringLiteral("HEX/BCD"), 52, 196, 84);
  AddRadio(this, mode_, DynamicTextForm::kModeDecimal, tr("十进制"), 140, 196, 96);
  modeLabel->setBuddy(hex);

  auto* texts = new QGroupBox(tr("显示文本"), this);
  texts->setGeometry(252, 18, 254, 206);
  grid_ = new TextGridWidget(texts);
  grid_->setGeometry(8, 20, 238, 178);

  OnNumber(x_, kX, &DynamicTextForm::SetX);
  OnNumber(y_, kY, &DynamicTextForm::SetY);
  OnCheck(doubleSize_, kDoubleSize, &DynamicTextForm::SetDoubleSize);
  OnCheck(inverse_, kInverse, &DynamicTextForm::SetInverse);
  OnCheck(settable_, kSettable, &DynamicTextForm::SetSettable);
  OnNumber(station_, kStation, &DynamicTextForm::SetStation);
  OnCheck(signed_, kSigned, &DynamicTextForm::SetSigned);
  OnChoice(area_, kArea, &DynamicTextForm::SetArea);
  OnNumber(address_, kAddress, &DynamicTextForm::SetAddress);
  OnNumber(subAddress_, kSubAddress, &DynamicTextForm::SetSubAddress);
  OnChoice(subType_, kSubType, &DynamicTextForm::SetSubType);
  OnChosen(mode_, this, [this](int id) { Change(kMode, [id](DynamicTextForm& f) { f.SetMode(id); }); });
  connect(grid_, &TextGridWidget::cellChosen, this, &DynamicTextPage::OnCellChosen);
  connect(grid_->valueEdit(), &NumSpinBox::valueChanged, this, &DynamicTextPage::OnValueTyped);
  connect(grid_->valueEdit()->lineEdit(), &QLineEdit::textEdited, this, &DynamicTextPage::OnValueTyped);
  connect(grid_->textEdit(), &QLineEdit::textEdited, this, &DynamicTextPage::OnTextTyped);
}

void DynamicTextPage::OnNumber(NumSpinBox* box, Field field, void (DynamicTextForm::*set)(int64_t)) {
  connect(box, &NumSpinBox::valueChanged, this,
          [this, field, set](qint64 v) { Change(field, [set, v](DynamicTextForm& f) { (f.*set)(v); }); });
}

void DynamicTextPage::OnCheck(QCheckBox* box, Field field, void (DynamicTextForm::*set)(bool)) {
  connect(box, &QCheckBox::toggled, this,
          [this, field, set](bool on) { Change(field, [set, on](DynamicTextForm& f) { (f.*set)(on); }); });
}

void DynamicTextPage::OnChoice(QComboBox* box, Field field, void (DynamicTextForm::*set)(int)) {
  connect(box, &QComboBox::activated, this,
          [this, field, set](int index) { Change(field, [set, index](DynamicTextForm& f) { (f.*set)(index); }); });
}

void DynamicTextPage::Load(const CBase& component, const Project& project) {
  const auto* dynamic = dynamic_cast<const CDynamic*>(&component);
  if (!dynamic) return;
  protocol_ = project.profile().code;
  // The page's own change keeps the cell being edited; anything else (an
  // undo, another component) ends the edit, whose text would be stale.
  if (form_ && committing_ && loaded_ && loaded_->id == component.id) {
    form_->Reload(*dynamic);
  } else {
    form_.emplace(*dynamic, project.profile());
  }
  loaded_ = component.Clone();
  ShowForm();
}

void DynamicTextPage::ShowPosition(int x, int y) {
  if (!form_) return;
  NumField fx = form_->x();
  NumField fy = form_->y();
  fx.value = x;
  fy.value = y;
  pv570::Show(x_, fx, protocol_);
  pv570::Show(y_, fy, protocol_);
}

void DynamicTextPage::ShowForm() {
  if (!form_) return;
  const DynamicTextForm& f = *form_;
  pv570::Show(x_, f.x(), protocol_);
  pv570::Show(y_, f.y(), protocol_);
  pv570::Show(doubleSize_, f.doubleSize());
  pv570::Show(inverse_, f.inverse());
  pv570::Show(settable_, f.settable());
  pv570::Show(station_, f.station(), protocol_);
  pv570::Show(signed_, f.signedNumber());
  pv570::Show(area_, f.area());
  pv570::Show(address_, f.address(), protocol_);
  pv570::Show(subAddress_, f.subAddress(), protocol_);
  pv570::Show(subType_, f.subType());
  ShowWithLabel(subType_, subTypeLabel_, f.subType().shown);
  pv570::Show(mode_, f.mode());
  for (int row = 0; row < f.rowCount(); ++row) {
    for (int column = 0; column < 2; ++column) {
      grid_->SetCellText(row, column, QString::fromStdString(f.CellText(row, column)));
    }
  }
  if (!f.editing()) grid_->CloseEdits();
}

template <class Apply>
void DynamicTextPage::Change(int field, Apply apply) {
  if (filling() || !form_) return;
  apply(*form_);
  committing_ = true;
  Commit(form_->component().Clone(), field);
  committing_ = false;
  ShowForm();
}

void DynamicTextPage::OnCellChosen(int row, int column) {
  if (!form_) return;
  const DynamicTextForm::Cell cell = form_->BeginEdit(row, column);
  const QString text = QString::fromStdString(form_->CellText(cell.row, cell.column));
  if (cell.column == DynamicTextForm::kValueColumn) {
    grid_->OpenValueEdit(cell.row, form_->ValueEdit(cell.row), protocol_, text);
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
  Change(kCells + 2 * row, [row, value](DynamicTextForm& f) { f.StoreValue(row, value); });
}

void DynamicTextPage::OnTextTyped(const QString& typed) {
  if (!form_ || !form_->editing()) return;
  const int row = form_->editing()->row;
  QLineEdit* edit = grid_->textEdit();
  const Status status = form_->StoreText(row, typed.toStdString());
  if (!status) {
    // The keystroke is refused: the edit goes back to the row's text.
    const QString before = QString::fromStdString(form_->CellText(row, DynamicTextForm::kTextColumn));
    const int cursor = edit->cursorPosition() - std::max(0, int(typed.size() - before.size()));
    edit->setText(before);
    edit->setCursorPosition(std::max(0, cursor));
    if (!status.error().empty()) Refuse(status.error());
    return;
  }
  Change(kCells + 2 * row + 1, [](DynamicTextForm&) {});
}

}  // namespace pv570
