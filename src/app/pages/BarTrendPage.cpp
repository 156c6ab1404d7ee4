#include "app/pages/BarTrendPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "app/pages/Bind.h"
#include "app/pages/FieldControls.h"
#include "app/widgets/NumSpinBox.h"

namespace pv570 {

BarTrendPage::BarTrendPage(EditorDocument& document, QWidget* parent) : ComponentPage(document, parent) {
  setTitle(tr("属性"));
  setAccessibleName(tr("属性"));

  QGroupBox* place = MakeGroup(this, tr("坐标"), {10, 22, 116, 74});
  x_ = MakeNumber(place, QStringLiteral("X:"), {36, 18, 70, 22}, {10, 18, 24, 22});
  y_ = MakeNumber(place, QStringLiteral("Y:"), {36, 46, 70, 22}, {10, 46, 24, 22});
  QGroupBox* size = MakeGroup(this, tr("尺寸"), {10, 100, 116, 74});
  width_ = MakeNumber(size, tr("宽:"), {36, 18, 70, 22}, {10, 18, 24, 22});
  height_ = MakeNumber(size, tr("高:"), {36, 46, 70, 22}, {10, 46, 24, 22});

  QGroupBox* reg = MakeGroup(this, tr("寄存器"), {132, 22, 206, 202});
  station_ = MakeNumber(reg, tr("局号:"), {54, 18, 80, 22}, {8, 18, 46, 22});
  area_ = MakeChoice(reg, tr("类型:"), {54, 44, 80, 22}, {8, 44, 46, 22});
  address_ = MakeNumber(reg, tr("地址:"), {54, 70, 80, 22}, {8, 70, 46, 22});
  subAddress_ = MakeNumber(reg, tr("子地址"), {140, 70, 56, 22});
  regCount_ = MakeNumber(reg, tr("寄存器个数:"), {90, 96, 60, 22}, {8, 96, 82, 22}, &regCountLabel_);
  subType_ = MakeChoice(reg, tr("子类型:"), {62, 122, 134, 22}, {8, 122, 54, 22}, &subTypeLabel_);
  MakeCaption(reg, tr("模式:"), {8, 148, 40, 22});
  mode_ = new QButtonGroup(reg);
  MakeRadio(mode_, reg, QStringLiteral("HEX/BCD"), 0, {46, 148, 80, 22});
  MakeRadio(mode_, reg, tr("十进制"), 1, {128, 148, 74, 22});
  signed_ = MakeCheck(reg, tr("有符号数"), {48, 174, 100, 22});

  QGroupBox* show = MakeGroup(this, tr("显示"), {344, 22, 158, 202});
  fullScale_ = MakeNumber(show, tr("满额度值:"), {10, 38, 138, 22}, {10, 16, 100, 20});
  zeroScale_ = MakeNumber(show, tr("零额度值:"), {10, 84, 138, 22}, {10, 62, 100, 20});
  direction_ = MakeChoice(show, tr("方向:"), {52, 116, 96, 22}, {10, 116, 42, 22}, &directionLabel_);
  points_ = MakeNumber(show, tr("数据采集:"), {78, 116, 50, 22}, {10, 116, 68, 22}, &pointsLabel_);
  pointsUnit_ = MakeCaption(show, tr("点"), {132, 116, 20, 22});
  interval_ = MakeNumber(show, tr("采样间隔:"), {78, 146, 50, 22}, {10, 146, 68, 22}, &intervalLabel_);
  intervalUnit_ = MakeCaption(show, tr("秒"), {132, 146, 20, 22});

  using F = BarTrendForm;
  connect(x_, &NumSpinBox::valueChanged, this, [this](qint64 v) { Change(kX, [&](F& f) { f.SetX(v); }); });
  connect(y_, &NumSpinBox::valueChanged, this, [this](qint64 v) { Change(kY, [&](F& f) { f.SetY(v); }); });
  connect(width_, &NumSpinBox::valueChanged, this, [this](qint64 v) { Change(kWidth, [&](F& f) { f.SetWidth(v); }); });
  connect(height_, &NumSpinBox::valueChanged, this,
          [this](qint64 v) { Change(kHeight, [&](F& f) { f.SetHeight(v); }); });
  connect(station_, &NumSpinBox::valueChanged, this,
          [this](qint64 v) { Change(kStation, [&](F& f) { f.SetStation(v); }); });
  connect(area_, &QComboBox::activated, this, [this](int i) { Change(kArea, [&](F& f) { f.SetArea(i); }); });
  connect(address_, &NumSpinBox::valueChanged, this,
          [this](qint64 v) { Change(kAddress, [&](F& f) { f.SetAddress(v); }); });
  connect(subAddress_, &NumSpinBox::valueChanged, this,
          [this](qint64 v) { Change(kSubAddress, [&](F& f) { f.SetSubAddress(v); }); });
  connect(regCount_, &NumSpinBox::valueChanged, this,
          [this](qint64 v) { Change(kRegCount, [&](F& f) { f.SetRegCount(v); }); });
  connect(subType_, &QComboBox::activated, this, [this](int i) { Change(kSubType, [&](F& f) { f.SetSubType(i); }); });
  OnChosen(mode_, this, [this](int id) { Change(kMode, [&](F& f) { f.SetMode(id); }); });
  connect(signed_, &QCheckBox::toggled, this, [this](bool on) { Change(kSigned, [&](F& f) { f.SetSigned(on); }); });
  connect(fullScale_, &NumSpinBox::valueChanged, this,
          [this](qint64 v) { Change(kFullScale, [&](F& f) { f.SetFullScale(v); }); });
  connect(zeroScale_, &NumSpinBox::valueChanged, this,
          [this](qint64 v) { Change(kZeroScale, [&](F& f) { f.SetZeroScale(v); }); });
  connect(direction_, &QComboBox::activated, this,
          [this](int i) { Change(kDirection, [&](F& f) { f.SetDirection(i); }); });
  connect(points_, &NumSpinBox::valueChanged, this,
          [this](qint64 v) { Change(kPoints, [&](F& f) { f.SetPoints(v); }); });
  connect(interval_, &NumSpinBox::valueChanged, this,
          [this](qint64 v) { Change(kInterval, [&](F& f) { f.SetInterval(v); }); });
}

void BarTrendPage::Load(const CBase& component, const Project& project) {
  const auto* graph = dynamic_cast<const CBarTide*>(&component);
  if (!graph) return;
  form_.emplace(*graph, project.profile());
  ShowForm();
}

void BarTrendPage::ShowPosition(int x, int y) {
  x_->setValue(x);
  y_->setValue(y);
  // The size may now reach as far as the panel's edge from the new corner.
  if (!form_) return;
  width_->setRange(16, 192 - x);
  height_->setRange(16, 64 - y);
}

template <class Fn>
void BarTrendPage::Change(Field field, Fn&& change) {
  if (filling() || !form_) return;
  change(*form_);
  Commit(form_->component().Clone(), field);
  ShowForm();
}

void BarTrendPage::ShowForm() {
  const BarTrendForm& f = *form_;
  const uint8_t code = project().profile().code;
  const QString title = QString::fromUtf8(f.Title());
  setTitle(title);
  setAccessibleName(title);
  Show(x_, f.X(), code);
  Show(y_, f.Y(), code);
  Show(width_, f.Width(), code);
  Show(height_, f.Height(), code);
  Show(station_, f.Station(), code);
  Show(area_, f.Area());
  Show(address_, f.Address(), code);
  Show(subAddress_, f.SubAddress(), code);
  const NumField regCount = f.RegCount();
  Show(regCount_, regCount, code);
  ShowWithLabel(regCount_, regCountLabel_, regCount.shown);
  const ChoiceField subType = f.SubType();
  Show(subType_, subType);
  ShowWithLabel(subType_, subTypeLabel_, subType.shown);
  Show(mode_, f.Mode());
  Show(signed_, f.Signed());
  Show(fullScale_, f.FullScale(), code);
  Show(zeroScale_, f.ZeroScale(), code);
  const ChoiceField direction = f.Direction();
  Show(direction_, direction);
  ShowWithLabel(direction_, directionLabel_, direction.shown);
  const NumField points = f.Points();
  Show(points_, points, code);
  ShowWithLabel(points_, pointsLabel_, points.shown);
  pointsUnit_->setVisible(points.shown);
  const NumField interval = f.Interval();
  Show(interval_, interval, code);
  ShowWithLabel(interval_, intervalLabel_, interval.shown);
  intervalUnit_->setVisible(interval.shown);
}

}  // namespace pv570
