// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QFileDialog>
#include <QPushButton>

#include "app/dialogs/OnlineDialog.h"
#include "app/ask/Asker.h"
#include "app/ask/MessageBoxes.h"
#include "app/dialogs/AlarmListDialog.h"
#include "app/dialogs/PanelSettingsDialog.h"
#include "app/dialogs/PlcDialog.h"
#include "app/dialogs/PortDialog.h"
#include "app/dialogs/ScreenDialogs.h"
#include "app/dialogs/ImportDialog.h"

namespace pv570 {

void QtAsker::Inform(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text) {
  ShowMessage(parent, icon, caption, text);
}

bool QtAsker::Confirm(QWidget* parent, const QString& caption, const QString& text) {
  // Only the OK button gives true; Cancel, Escape and closing the window give false.
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
  NameStandardButtons(box);
  return box.exec() == QMessageBox::Ok;
}

// Save and Discard map to their choices; anything else, Escape included, counts as Cancel.
Asker::SaveChoice QtAsker::AskSave(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("PV570"), text,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  NameStandardButtons(box);
  switch (box.exec()) {
    case QMessageBox::Save: return SaveChoice::Save;
    case QMessageBox::Discard: return SaveChoice::Discard;
    default: return SaveChoice::Cancel;
  }
}

namespace {

// A question with three answers, the last of which Escape and the window's
// close button give: nothing is lost by hesitation. Returns 0, 1 or 2.
int AskThreeWay(QWidget* parent, QMessageBox::Icon icon, const QString& text, const char* const (&answers)[3],
                const QMessageBox::ButtonRole (&roles)[3], int preferred) {
  // The box starts with no standard buttons, so the three added below are its only buttons.
  QMessageBox box(icon, QStringLiteral("PV570"), text, QMessageBox::NoButton, parent);
  QPushButton* buttons[3];
  for (int i = 0; i < 3; ++i) {
    // Each answer is translated in the "pv570::QtAsker" context, the same context its
    // QT_TRANSLATE_NOOP marker names.
    buttons[i] = box.addButton(QCoreApplication::translate("pv570::QtAsker", answers[i]), roles[i]);
  }
  // `preferred` picks the button Enter presses; it must be 0, 1 or 2.
  box.setDefaultButton(buttons[preferred]);
  // Escape and the close button act as the third button, which the loop below turns into 2.
  box.setEscapeButton(buttons[2]);
  box.exec();
  // Only the first two buttons are checked; any other outcome returns 2.
  for (int i = 0; i < 2; ++i) {
    if (box.clickedButton() == buttons[i]) return i;
  }
  return 2;
}

}  // namespace

Asker::RecoveryChoice QtAsker::AskRecovery(QWidget* parent, const QString& text) {
  // QT_TRANSLATE_NOOP only marks the strings for extraction; they are translated when AskThreeWay
  // adds the buttons.
  static const char* const kAnswers[3] = {QT_TRANSLATE_NOOP("pv570::QtAsker", "恢复"),
                                          QT_TRANSLATE_NOOP("pv570::QtAsker", "丢弃"),
                                          QT_TRANSLATE_NOOP("pv570::QtAsker", "以后再说")};
  static const QMessageBox::ButtonRole kRoles[3] = {QMessageBox::AcceptRole, QMessageBox::DestructiveRole,
                                                    QMessageBox::RejectRole};
  // The choices go by position, so their order must match kAnswers and kRoles; index 2, Later, is
  // what Escape gives.
  const RecoveryChoice choices[3] = {RecoveryChoice::Restore, RecoveryChoice::Discard, RecoveryChoice::Later};
  // Restore is the default answer.
  return choices[AskThreeWay(parent, QMessageBox::Question, text, kAnswers, kRoles, 0)];
}

Asker::DiskChangeChoice QtAsker::AskChangedOnDisk(QWidget* parent, const QString& text) {
  static const char* const kAnswers[3] = {QT_TRANSLATE_NOOP("pv570::QtAsker", "覆盖"),
                                          QT_TRANSLATE_NOOP("pv570::QtAsker", "另存为..."),
                                          QT_TRANSLATE_NOOP("pv570::QtAsker", "取消")};
  static const QMessageBox::ButtonRole kRoles[3] = {QMessageBox::DestructiveRole, QMessageBox::AcceptRole,
                                                    QMessageBox::RejectRole};
  const DiskChangeChoice choices[3] = {DiskChangeChoice::Overwrite, DiskChangeChoice::SaveElsewhere,
                                       DiskChangeChoice::Cancel};
  // The default is Save As, index 1, so Enter never overwrites; Overwrite takes the destructive
  // role and must be clicked.
  return choices[AskThreeWay(parent, QMessageBox::Warning, text, kAnswers, kRoles, 1)];
}

bool QtAsker::ConfirmImport(QWidget* parent) {
  // Only an Accepted result confirms the import.
  ImportDialog dialog(parent);
  return dialog.exec() == QDialog::Accepted;
}

QString QtAsker::OpenFileName(QWidget* parent, const QString& caption, const QString& filter) {
  // An empty directory leaves the start folder to QFileDialog; cancelling returns an empty string.
  return QFileDialog::getOpenFileName(parent, caption, {}, filter);
}

QString QtAsker::SaveFileName(QWidget* parent, const QString& caption, const QString& filter,
                              QString* selectedFilter) {
  // `selectedFilter` is passed straight through and may be null, as the address dock passes it.
  return QFileDialog::getSaveFileName(parent, caption, {}, filter, selectedFilter);
}

QString QtAsker::SaveFileNameAt(QWidget* parent, const QString& caption, const QString& filter,
                                const QString& suggested) {
  // `suggested` is the initial path, so the file dialog opens on that name.
  return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

std::optional<PlcChoice> QtAsker::ChoosePlc(QWidget* parent, const Project& project, const Workspace& ws) {
  // Only the choice is returned; the driver version and status text of the result are dropped
  // here.
  auto result = RunPlcDialog(parent, project, ws);
  if (!result) return std::nullopt;
  return result->choice;
}

std::optional<OnlineOptions> QtAsker::AskOnlineLink(QWidget* parent, const OnlineOptions& last) {
  OnlineDialog dialog(last, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Chosen is read after exec while the dialog is still alive.
  return dialog.Chosen();
}

std::optional<std::string> QtAsker::ChoosePort(QWidget* parent, const Workspace& ws) {
  return RunPortDialog(parent, ws);
}

std::optional<NewScreenAnswer> QtAsker::AskNewScreen(QWidget* parent, uint16_t initial,
                                                     const std::function<bool(uint16_t)>& exists) {
  // The asker itself is passed in, so the dialog's warnings go through the same Inform.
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
  // The dialog gets the project's protocol profile and its current settings.
  return RunPanelSettingsDialog(parent, project.profile(), project.settings);
}

CAlarmList QtAsker::EditAlarmList(QWidget* parent, const Project& project) {
  return RunAlarmListDialog(parent, project.profile(), project.alarms);
}

}  // namespace pv570
