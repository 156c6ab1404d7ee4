#include "app/pages/FunctionKeyPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "app/pages/Bind.h"
#include "app/pages/FieldControls.h"
#include "app/pages/FitCaptions.h"
#include "app/widgets/NumSpinBox.h"

namespace pv570 {
namespace {

// Where the sub-page of the action sits: the frame below the action
// buttons.
constexpr QRect kSubPageFrame{168, 46, 334, 178};
// The sub-type box stands below the address for a coil and beside the
// area for a register, where the value takes its row.
constexpr QRect kCoilSubTypeLabel{10, 106, 52, 22};
constexpr QRect kCoilSubType{62, 106, 150, 22};
constexpr QRect kRegisterSubTypeLabel{160, 50, 52, 22};
constexpr QRect kRegisterSubType{212, 50, 114, 22};

}  // namespace

FunctionKeyPage::FunctionKeyPage(EditorDocument& document, QWidget* parent) : ComponentPage(document, parent) {
  setTitle(tr("功能键属性"));
  setAccessibleName(tr("功能键属性"));

  QGroupBox* place = MakeGroup(this, tr("坐标"), {12, 22, 150, 74});
  x_ = MakeNumber(place, QStringLiteral("X:"), {44, 18, 90, 22}, {12, 18, 30, 22});
  y_ = MakeNumber(place, QStringLiteral("Y:"), {44, 46, 90, 22}, {12, 46, 30, 22});

  QGroupBox* look = MakeGroup(this, tr("特性"), {12, 100, 150, 44});
  inverse_ = MakeCheck(look, tr("反相"), {12, 16, 62, 22});
  double_ = MakeCheck(look, tr("倍角"), {80, 16, 62, 22});

  QGroupBox* key = MakeGroup(this, tr("功能键"), {12, 148, 150, 76});
  key_ = MakeChoice(key, tr("键:"), {42, 18, 100, 22}, {10, 18, 30, 22});
  hand_ = MakeCheck(key, tr("手形"), {6, 46, 48, 22});
  hidden_ = MakeCheck(key, tr("隐形"), {54, 46, 48, 22});
  password_ = MakeCheck(key, tr("加密"), {102, 46, 48, 22});

  action_ = new QButtonGroup(this);
  MakeRadio(action_, this, tr("设定线圈"), 0, {174, 20, 96, 22});
  MakeRadio(action_, this, tr("画面跳转"), 1, {274, 20, 96, 22});
  MakeRadio(action_, this, tr("设定寄存器"), 2, {374, 20, 110, 22});

  MakeJumpPage();
  MakeCoilPage();
  if (!CaptionFits(hand_) || !CaptionFits(hidden_) || !CaptionFits(password_) || !CaptionFits(inverse_)) {
    RoomyLayout(place, look, key);
  }

  using F = FunctionKeyForm;
  connect(x_, &NumSpinBox::valueChanged, this, [this](qint64 v) { Change(kX, [&](F& f) { f.SetX(v); }); });
  connect(y_, &NumSpinBox::valueChanged, this, [this](qint64 v) { Change(kY, [&](F& f) { f.SetY(v); }); });
  connect(inverse_, &QCheckBox::toggled, this, [this](bool on) { Change(kInverse, [&](F& f) { f.SetInverse(on); }); });
  connect(double_, &QCheckBox::toggled, this, [this](bool on) { Change(kDouble, [&](F& f) { f.SetDoubleSize(on); }); });
  connect(key_, &QComboBox::activated, this, [this](int i) { Change(kKey, [&](F& f) { f.SetKey(i); }); });
  connect(hand_, &QCheckBox::toggled, this, [this](bool on) { Change(kHand, [&](F& f) { f.SetHand(on); }); });
  connect(hidden_, &QCheckBox::toggled, this, [this](bool on) { Change(kHidden, [&](F& f) { f.SetHidden(on); }); });
  connect(password_, &QCheckBox::toggled, this,
          [this](bool on) { Change(kPassword, [&](F& f) { f.SetPassword(on); }); });
  OnChosen(action_, this, [this](int id) { Change(kAction, [&](F& f) { f.SetAction(id); }); });
  OnChosen(jumpTarget_, this, [this](int id) { Change(kJumpTarget, [&](F& f) { f.SetJumpTarget(id); }); });
  connect(screenNo_, &NumSpinBox::valueChanged, this,
          [this](qint64 v) { Change(kScreenNo, [&](F& f) { f.SetScreenNo(v); }); });
  connect(station_, &NumSpinBox::valueChanged, this,
          [this](qint64 v) { Change(kStation, [&](F& f) { f.SetStation(v); }); });
  connect(area_, &QComboBox::activated, this, [this](int i) { Change(kArea, [&](F& f) { f.SetArea(i); }); });
  connect(address_, &NumSpinBox::valueChanged, this,
          [this](qint64 v) { Change(kAddress, [&](F& f) { f.SetAddress(v); }); });
  connect(subAddress_, &NumSpinBox::valueChanged, this,
          [this](qint64 v) { Change(kSubAddress, [&](F& f) { f.SetSubAddress(v); }); });
  connect(subType_, &QComboBox::activated, this, [this](int i) { Change(kSubType, [&](F& f) { f.SetSubType(i); }); });
  OnChosen(coilOp_, this, [this](int id) { Change(kCoilOp, [&](F& f) { f.SetCoilOp(id); }); });
  connect(value_, &NumSpinBox::valueChanged, this, [this](qint64 v) { Change(kValue, [&](F& f) { f.SetValue(v); }); });
  connect(format_, &QComboBox::activated, this, [this](int i) { Change(kFormat, [&](F& f) { f.SetFormat(i); }); });
}

// Longer captions (English) get the room of the left column's spare
// pixels: the position in one row, the three key options in two.
void FunctionKeyPage::RoomyLayout(QGroupBox* place, QGroupBox* look, QGroupBox* key) {
  place->setGeometry(12, 22, 150, 48);
  x_->setGeometry(24, 18, 50, 22);
  y_->setGeometry(94, 18, 50, 22);
  for (QLabel* label : place->findChildren<QLabel*>()) {
    label->setGeometry(label->buddy() == x_ ? QRect(8, 18, 16, 22) : QRect(78, 18, 16, 22));
  }
  look->setGeometry(12, 74, 150, 44);
  inverse_->setGeometry(6, 16, 70, 22);
  double_->setGeometry(78, 16, 68, 22);
  key->setGeometry(12, 122, 150, 102);
  hand_->setGeometry(8, 48, 64, 22);
  hidden_->setGeometry(76, 48, 70, 22);
  password_->setGeometry(8, 74, 138, 22);
  const QList<QAbstractButton*> actions = action_->buttons();
  const QRect places[] = {{174, 20, 84, 22}, {262, 20, 106, 22}, {372, 20, 124, 22}};
  for (qsizetype i = 0; i < actions.size() && i < 3; ++i) actions[i]->setGeometry(places[i]);
}

void FunctionKeyPage::MakeJumpPage() {
  jumpPage_ = MakeGroup(this, tr("画面"), kSubPageFrame);
  jumpTarget_ = new QButtonGroup(jumpPage_);
  MakeRadio(jumpTarget_, jumpPage_, tr("画面"), 0, {16, 24, 100, 22});
  MakeRadio(jumpTarget_, jumpPage_, tr("报警列表"), 1, {16, 52, 100, 22});
  MakeRadio(jumpTarget_, jumpPage_, tr("时间/日期"), 2, {16, 80, 100, 22});
  screenNo_ = MakeNumber(jumpPage_, tr("跳转至:"), {196, 24, 100, 22}, {136, 24, 58, 22});
}

void FunctionKeyPage::MakeCoilPage() {
  coilPage_ = MakeGroup(this, tr("线圈"), kSubPageFrame);
  station_ = MakeNumber(coilPage_, tr("局号:"), {62, 22, 90, 22}, {10, 22, 52, 22});
  area_ = MakeChoice(coilPage_, tr("类型:"), {62, 50, 90, 22}, {10, 50, 52, 22});
  address_ = MakeNumber(coilPage_, tr("地址:"), {62, 78, 90, 22}, {10, 78, 52, 22});
  subAddress_ = MakeNumber(coilPage_, tr("子地址"), {158, 78, 56, 22});
  subType_ = MakeChoice(coilPage_, tr("子类型:"), kCoilSubType, kCoilSubTypeLabel, &subTypeLabel_);
  coilOp_ = new QButtonGroup(coilPage_);
  MakeRadio(coilOp_, coilPage_, tr("设定为ON"), 0, {12, 132, 110, 20});
  MakeRadio(coilOp_, coilPage_, tr("设定为OFF"), 1, {130, 132, 110, 20});
  MakeRadio(coilOp_, coilPage_, tr("取反"), 2, {12, 154, 110, 20});
  MakeRadio(coilOp_, coilPage_, tr("瞬时ON"), 3, {130, 154, 110, 20});
  value_ = MakeNumber(coilPage_, tr("参数:"), {62, 134, 120, 22}, {10, 134, 52, 22}, &valueLabel_);
  format_ = MakeChoice(coilPage_, tr("格式:"), {234, 134, 90, 22}, {188, 134, 44, 22}, &formatLabel_);
}

void FunctionKeyPage::Load(const CBase& component, const Project& project) {
  const auto* key = dynamic_cast<const CFunction*>(&component);
  if (!key) return;
  form_.emplace(*key, project.profile());
  ShowForm();
}

void FunctionKeyPage::ShowPosition(int x, int y) {
  x_->setValue(x);
  y_->setValue(y);
}

template <class Fn>
void FunctionKeyPage::Change(Field field, Fn&& change) {
  if (filling() || !form_) return;
  change(*form_);
  Commit(form_->component().Clone(), field);
  ShowForm();
}

void FunctionKeyPage::ShowForm() {
  const FunctionKeyForm& f = *form_;
  const uint8_t code = project().profile().code;
  Show(x_, f.X(), code);
  Show(y_, f.Y(), code);
  Show(inverse_, f.Inverse());
  Show(double_, f.DoubleSize());
  Show(key_, f.Key());
  Show(hand_, f.Hand());
  Show(hidden_, f.Hidden());
  Show(password_, f.Password());
  Show(action_, f.Action());
  for (QAbstractButton* button : action_->buttons()) button->setEnabled(f.ActionEnabled(action_->id(button)));

  jumpPage_->setVisible(f.JumpPageShown());
  Show(jumpTarget_, f.JumpTarget());
  for (QAbstractButton* button : jumpTarget_->buttons()) {
    const int target = jumpTarget_->id(button);
    button->setVisible(f.JumpTargetShown(target));
    button->setEnabled(f.JumpTargetEnabled(target));
  }
  NumField screenNo = f.ScreenNo();
  screenNo.shown = true;  // within its sub-page
  Show(screenNo_, screenNo, code);

  coilPage_->setVisible(f.CoilPageShown());
  if (!f.CoilPageShown()) return;
  Show(station_, f.Station(), code);
  Show(area_, f.Area());
  Show(address_, f.Address(), code);
  Show(subAddress_, f.SubAddress(), code);
  const ChoiceField subType = f.SubType();
  Show(subType_, subType);
  ShowWithLabel(subType_, subTypeLabel_, subType.shown);
  const bool setRegister = f.Action().chosen == int(KeyAction::SetRegister);
  subType_->setGeometry(setRegister ? kRegisterSubType : kCoilSubType);
  subTypeLabel_->setGeometry(setRegister ? kRegisterSubTypeLabel : kCoilSubTypeLabel);
  const ChoiceField coilOp = f.CoilOp();
  Show(coilOp_, coilOp);
  for (QAbstractButton* button : coilOp_->buttons()) button->setVisible(coilOp.shown);
  const NumField value = f.Value();
  Show(value_, value, code);
  ShowWithLabel(value_, valueLabel_, value.shown);
  const ChoiceField format = f.Format();
  Show(format_, format);
  ShowWithLabel(format_, formatLabel_, format.shown);
}

}  // namespace pv570
