// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The serial port dialog ("选择通信口"): which of the PC's serial ports the
// downloads go through. It lists the ports present with what identifies
// them (device, and for USB adapters product, maker and serial number),
// opens on the port the last download went through, and also takes a
// device path typed by hand (a pseudo-terminal of the panel simulator, for
// instance). Closing it by either button writes In.dat again; OK also
// remembers the device in the configuration folder, where the command line
// finds it too.
//
// The main window calls:
//
//   std::optional<std::string> device = RunPortDialog(this, workspace);

#include <QDialog>
#include <optional>
#include <string>

#include "core/forms/PortForm.h"
#include "core/workspace/Workspace.h"

class QComboBox;

namespace pv570 {

class PortDialog : public QDialog {
  Q_OBJECT

 public:
  // `sysRoot`: where the port list is read from ("/sys"; tests pass a fake).
  PortDialog(const Workspace& ws, QWidget* parent = nullptr, const std::string& sysRoot = "/sys");

  const PortForm& form() const { return form_; }
  void done(int result) override;

 private:
  const Workspace& ws_;
  PortForm form_;
  QComboBox* port_ = nullptr;
};

// Runs the dialog modally; the device chosen with OK, else nullopt.
std::optional<std::string> RunPortDialog(QWidget* parent, const Workspace& ws);

}  // namespace pv570
