// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/SettingsActions.h"

#include "app/ask/Asker.h"
#include "app/document/EditorDocument.h"
#include "core/forms/PlcForm.h"
#include "core/project/ProjectForms.h"

namespace pv570 {

// The workspace is held by const reference: it is only read here, and the caller keeps it alive.
SettingsActions::SettingsActions(EditorDocument& document, const Workspace& workspace, Asker& asker,
                                 QWidget& window)
    : QObject(&window), document_(document), workspace_(workspace), asker_(asker), window_(window) {}

void SettingsActions::ChoosePlc() {
  const Project& project = document_.project();
  if (!project.open) return;
  const auto choice = asker_.ChoosePlc(&window_, project, workspace_);
  // A cancelled dialog, or a choice that matches the project's current PLC, makes no undo step.
  if (!choice || !choice->Changes(project)) return;
  // protocolChanged is emitted only when Apply reports success.
  if (document_.Apply(choice->ToEdit(), tr("PLC选择"))) emit protocolChanged();
}

void SettingsActions::ChoosePort() {
  // The chosen device is shown in the status bar for 3000 ms; the project is not touched.
  if (auto device = asker_.ChoosePort(&window_, workspace_)) emit message(QString::fromStdString(*device), 3000);
}

void SettingsActions::EditPanelSettings() {
  const Project& project = document_.project();
  if (!project.open) return;
  // OK marks the project modified even when nothing was changed.
  if (auto settings = asker_.EditPanelSettings(&window_, project)) {
    (void)document_.ApplyAlways(ChangeSettings{*settings}, tr("设置PV570"));
  }
}

void SettingsActions::EditAlarmList() {
  const Project& project = document_.project();
  if (!project.open || !project.profile().alarmListEnabled) return;
  // The dialog's result is not optional, so the list it returns is always handed to Apply.
  CAlarmList after = asker_.EditAlarmList(&window_, project);
  (void)document_.Apply(ReplaceAlarmList{std::move(after)}, tr("报警列表"));
}

}  // namespace pv570
