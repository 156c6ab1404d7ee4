#include "app/dialogs/PanelSettingsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/pages/Bind.h"
#include "app/widgets/NumSpinBox.h"

namespace pv570 {
namespace {

// A label with its control: the control is named by the caption it shows.
QLabel* Caption(const QString& text, QWidget* control) {
  auto* label = new QLabel(text);
  label->setBuddy(control);
  control->setAccessibleName(text);
  return label;
}

void Show(QLabel* label, const LabelField& field) {
  label->setText(QString::fromStdString(field.text));
  label->setEnabled(field.enabled);
  label->setVisible(field.shown);
}

constexpr StatusFunction kFunctions[3] = {StatusFunction::AutoChangeScreen, StatusFunction::ReportScreen,
                                          StatusFunction::ClockModule};

}  // namespace

PanelSettingsDialog::PanelSettingsDialog(const ProtocolProfile& profile, const ProjectSettings& settings,
                                         QWidget* parent)
    : QDialog(parent), protocolCode_(profile.code), form_(profile, settings) {
  setWindowTitle(tr("设置PV570"));

  initialScreen_ = new NumSpinBox;
  password_ = new NumSpinBox;
  saverTime_ = new QComboBox;
  saverScreen_ = new NumSpinBox;
  controlArea_ = new QComboBox;
  controlRegister_ = new NumSpinBox;
  controlStation_ = new NumSpinBox;
  auto* backlightOff = new QRadioButton(tr("关闭背景光"));
  auto* showScreen = new QRadioButton(tr("显示画面"));
  saverAction_ = new QButtonGroup(this);
  saverAction_->addButton(backlightOff, 0);
  saverAction_->addButton(showScreen, 1);
  saverScreen_->setAccessibleName(showScreen->text());
  const char* const checkTexts[3] = {QT_TR_NOOP("自动变换显示画面,"), QT_TR_NOOP("报告当前画面号"), QT_TR_NOOP("使用时钟模块")};
  for (int i = 0; i < 3; ++i) {
    status_[i] = new QCheckBox(tr(checkTexts[i]));
    direction_[i] = new QLabel;
    register_[i] = new QLabel;
    register_[i]->setMinimumWidth(register_[i]->fontMetrics().horizontalAdvance(tr("对应N15:65535")));
    // The status rows keep their places while their registers come and go.
    QSizePolicy policy = direction_[i]->sizePolicy();
    policy.setRetainSizeWhenHidden(i != 2);
    register_[i]->setSizePolicy(policy);
  }

  auto* panel = new QGroupBox(tr("PV570参数"));
  auto* panelGrid = new QGridLayout(panel);
  panelGrid->addWidget(Caption(tr("初始画面号:"), initialScreen_), 0, 0);
  panelGrid->addWidget(initialScreen_, 0, 1);
  panelGrid->addWidget(Caption(tr("口令:"), password_), 1, 0);
  panelGrid->addWidget(password_, 1, 1);
  panelGrid->addWidget(Caption(tr("屏幕保护:"), saverTime_), 2, 0);
  panelGrid->addWidget(saverTime_, 2, 1);
  panelGrid->addWidget(backlightOff, 3, 0, 1, 2);
  panelGrid->addWidget(showScreen, 4, 0);
  panelGrid->addWidget(saverScreen_, 4, 1);
  panelGrid->setRowStretch(5, 1);

  auto* control = new QGroupBox(tr("PV570控制"));
  auto* controlLayout = new QVBoxLayout(control);
  auto* registerRow = new QHBoxLayout;
  // The caption names the area that follows it (a screen reader finds a
  // combo box by its label) and the number after the area.
  registerRow->addWidget(Caption(tr("控制寄存器号:"), controlArea_));
  controlRegister_->setAccessibleName(tr("控制寄存器号:"));
  registerRow->addWidget(controlArea_);
  registerRow->addWidget(controlRegister_, 1);
  auto* stationRow = new QHBoxLayout;
  stationRow->addWidget(Caption(tr("PLC局号:"), controlStation_));
  stationRow->addWidget(controlStation_, 1);

  auto* status = new QGroupBox(tr("状态控制"));
  auto* statusGrid = new QGridLayout(status);
  statusGrid->addWidget(status_[0], 0, 0);
  statusGrid->addWidget(direction_[0], 0, 1);
  statusGrid->addWidget(register_[0], 0, 2);
  auto* buzzer = new QLabel(tr("控制蜂鸣器"));
  buzzer->setIndent(20);
  statusGrid->addWidget(buzzer, 1, 0);
  statusGrid->addWidget(status_[1], 2, 0);
  statusGrid->addWidget(direction_[1], 2, 1);
  statusGrid->addWidget(register_[1], 2, 2);

  peripheral_ = new QGroupBox(tr("外围控制"));
  auto* peripheralRow = new QHBoxLayout(peripheral_);
  peripheralRow->addWidget(status_[2]);
  peripheralRow->addWidget(direction_[2]);
  peripheralRow->addStretch(1);
  // The clock register is shown while a project has the function, even
  // though the group that switches it stays hidden.
  auto* clockRow = new QHBoxLayout;
  clockRow->addStretch(1);
  clockRow->addWidget(register_[2]);

  controlLayout->addLayout(registerRow);
  controlLayout->addLayout(stationRow);
  controlLayout->addWidget(status);
  controlLayout->addWidget(peripheral_);
  controlLayout->addLayout(clockRow);

  auto* groups = new QHBoxLayout;
  groups->addWidget(panel);
  groups->addWidget(control);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
  connect(buttons, &QDialogButtonBox::accepted, this, &PanelSettingsDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &PanelSettingsDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(groups);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto bindNumber = [this](NumSpinBox* box, void (PanelSettingsForm::*set)(int64_t)) {
    connect(box, &NumSpinBox::valueChanged, this, [this, set](qint64 v) {
      (form_.*set)(v);
      Refresh();
    });
  };
  bindNumber(initialScreen_, &PanelSettingsForm::SetInitialScreen);
  bindNumber(password_, &PanelSettingsForm::SetPassword);
  bindNumber(saverScreen_, &PanelSettingsForm::SetSaverScreen);
  bindNumber(controlRegister_, &PanelSettingsForm::SetControlRegister);
  bindNumber(controlStation_, &PanelSettingsForm::SetControlStation);
  connect(saverTime_, &QComboBox::currentIndexChanged, this, [this](int i) {
    form_.ChooseSaverTime(i);
    Refresh();
  });
  connect(controlArea_, &QComboBox::currentIndexChanged, this, [this](int i) {
    form_.ChooseControlArea(i);
    Refresh();
  });
  OnChosen(saverAction_, this, [this](int id) {
    form_.ChooseSaverAction(id);
    Refresh();
  });
  for (int i = 0; i < 3; ++i) {
    connect(status_[i], &QCheckBox::toggled, this, [this, i](bool on) {
      form_.SetStatus(kFunctions[i], on);
      Refresh();
    });
  }
  Refresh();
}

void PanelSettingsDialog::Refresh() {
  pv570::Show(initialScreen_, form_.InitialScreen(), protocolCode_);
  pv570::Show(password_, form_.Password(), protocolCode_);
  pv570::Show(saverTime_, form_.SaverTime());
  pv570::Show(saverAction_, form_.SaverAction());
  pv570::Show(saverScreen_, form_.SaverScreen(), protocolCode_);
  pv570::Show(controlArea_, form_.ControlArea());
  pv570::Show(controlRegister_, form_.ControlRegister(), protocolCode_);
  pv570::Show(controlStation_, form_.ControlStation(), protocolCode_);
  peripheral_->setVisible(form_.peripheralGroupShown());
  for (int i = 0; i < 3; ++i) {
    pv570::Show(status_[i], form_.Status(kFunctions[i]));
    Show(direction_[i], form_.Direction(kFunctions[i]));
    Show(register_[i], form_.Register(kFunctions[i]));
  }
}

void PanelSettingsDialog::accept() {
  outcome_ = form_.ConfirmedSettings();
  QDialog::accept();
}

void PanelSettingsDialog::reject() {
  form_.Cancel();
  outcome_.reset();
  QDialog::reject();
}

std::optional<ProjectSettings> RunPanelSettingsDialog(QWidget* parent, const ProtocolProfile& profile,
                                                      const ProjectSettings& settings) {
  PanelSettingsDialog dialog(profile, settings, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.outcome();
}

}  // namespace pv570
