// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PLC selection dialog ("PLC选择"): the protocol and the serial
// parameters of the panel-to-PLC link, bound to the PlcForm rules. Every
// change is applied at once (a protocol chosen brings its defaults; a typed
// station is brought into range and shown corrected).
//
// OK loads the chosen protocol's driver from NorvaleP1.dat (a failure is
// shown and the dialog stays open) and writes its position to In.dat;
// the project itself is changed only by the caller, with the edit the
// result carries. Cancel changes nothing.
//
// The main window calls:
//
//   std::optional<PlcDialogResult> r = RunPlcDialog(this, project, workspace);
//   if (r && r->choice.Changes(project)) push an undo command holding r->ToEdit();
//   if (r) statusBar pane 1 = QString::fromStdString(r->statusText);
//
// New project uses the same call on the workspace's start-up project and
// takes r->choice.code and r->choice.settings for Project::ResetAsNew.

#include <QDialog>
#include <cstdint>
#include <optional>
#include <string>

#include "core/forms/PlcForm.h"
#include "core/project/Project.h"
#include "core/workspace/Workspace.h"

namespace pv570 {

class PageBinder;

struct PlcDialogResult {
  PlcChoice choice;           // protocol code, its list position, the settings
  uint8_t driverVersion = 0;  // of the driver loaded on OK
  std::string statusText;     // "<protocol name>.<driver version>", UTF-8

  Edit ToEdit() const { return choice.ToEdit(); }
};

class PlcDialog : public QDialog {
  Q_OBJECT

 public:
  PlcDialog(const Project& project, const Workspace& ws, QWidget* parent = nullptr);

  const PlcForm& form() const { return form_; }
  // Set when OK closed the dialog.
  const std::optional<PlcDialogResult>& outcome() const { return result_; }

  void accept() override;
  void reject() override;

 private:
  const Workspace& ws_;
  PlcForm form_;
  std::optional<PlcDialogResult> result_;
  PageBinder* binder_ = nullptr;
};

// Runs the dialog modally. Nullopt when cancelled.
std::optional<PlcDialogResult> RunPlcDialog(QWidget* parent, const Project& project, const Workspace& ws);

}  // namespace pv570
