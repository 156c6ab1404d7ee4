// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/OnlineDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/serial/PortList.h"

namespace pv570 {
namespace {

// Builds a QString from the string's bytes with an explicit length, so the text need not end in a
// NUL and an embedded NUL does not cut it short.
QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

// Opens on the link chosen before: the listed ports, the device or HOST:PORT last used, its word
// order and its address base.
OnlineDialog::OnlineDialog(const OnlineOptions& last, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("在线模拟"));
  setAccessibleName(windowTitle());
  serial_ = new QRadioButton(tr("串口(&S)"), this);
  tcp_ = new QRadioButton(tr("TCP(&T)"), this);
  port_ = new QComboBox(this);
  port_->setEditable(true);
  // Each port found is offered by its device name; the box stays editable so a device that is not
  // listed can still be typed.
  for (const SerialPortInfo& info : ListSerialPorts()) port_->addItem(FromUtf8(info.device));
  // On an editable combo box this shows the text even when the remembered device is not among the
  // ports listed.
  if (last.rtuDevice) port_->setCurrentText(FromUtf8(*last.rtuDevice));
  host_ = new QLineEdit(this);
  host_->setPlaceholderText(tr("主机:端口, 如 127.0.0.1:502"));
  // The TCP button is checked whenever `last.tcp` is set, even if a serial device was remembered
  // as well.
  if (last.tcp) host_->setText(FromUtf8(*last.tcp));
  (last.tcp ? tcp_ : serial_)->setChecked(true);
  wordOrder_ = new QComboBox(this);
  wordOrder_->addItem(tr("低字在前"), QStringLiteral("low-first"));
  wordOrder_->addItem(tr("高字在前"), QStringLiteral("high-first"));
  // The item data, not the translated label, carries the value; any word order other than
  // "high-first", an empty one included, opens on low-first.
  wordOrder_->setCurrentIndex(last.wordOrder == "high-first" ? 1 : 0);
  fromOne_ = new QCheckBox(tr("PLC的地址从1开始(&1)"), this);
  // Only a base of exactly 1 ticks the box; Chosen writes 0 back for any other value.
  fromOne_->setChecked(last.addressBase == 1);
  auto* note = new QLabel(tr("波特率、校验、数据位、停止位和站号取自工程的通信设置。"), this);
  note->setWordWrap(true);

  auto* form = new QFormLayout;
  form->addRow(serial_, port_);
  form->addRow(tcp_, host_);
  auto* wordLabel = new QLabel(tr("32位数值的字序(&W):"), this);
  wordLabel->setBuddy(wordOrder_);
  form->addRow(wordLabel, wordOrder_);
  form->addRow(fromOne_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("连接"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(note);
  layout->addWidget(buttons);

  port_->setAccessibleName(tr("串口"));
  host_->setAccessibleName(tr("主机:端口"));
  wordOrder_->setAccessibleName(tr("字序"));
  // Each button's accessible name is its text with the '&' mnemonic marker taken out, so "串口(&S)"
  // is read as "串口(S)".
  for (QWidget* w : std::initializer_list<QWidget*>{serial_, tcp_, fromOne_}) {
    w->setAccessibleName(static_cast<QAbstractButton*>(w)->text().remove(QLatin1Char('&')));
  }
  note->setAccessibleName(note->text());
  wordLabel->setAccessibleName(wordLabel->text().remove(QLatin1Char('&')));
  // This runs after the OK and Cancel buttons have been renamed, so their accessible names are
  // "连接" and "取消".
  for (QPushButton* b : buttons->findChildren<QPushButton*>()) b->setAccessibleName(b->text());

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The two radio buttons share a parent and exclude each other, so serial_ toggles on every
  // switch between them; one connection is enough.
  connect(serial_, &QRadioButton::toggled, this, &OnlineDialog::UpdateEnabled);
  // The buttons were checked before the connection existed, so the first enabled state is set here
  // by hand.
  UpdateEnabled();
}

void OnlineDialog::UpdateEnabled() {
  port_->setEnabled(serial_->isChecked());
  host_->setEnabled(tcp_->isChecked());
}

// Only one of `rtuDevice` and `tcp` is set, following the checked button, and its text is trimmed;
// an empty field still sets the member, to an empty string.
OnlineOptions OnlineDialog::Chosen() const {
  OnlineOptions o;
  if (serial_->isChecked()) {
    o.rtuDevice = port_->currentText().trimmed().toStdString();
  } else {
    o.tcp = host_->text().trimmed().toStdString();
  }
  o.wordOrder = wordOrder_->currentData().toString().toStdString();
  o.addressBase = fromOne_->isChecked() ? 1 : 0;
  return o;
}

}  // namespace pv570
