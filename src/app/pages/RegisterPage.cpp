#include "app/pages/RegisterPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>

#include "app/pages/Bind.h"
#include "app/pages/FitCaptions.h"
#include "app/pages/PageWidgets.h"
#include "app/widgets/NumSpinBox.h"

namespace pv570 {

RegisterPage::RegisterPage(EditorDocument& document, QWidget* parent) : ComponentPage(document, parent) {
  setTitle(tr("寄存器属性"));
  setAccessibleName(tr("寄存器属性"));
  // Three columns: how the number looks, where it is read, what may be entered.
  x_ = AddNumber(this, QStringLiteral("X:"), 8, 26, 20, 58);
  y_ = AddNumber(this, QStringLiteral("Y:"), 90, 26, 20, 58);
  doubleSize_ = AddCheck(this, tr("倍角"), 8, 54, 70);
  inverse_ = AddCheck(this, tr("反相"), 90, 54, 70);
  digits_ = AddNumber(this, tr("位数:"), 8, 82, 56, 60);
  decimals_ = AddNumber(this, tr("小数位:"), 8, 110, 56, 60);
  signed_ = AddCheck(this, tr("有符号数"), 8, 138, 100);
  auto* modeLabel = new QLabel(tr("模式:"), this);
  modeLabel->setGeometry(8, 166, 44, 22);
  mode_ = new QButtonGroup(this);
  QRadioButton* hex = AddRadio(this, mode_, RegisterForm::kModeHexBcd, QStringLiteral("HEX/BCD"), 52, 166, 110);
  AddRadio(this, mode_, RegisterForm::kModeDecimal, tr("十进制"), 52, 192, 110);
  modeLabel->setBuddy(hex);

  station_ = AddNumber(this, tr("局号:"), 172, 26, 62, 112);
  area_ = AddCombo(this, tr("类型:"), 172, 54, 62, 112);
  address_ = AddNumber(this, tr("地址:"), 172, 82, 62, 64);
  // The sub-address (a bit or element within the word) sits beside it.
  subAddress_ = new NumSpinBox(this);
  subAddress_->setGeometry(300, 82, 46, 22);
  subAddress_->setAccessibleName(tr("子地址"));
  regCount_ = AddNumber(this, tr("寄存器个数:"), 172, 110, 78, 96, &regCountLabel_);
  subType_ = AddCombo(this, tr("子类型:"), 172, 138, 62, 112, &subTypeLabel_);

  settable_ = AddCheck(this, tr("设  定"), 352, 26, 76);
  password_ = AddCheck(this, tr("加  密"), 430, 26, 76);
  limitsOn_ = AddCheck(this, tr("上下限"), 352, 54, 76);
  // A longer caption for the password (English) takes what the first box
  // does not need.
  if (!CaptionFits(password_)) {
    settable_->resize(std::min(settable_->width(), settable_->sizeHint().width()), settable_->height());
    password_->setGeometry(settable_->geometry().right() + 6, 26, password_->sizeHint().width(), 22);
  }
  // Its own captioned row: a screen reader names a combo box by its label.
  dataMode_ = AddCombo(this, tr("数据类型:"), 352, 82, 68, 86);
  inputHigh_ = AddNumber(this, tr("输入上限:"), 352, 110, 68, 86);
  inputLow_ = AddNumber(this, tr("输入下限:"), 352, 138, 68, 86);
  engHigh_ = AddNumber(this, tr("工程量上限:"), 352, 166, 68, 86);
  engLow_ = AddNumber(this, tr("工程量下限:"), 352, 194, 68, 86);

  OnNumber(x_, kX, &RegisterForm::SetX);
  OnNumber(y_, kY, &RegisterForm::SetY);
  OnCheck(doubleSize_, kDoubleSize, &RegisterForm::SetDoubleSize);
  OnCheck(inverse_, kInverse, &RegisterForm::SetInverse);
  OnNumber(digits_, kDigits, &RegisterForm::SetDigits);
  OnNumber(decimals_, kDecimals, &RegisterForm::SetDecimals);
  OnCheck(signed_, kSigned, &RegisterForm::SetSigned);
  OnChosen(mode_, this, [this](int id) { Change(kMode, [id](RegisterForm& f) { f.SetMode(id); }); });
  OnNumber(station_, kStation, &RegisterForm::SetStation);
  OnChoice(area_, kArea, &RegisterForm::SetArea);
  OnNumber(address_, kAddress, &RegisterForm::SetAddress);
  OnNumber(subAddress_, kSubAddress, &RegisterForm::SetSubAddress);
  OnNumber(regCount_, kRegCount, &RegisterForm::SetRegCount);
  OnChoice(subType_, kSubType, &RegisterForm::SetSubType);
  OnCheck(settable_, kSettable, &RegisterForm::SetSettable);
  OnCheck(password_, kPassword, &RegisterForm::SetPassword);
  OnCheck(limitsOn_, kLimitsOn, &RegisterForm::SetLimitsOn);
  OnChoice(dataMode_, kDataMode, &RegisterForm::SetDataMode);
  OnNumber(inputHigh_, kInputHigh, &RegisterForm::SetInputHigh);
  OnNumber(inputLow_, kInputLow, &RegisterForm::SetInputLow);
  OnNumber(engHigh_, kEngHigh, &RegisterForm::SetEngHigh);
  OnNumber(engLow_, kEngLow, &RegisterForm::SetEngLow);
}

void RegisterPage::OnNumber(NumSpinBox* box, Field field, void (RegisterForm::*set)(int64_t)) {
  connect(box, &NumSpinBox::valueChanged, this,
          [this, field, set](qint64 v) { Change(field, [set, v](RegisterForm& f) { (f.*set)(v); }); });
}

void RegisterPage::OnCheck(QCheckBox* box, Field field, void (RegisterForm::*set)(bool)) {
  connect(box, &QCheckBox::toggled, this,
          [this, field, set](bool on) { Change(field, [set, on](RegisterForm& f) { (f.*set)(on); }); });
}

void RegisterPage::OnChoice(QComboBox* box, Field field, void (RegisterForm::*set)(int)) {
  connect(box, &QComboBox::activated, this,
          [this, field, set](int index) { Change(field, [set, index](RegisterForm& f) { (f.*set)(index); }); });
}

void RegisterPage::Load(const CBase& component, const Project& project) {
  const auto* reg = dynamic_cast<const CRegister*>(&component);
  if (!reg) return;
  protocol_ = project.profile().code;
  form_.emplace(*reg, project.profile());
  ShowForm();
}

void RegisterPage::ShowPosition(int x, int y) {
  if (!form_) return;
  NumField fx = form_->x();
  NumField fy = form_->y();
  fx.value = x;
  fy.value = y;
  pv570::Show(x_, fx, protocol_);
  pv570::Show(y_, fy, protocol_);
}

void RegisterPage::ShowForm() {
  if (!form_) return;
  const RegisterForm& f = *form_;
  pv570::Show(x_, f.x(), protocol_);
  pv570::Show(y_, f.y(), protocol_);
  pv570::Show(doubleSize_, f.doubleSize());
  pv570::Show(inverse_, f.inverse());
  pv570::Show(digits_, f.digits(), protocol_);
  pv570::Show(decimals_, f.decimals(), protocol_);
  pv570::Show(signed_, f.signedNumber());
  pv570::Show(mode_, f.mode());
  pv570::Show(station_, f.station(), protocol_);
  pv570::Show(area_, f.area());
  pv570::Show(address_, f.address(), protocol_);
  pv570::Show(subAddress_, f.subAddress(), protocol_);
  pv570::Show(regCount_, f.regCount(), protocol_);
  ShowWithLabel(regCount_, regCountLabel_, f.regCount().shown);
  pv570::Show(subType_, f.subType());
  ShowWithLabel(subType_, subTypeLabel_, f.subType().shown);
  pv570::Show(settable_, f.settable());
  pv570::Show(password_, f.password());
  pv570::Show(limitsOn_, f.limitsOn());
  pv570::Show(dataMode_, f.dataMode());
  pv570::Show(inputHigh_, f.inputHigh(), protocol_);
  pv570::Show(inputLow_, f.inputLow(), protocol_);
  pv570::Show(engHigh_, f.engHigh(), protocol_);
  pv570::Show(engLow_, f.engLow(), protocol_);
}

template <class Apply>
void RegisterPage::Change(Field field, Apply apply) {
  if (filling() || !form_) return;
  apply(*form_);
  Commit(form_->component().Clone(), field);
  ShowForm();
}

}  // namespace pv570
