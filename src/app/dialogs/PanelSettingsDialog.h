// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panel settings dialog ("设置PV570"): initial screen, password, screen
// saver and control register, bound to the PanelSettingsForm rules. Every
// change is shown at once with what follows from it (which fields are
// enabled, the registers the ticked status functions use).
//
// The main window calls:
//
//   std::optional<ProjectSettings> s = RunPanelSettingsDialog(this, project.profile(), project.settings);
//   if (s) push an undo command holding ChangeSettings{*s};
//
// Cancel (the button or Escape) changes nothing.

#include <QDialog>
#include <optional>

#include "core/forms/PanelSettingsForm.h"

namespace pv570 {

class PageBinder;

class PanelSettingsDialog : public QDialog {
  Q_OBJECT

 public:
  PanelSettingsDialog(const ProtocolProfile& profile, const ProjectSettings& settings, QWidget* parent = nullptr);

  const PanelSettingsForm& form() const { return form_; }
  // The settings OK gave; nullopt until then, and after Cancel.
  const std::optional<ProjectSettings>& outcome() const { return outcome_; }

  void accept() override;
  void reject() override;

 private:
  uint8_t protocolCode_;
  PanelSettingsForm form_;
  std::optional<ProjectSettings> outcome_;
  PageBinder* binder_ = nullptr;
};

// Runs the dialog modally: the settings after OK, nullopt when cancelled.
std::optional<ProjectSettings> RunPanelSettingsDialog(QWidget* parent, const ProtocolProfile& profile,
                                                      const ProjectSettings& settings);

}  // namespace pv570
