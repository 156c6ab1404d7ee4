/*
 * Answers the Asker's questions with real Qt dialogs: standard message boxes with named buttons,
 * the file dialogs, and the project's own modal dialogs. Each method runs its dialog modally and
 * turns the result into the Asker's answer type. Where a dialog is cancelled, the answer is
 * nullopt, false, an empty path or the Cancel or Later choice. The panel settings and alarm list
 * editors are the exception: they pass on whatever their dialogs return.
 */
#include <QCoreApplication>
#include <QFileDialog>
#include <QPushButton>

#include "app/Asker.h"
#include "app/MessageBoxes.h"
#include "app/dialogs/AlarmListDialog.h"
#include "app/dialogs/PanelSettingsDialog.h"
#include "app/dialogs/PlcDialog.h"
#include "app/dialogs/PortDialog.h"
#include "app/ScreenDialogs.h"
#include "app/import/ImportDialog.h"

namespace pv570 {

void QtAsker::Inform(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text) {
  ShowMessage(parent, icon, caption, text);
}

bool QtAsker::Confirm(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
  NameStandardButtons(box);
  // Only Ok gives true; Cancel, Escape and closing the box all give false.
  return box.exec() == QMessageBox::Ok;
}

Asker::SaveChoice QtAsker::AskSave(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("PV570"), text,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  NameStandardButtons(box);
  // The default case covers Cancel as well as closing the box with Escape or the title bar.
  switch (box.exec()) {
    case QMessageBox::Save: return SaveChoice::Save;
    case QMessageBox::Discard: return SaveChoice::Discard;
    default: return SaveChoice::Cancel;
  }
}

Asker::RecoveryChoice QtAsker::AskRecovery(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("PV570"), text, QMessageBox::NoButton, parent);
  // The button texts go through the translation under the class's context, so they follow the
  // chosen language like the widgets' own texts.
  QPushButton* restore = box.addButton(QCoreApplication::translate("pv570::QtAsker", "恢复"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QCoreApplication::translate("pv570::QtAsker", "丢弃"), QMessageBox::DestructiveRole);
  QPushButton* later = box.addButton(QCoreApplication::translate("pv570::QtAsker", "以后再说"), QMessageBox::RejectRole);
  box.setDefaultButton(restore);
  // Escape and the window's close button press the reject button: the copy
  // is kept, never lost by hesitation.
  box.setEscapeButton(later);
  box.exec();
  // Any other outcome, including Escape or the close button, counts as Later.
  if (box.clickedButton() == restore) return RecoveryChoice::Restore;
  if (box.clickedButton() == discard) return RecoveryChoice::Discard;
  return RecoveryChoice::Later;
}

Asker::DiskChangeChoice QtAsker::AskChangedOnDisk(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("PV570"), text, QMessageBox::NoButton, parent);
  QPushButton* overwrite = box.addButton(QCoreApplication::translate("pv570::QtAsker", "覆盖"), QMessageBox::DestructiveRole);
  QPushButton* elsewhere = box.addButton(QCoreApplication::translate("pv570::QtAsker", "另存为..."), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QCoreApplication::translate("pv570::QtAsker", "取消"), QMessageBox::RejectRole);
  // Save as is the default, so Enter never overwrites the file on disk; only an explicit click on
  // the destructive button does.
  box.setDefaultButton(elsewhere);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == overwrite) return DiskChangeChoice::Overwrite;
  if (box.clickedButton() == elsewhere) return DiskChangeChoice::SaveElsewhere;
  return DiskChangeChoice::Cancel;
}

bool QtAsker::ConfirmImport(QWidget* parent) {
  ImportDialog dialog(parent);
  return dialog.exec() == QDialog::Accepted;
}

QString QtAsker::OpenFileName(QWidget* parent, const QString& caption, const QString& filter) {
  // The empty directory lets Qt pick where the dialog starts; cancelling returns an empty string.
  return QFileDialog::getOpenFileName(parent, caption, {}, filter);
}

QString QtAsker::SaveFileName(QWidget* parent, const QString& caption, const QString& filter,
                              QString* selectedFilter) {
  return QFileDialog::getSaveFileName(parent, caption, {}, filter, selectedFilter);
}

QString QtAsker::SaveFileNameAt(QWidget* parent, const QString& caption, const QString& filter,
                                const QString& suggested) {
  // `suggested` is the starting file name and directory.
  return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

std::optional<PlcChoice> QtAsker::ChoosePlc(QWidget* parent, const Project& project, const Workspace& ws) {
  // The dialog's result holds more than the choice; only the choice is returned.
  auto result = RunPlcDialog(parent, project, ws);
  if (!result) return std::nullopt;
  return result->choice;
}

std::optional<std::string> QtAsker::ChoosePort(QWidget* parent, const Workspace& ws) {
  return RunPortDialog(parent, ws);
}

std::optional<NewScreenAnswer> QtAsker::AskNewScreen(QWidget* parent, uint16_t initial,
                                                     const std::function<bool(uint16_t)>& exists) {
  // `exists` lets the dialog check whether a screen number is already taken while the user types;
  // `initial` is the number it starts with.
  NewScreenDialog dialog(*this, initial, exists, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Answer();
}

std::optional<uint16_t> QtAsker::AskCopyTarget(QWidget* parent, uint16_t current) {
  CopyScreenDialog dialog(*this, current, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Target();
}

std::optional<ProjectSettings> QtAsker::EditPanelSettings(QWidget* parent, const Project& project) {
  // The dialog edits the current settings within the limits of the project's panel profile.
  return RunPanelSettingsDialog(parent, project.profile(), project.settings);
}

// The alarm list is edited against the panel profile; what the dialog returns is passed on
// unchanged.
CAlarmList QtAsker::EditAlarmList(QWidget* parent, const Project& project) {
  return RunAlarmListDialog(parent, project.profile(), project.alarms);
}

}  // namespace pv570
