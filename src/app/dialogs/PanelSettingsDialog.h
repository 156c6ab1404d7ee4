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

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

namespace pv570 {

class NumSpinBox;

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
  void Refresh();

  uint8_t protocolCode_;
  PanelSettingsForm form_;
  std::optional<ProjectSettings> outcome_;

  NumSpinBox* initialScreen_ = nullptr;
  NumSpinBox* password_ = nullptr;
  QComboBox* saverTime_ = nullptr;
  QButtonGroup* saverAction_ = nullptr;
  NumSpinBox* saverScreen_ = nullptr;
  QComboBox* controlArea_ = nullptr;
  NumSpinBox* controlRegister_ = nullptr;
  NumSpinBox* controlStation_ = nullptr;
  QGroupBox* peripheral_ = nullptr;
  QCheckBox* status_[3] = {};
  QLabel* direction_[3] = {};
  QLabel* register_[3] = {};
};

// Runs the dialog modally: the settings after OK, nullopt when cancelled.
std::optional<ProjectSettings> RunPanelSettingsDialog(QWidget* parent, const ProtocolProfile& profile,
                                                      const ProjectSettings& settings);

}  // namespace pv570
