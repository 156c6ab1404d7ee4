// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 在线模拟: which PLC the virtual panel talks to. A serial port (the
// project's baud, parity, data and stop bits) or HOST:PORT over TCP, the
// word order of 32-bit values and whether the PLC counts addresses from 1.
// The editor keeps the answer for the next time.

#include <QDialog>

#include "core/modbus/OnlineLink.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace pv570 {

class OnlineDialog final : public QDialog {
  Q_OBJECT

 public:
  // Opens on `last` (the link chosen before); the ports present are offered.
  OnlineDialog(const OnlineOptions& last, QWidget* parent = nullptr);

  // The link as the dialog shows it.
  OnlineOptions Chosen() const;

  QRadioButton* serialButton() const { return serial_; }
  QRadioButton* tcpButton() const { return tcp_; }
  QComboBox* portBox() const { return port_; }
  QLineEdit* hostEdit() const { return host_; }

 private:
  void UpdateEnabled();

  QRadioButton* serial_;
  QRadioButton* tcp_;
  QComboBox* port_;
  QLineEdit* host_;
  QComboBox* wordOrder_;
  QCheckBox* fromOne_;
};

}  // namespace pv570
