// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panel settings ("设置PV570"): the screen shown at power-up, the
// password, the screen saver, and the control register through which the
// PLC and the panel exchange the screen number and the clock. The form holds
// the working values while the dialog is open and answers, after every
// change, what each control shows and whether it is enabled; nothing reaches
// the project until Confirm(), whose settings become one edit.
//
// The clock module cannot be switched on here (its check box is never
// shown), but a project that has it keeps it, and its register is shown.

#include <cstdint>
#include <string>

#include "core/forms/FieldState.h"
#include "core/project/ProjectEdit.h"
#include "core/project/ProjectSettings.h"
#include "core/protocol/ProtocolProfile.h"

namespace pv570 {

// The three functions of the status control, in bit order.
enum class StatusFunction : uint8_t { AutoChangeScreen = 0, ReportScreen = 1, ClockModule = 2 };

class PanelSettingsForm {
 public:
  // The working values are taken from `settings`, each brought into the
  // range its field allows; `settings.statusStride` is read only.
  PanelSettingsForm(const ProtocolProfile& profile, const ProjectSettings& settings);

  NumField InitialScreen() const;   // "初始画面号:" 0..65535
  NumField Password() const;        // "口令:" 0..9999
  ChoiceField SaverTime() const;    // "屏幕保护:" "从不" .. "1小时后"
  // The radio pair "关闭背景光" (0) and "显示画面" (1).
  ChoiceField SaverAction() const;
  NumField SaverScreen() const;     // beside "显示画面"; enabled with it
  ChoiceField ControlArea() const;  // "控制寄存器号:" the register areas
  NumField ControlRegister() const;
  NumField ControlStation() const;  // "PLC局号:"

  CheckField Status(StatusFunction f) const;
  // The direction label beside a function's check box ("(PV570<-PLC)" or
  // "(PV570->PLC)"), enabled with its box.
  LabelField Direction(StatusFunction f) const;
  // The register a ticked function uses ("对应D100"); hidden when unticked.
  LabelField Register(StatusFunction f) const;
  // The "外围控制" group of the clock module.
  bool peripheralGroupShown() const { return false; }

  void SetInitialScreen(int64_t typed);
  void SetPassword(int64_t typed);
  void ChooseSaverTime(int index);
  void ChooseSaverAction(int action);
  void SetSaverScreen(int64_t typed);
  void ChooseControlArea(int index);
  void SetControlRegister(int64_t typed);
  void SetControlStation(int64_t typed);
  // Ignored while the box is disabled or hidden.
  void SetStatus(StatusFunction f, bool on);

  const ProjectSettings& working() const { return working_; }
  // OK: the project's settings with the dialog's values (the status control
  // keeps only its three function bits), as one edit.
  ProjectSettings ConfirmedSettings() const;
  Edit Confirm() const { return ChangeSettings{ConfirmedSettings()}; }
  // Cancel: the working values are those the form was opened with.
  void Cancel();

 private:
  bool anyStatus() const;
  bool statusOn(StatusFunction f) const;
  void Clamp();

  ProtocolProfile profile_;
  ProjectSettings original_;
  ProjectSettings working_;
};

}  // namespace pv570
