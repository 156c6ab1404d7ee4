#include "app/dialogs/PlcDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/ask/MessageBoxes.h"
#include "app/widgets/NumSpinBox.h"

namespace pv570 {
namespace {

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// A label with its control: the control is named by the caption it shows.
QLabel* Caption(const QString& text, QWidget* control) {
  auto* label = new QLabel(text);
  label->setBuddy(control);
  control->setAccessibleName(text);
  return label;
}

void ShowError(QWidget* parent, const std::string& message) {
  ShowMessage(parent, QMessageBox::Warning, QGuiApplication::applicationDisplayName(), QString::fromStdString(message));
}

}  // namespace

PlcDialog::PlcDialog(const Project& project, const Workspace& ws, QWidget* parent)
    : QDialog(parent), ws_(ws), form_(PlcForm::ForProject(project, ws.drivers)) {
  setWindowTitle(tr("PLC选择"));

  protocol_ = new QComboBox;
  baud_ = new QComboBox;
  dataBits_ = new QComboBox;
  stopBits_ = new QComboBox;
  parity_ = new QComboBox;
  linkType_ = new QComboBox;
  station_ = new NumSpinBox;
  timeout_ = new NumSpinBox;
  protocol_->setMinimumContentsLength(22);
  protocol_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // The station and timeout are typed freely; the form corrects them.
  station_->setRange(0, 65535);
  timeout_->setRange(0, 65535);

  auto* top = new QHBoxLayout;
  top->addWidget(Caption(tr("PLC厂家及类型:"), protocol_));
  top->addWidget(protocol_, 1);

  auto* group = new QGroupBox(tr("设置通信参数"));
  auto* grid = new QGridLayout(group);
  grid->addWidget(Caption(tr("波特率"), baud_), 0, 0);
  grid->addWidget(baud_, 0, 1);
  grid->addWidget(Caption(tr("数据位"), dataBits_), 0, 2);
  grid->addWidget(dataBits_, 0, 3);
  grid->addWidget(Caption(tr("停止位"), stopBits_), 1, 0);
  grid->addWidget(stopBits_, 1, 1);
  grid->addWidget(Caption(tr("校验位"), parity_), 1, 2);
  grid->addWidget(parity_, 1, 3);
  grid->addWidget(Caption(tr("选项"), linkType_), 2, 0);
  grid->addWidget(linkType_, 2, 1);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);

  auto* fields = new QHBoxLayout;
  stationLabel_ = Caption(tr("局号:"), station_);
  timeoutLabel_ = Caption(tr("超时:"), timeout_);
  fields->addWidget(stationLabel_);
  fields->addWidget(station_);
  fields->addWidget(timeoutLabel_);
  fields->addWidget(timeout_);
  fields->addStretch(1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
  connect(buttons, &QDialogButtonBox::accepted, this, &PlcDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &PlcDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(group);
  layout->addLayout(fields);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  for (const std::string& name : form_.ProtocolEntries()) protocol_->addItem(QString::fromStdString(name));

  connect(protocol_, &QComboBox::currentIndexChanged, this, [this](int i) {
    form_.ChoosePosition(i);
    Refresh();
  });
  auto bindCombo = [this](QComboBox* combo, void (PlcForm::*choose)(int)) {
    connect(combo, &QComboBox::currentIndexChanged, this, [this, choose](int i) {
      (form_.*choose)(i);
      Refresh();
    });
  };
  bindCombo(baud_, &PlcForm::ChooseBaud);
  bindCombo(dataBits_, &PlcForm::ChooseDataBits);
  bindCombo(stopBits_, &PlcForm::ChooseStopBits);
  bindCombo(parity_, &PlcForm::ChooseParity);
  bindCombo(linkType_, &PlcForm::ChooseLinkType);
  connect(station_, &NumSpinBox::valueChanged, this, [this](qint64 v) {
    form_.SetStation(v);
    Refresh();
  });
  connect(timeout_, &NumSpinBox::valueChanged, this, [this](qint64 v) {
    form_.SetTimeout(static_cast<uint16_t>(v));
    Refresh();
  });
  station_->setValue(form_.working().plcStation);
  timeout_->setValue(form_.working().timeout);
  Refresh();
}

void PlcDialog::Fill(QComboBox* combo, std::span<const std::string_view> entries, int selected) {
  const QSignalBlocker block(combo);
  bool same = combo->count() == static_cast<int>(entries.size());
  for (int i = 0; same && i < combo->count(); ++i) same = combo->itemText(i) == Text(entries[static_cast<size_t>(i)]);
  if (!same) {
    combo->clear();
    for (std::string_view e : entries) combo->addItem(Text(e));
  }
  combo->setCurrentIndex(selected);
  combo->setVisible(!entries.empty());
}

void PlcDialog::Refresh() {
  const ProjectSettings& w = form_.working();
  {
    const QSignalBlocker block(protocol_);
    protocol_->setCurrentIndex(form_.position());
    protocol_->setVisible(form_.protocolListShown());
  }
  Fill(baud_, form_.BaudEntries(), w.baudIndex);
  Fill(dataBits_, form_.DataBitsEntries(), w.dataBitsIndex);
  Fill(stopBits_, form_.StopBitsEntries(), w.stopBitsIndex);
  Fill(parity_, form_.ParityEntries(), w.parityIndex);
  Fill(linkType_, form_.LinkTypeEntries(), w.linkType);

  // Only a value that differs is written back, so the text being typed
  // keeps its cursor.
  if (station_->value() != w.plcStation) station_->setValue(w.plcStation);
  if (timeout_->value() != w.timeout) timeout_->setValue(w.timeout);
  stationLabel_->setVisible(form_.stationShown());
  station_->setVisible(form_.stationShown());
  timeoutLabel_->setVisible(form_.timeoutShown());
  timeout_->setVisible(form_.timeoutShown());
}

void PlcDialog::accept() {
  auto choice = form_.Confirm();
  if (!choice) {
    ShowError(this, choice.error());
    return;
  }
  auto driver = LoadChosenDriver(ws_.dataDir, *choice);
  if (!driver) {
    ShowError(this, driver.error());
    return;
  }
  // In.dat is a convenience: a failure to write it is not shown.
  (void)ws_.RememberDriver(*driver);
  PlcDialogResult r;
  r.choice = *choice;
  r.driverVersion = driver->version;
  r.statusText = ProtocolStatusText(choice->code, driver->version);
  result_ = std::move(r);
  QDialog::accept();
}

void PlcDialog::reject() {
  form_.Cancel();
  result_.reset();
  QDialog::reject();
}

std::optional<PlcDialogResult> RunPlcDialog(QWidget* parent, const Project& project, const Workspace& ws) {
  PlcDialog dialog(project, ws, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.outcome();
}

}  // namespace pv570
