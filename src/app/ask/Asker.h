// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every question the editor puts to the user in a modal box goes through an
// Asker, so the GUI tests answer them without driving native modal dialogs.
// QtAsker (the program's) shows the real boxes and dialogs.

#include <QMessageBox>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/modbus/OnlineLink.h"
#include "core/forms/PlcForm.h"
#include "core/project/Project.h"
#include "core/workspace/Workspace.h"

namespace pv570 {

struct NewScreenAnswer {
  uint16_t number = 0;
  QString description;
};

class Asker {
 public:
  enum class SaveChoice { Save, Discard, Cancel };
  enum class RecoveryChoice { Restore, Discard, Later };
  enum class DiskChangeChoice { Overwrite, SaveElsewhere, Cancel };

  virtual ~Asker() = default;
  // A message box with an OK button.
  virtual void Inform(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text) = 0;
  // An OK/Cancel question; true for OK.
  virtual bool Confirm(QWidget* parent, const QString& caption, const QString& text) = 0;
  // Save, discard or keep the project open.
  virtual SaveChoice AskSave(QWidget* parent, const QString& text) = 0;
  // A copy of unsaved changes left by an editor that ended: restore it,
  // discard it, or keep it and ask again at the next start (Escape and
  // closing the box keep it).
  virtual RecoveryChoice AskRecovery(QWidget* parent, const QString& text) = 0;
  // The project's file was changed by someone else since it was read or
  // written: overwrite it, save under another name, or do not save.
  virtual DiskChangeChoice AskChangedOnDisk(QWidget* parent, const QString& text) = 0;
  // The old project import's dialog: true when the user starts the
  // conversion, false when cancelled or closed.
  virtual bool ConfirmImport(QWidget* parent) = 0;
  // Empty when cancelled.
  virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& filter) = 0;
  // `selectedFilter` receives the filter chosen. Empty when cancelled.
  virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& filter,
                               QString* selectedFilter) = 0;
  // A save dialog that opens on `suggested` (a file name, with its folder).
  // Empty when cancelled.
  virtual QString SaveFileNameAt(QWidget* parent, const QString& caption, const QString& filter,
                                 const QString& suggested) {
    (void)suggested;
    return SaveFileName(parent, caption, filter, nullptr);
  }
  // The PLC selection dialog opened on `project`: the protocol with its link
  // values, or nullopt when cancelled.
  virtual std::optional<PlcChoice> ChoosePlc(QWidget* parent, const Project& project, const Workspace& ws) = 0;
  // The serial port dialog: the device chosen, or nullopt when cancelled.
  virtual std::optional<std::string> ChoosePort(QWidget* parent, const Workspace& ws) = 0;
  // The 在线模拟 dialog opened on the link chosen last; nullopt when cancelled.
  virtual std::optional<OnlineOptions> AskOnlineLink(QWidget* parent, const OnlineOptions& last) {
    (void)parent;
    (void)last;
    return std::nullopt;
  }
  // The new-screen dialog; `exists` tells a number already in use, which
  // the dialog refuses without closing.
  virtual std::optional<NewScreenAnswer> AskNewScreen(QWidget* parent, uint16_t initial,
                                                      const std::function<bool(uint16_t)>& exists) = 0;
  // The copy-screen dialog: the target number, or nullopt when cancelled.
  virtual std::optional<uint16_t> AskCopyTarget(QWidget* parent, uint16_t current) = 0;
  // The panel settings dialog on the project's settings: the settings OK
  // gives, or nullopt when cancelled.
  virtual std::optional<ProjectSettings> EditPanelSettings(QWidget* parent, const Project& project) = 0;
  // The alarm list editor on the project's list: the list the project holds
  // afterwards (Cancel brings back the texts, not the start coil).
  virtual CAlarmList EditAlarmList(QWidget* parent, const Project& project) = 0;
};

// The real boxes and dialogs.
class QtAsker final : public Asker {
 public:
  void Inform(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text) override;
  bool Confirm(QWidget* parent, const QString& caption, const QString& text) override;
  SaveChoice AskSave(QWidget* parent, const QString& text) override;
  RecoveryChoice AskRecovery(QWidget* parent, const QString& text) override;
  DiskChangeChoice AskChangedOnDisk(QWidget* parent, const QString& text) override;
  bool ConfirmImport(QWidget* parent) override;
  QString OpenFileName(QWidget* parent, const QString& caption, const QString& filter) override;
  QString SaveFileName(QWidget* parent, const QString& caption, const QString& filter,
                       QString* selectedFilter) override;
  QString SaveFileNameAt(QWidget* parent, const QString& caption, const QString& filter,
                         const QString& suggested) override;
  std::optional<PlcChoice> ChoosePlc(QWidget* parent, const Project& project, const Workspace& ws) override;
  std::optional<std::string> ChoosePort(QWidget* parent, const Workspace& ws) override;
  std::optional<OnlineOptions> AskOnlineLink(QWidget* parent, const OnlineOptions& last) override;
  std::optional<NewScreenAnswer> AskNewScreen(QWidget* parent, uint16_t initial,
                                              const std::function<bool(uint16_t)>& exists) override;
  std::optional<uint16_t> AskCopyTarget(QWidget* parent, uint16_t current) override;
  std::optional<ProjectSettings> EditPanelSettings(QWidget* parent, const Project& project) override;
  CAlarmList EditAlarmList(QWidget* parent, const Project& project) override;
};

}  // namespace pv570
