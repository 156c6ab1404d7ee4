#include "app/pages/LightPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include "app/pages/Bind.h"
#include "app/pages/FieldControls.h"
#include "app/widgets/NumSpinBox.h"

namespace pv570 {

LightPage::LightPage(EditorDocument& document, QWidget* parent) : ComponentPage(document, parent) {
  setTitle(tr("指示灯属性"));
  setAccessibleName(tr("指示灯属性"));

  // The left column is wide enough for the longest logic ("Positive logic").
  QGroupBox* place = MakeGroup(this, tr("坐标"), {12, 22, 176, 78});
  x_ = MakeNumber(place, QStringLiteral("X:"), {50, 20, 90, 22}, {14, 20, 34, 22});
  y_ = MakeNumber(place, QStringLiteral("Y:"), {50, 48, 90, 22}, {14, 48, 34, 22});

  QGroupBox* look = MakeGroup(this, tr("特性"), {12, 104, 176, 44});
  double_ = MakeCheck(look, tr("倍角"), {14, 18, 120, 22});

  QGroupBox* show = MakeGroup(this, tr("显示"), {12, 152, 176, 70});
  shape_ = MakeChoice(show, tr("种类:"), {52, 16, 116, 22}, {10, 16, 40, 22});
  logic_ = MakeChoice(show, tr("逻辑:"), {52, 42, 116, 22}, {10, 42, 40, 22});

  QGroupBox* coil = MakeGroup(this, tr("线圈"), {196, 22, 304, 200});
  station_ = MakeNumber(coil, tr("局号:"), {70, 22, 100, 22}, {16, 22, 52, 22});
  area_ = MakeChoice(coil, tr("类型:"), {70, 54, 100, 22}, {16, 54, 52, 22});
  address_ = MakeNumber(coil, tr("地址:"), {70, 86, 100, 22}, {16, 86, 52, 22});
  subAddress_ = MakeNumber(coil, tr("子地址"), {178, 86, 60, 22});
  offset_ = MakeNumber(coil, tr("偏移:"), {70, 118, 100, 22}, {16, 118, 52, 22}, &offsetLabel_);
  subType_ = MakeChoice(coil, tr("子类型:"), {70, 150, 160, 22}, {16, 150, 52, 22}, &subTypeLabel_);

  connect(x_, &NumSpinBox::valueChanged, this, [this](qint64 v) { Change(kX, [&](LightForm& f) { f.SetX(v); }); });
  connect(y_, &NumSpinBox::valueChanged, this, [this](qint64 v) { Change(kY, [&](LightForm& f) { f.SetY(v); }); });
  connect(double_, &QCheckBox::toggled, this,
          [this](bool on) { Change(kDouble, [&](LightForm& f) { f.SetDoubleSize(on); }); });
  connect(shape_, &QComboBox::activated, this,
          [this](int i) { Change(kShape, [&](LightForm& f) { f.SetShape(i); }); });
  connect(logic_, &QComboBox::activated, this,
          [this](int i) { Change(kLogic, [&](LightForm& f) { f.SetLogic(i); }); });
  connect(station_, &NumSpinBox::valueChanged, this,
          [this](qint64 v) { Change(kStation, [&](LightForm& f) { f.SetStation(v); }); });
  connect(area_, &QComboBox::activated, this, [this](int i) { Change(kArea, [&](LightForm& f) { f.SetArea(i); }); });
  connect(address_, &NumSpinBox::valueChanged, this,
          [this](qint64 v) { Change(kAddress, [&](LightForm& f) { f.SetAddress(v); }); });
  connect(subAddress_, &NumSpinBox::valueChanged, this,
          [this](qint64 v) { Change(kSubAddress, [&](LightForm& f) { f.SetSubAddress(v); }); });
  connect(offset_, &NumSpinBox::valueChanged, this,
          [this](qint64 v) { Change(kOffset, [&](LightForm& f) { f.SetOffset(v); }); });
  connect(subType_, &QComboBox::activated, this,
          [this](int i) { Change(kSubType, [&](LightForm& f) { f.SetSubType(i); }); });
}

void LightPage::Load(const CBase& component, const Project& project) {
  const auto* light = dynamic_cast<const CLight*>(&component);
  if (!light) return;
  form_.emplace(*light, project.profile());
  ShowForm();
}

void LightPage::ShowPosition(int x, int y) {
  x_->setValue(x);
  y_->setValue(y);
}

template <class Fn>
void LightPage::Change(Field field, Fn&& change) {
  if (filling() || !form_) return;
  change(*form_);
  Commit(form_->component().Clone(), field);
  ShowForm();
}

void LightPage::ShowForm() {
  const LightForm& f = *form_;
  const uint8_t code = project().profile().code;
  Show(x_, f.X(), code);
  Show(y_, f.Y(), code);
  Show(double_, f.DoubleSize());
  Show(shape_, f.Shape());
  Show(logic_, f.Logic());
  Show(station_, f.Station(), code);
  Show(area_, f.Area());
  Show(address_, f.Address(), code);
  Show(subAddress_, f.SubAddress(), code);
  const NumField offset = f.Offset();
  Show(offset_, offset, code);
  ShowWithLabel(offset_, offsetLabel_, offset.shown);
  const ChoiceField subType = f.SubType();
  Show(subType_, subType);
  ShowWithLabel(subType_, subTypeLabel_, subType.shown);
}

}  // namespace pv570
