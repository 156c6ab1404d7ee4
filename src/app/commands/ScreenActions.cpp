// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/ScreenActions.h"

#include "app/ask/Asker.h"
#include "app/document/EditorDocument.h"
#include "app/ask/EditorMessages.h"
#include "core/forms/PanelText.h"
#include "core/project/ScreenCommands.h"
#include "core/project/TextLimits.h"

namespace pv570 {
namespace {

// Core messages are UTF-8; the explicit length converts the whole string.
QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

ScreenActions::ScreenActions(EditorDocument& document, Asker& asker, QWidget& window)
    : QObject(&window), document_(document), asker_(asker), window_(window) {}

// Every refusal from the core is shown in one warning box titled with the program name.
void ScreenActions::Warn(const std::string& text) {
  asker_.Inform(&window_, QMessageBox::Warning, QStringLiteral("PV570"), FromUtf8(text));
}

void ScreenActions::NewScreen() {
  Project& project = document_.project();
  if (!project.open) return;
  const CMainView* current = project.CurrentScreen();
  // The suggested number follows the current screen (after screen 7 the dialog proposes 8); with
  // no current screen it proposes 1.
  const uint16_t initial = current ? uint16_t(current->number + 1) : uint16_t(1);
  // The callback lets the dialog check numbers against every screen in the project.
  auto answer = asker_.AskNewScreen(&window_, initial, [this](uint16_t n) {
    return document_.project().FindScreenAnywhere(n);
  });
  // Cancel, number 0, or a number already in use (checked again here) each leave the project
  // unchanged without a message.
  if (!answer || answer->number == 0 || project.FindScreenAnywhere(answer->number)) return;
  // The description is converted to the panel's text form and capped at kMaxDescriptionBytes; a
  // refusal is shown and no screen is made.
  auto description = PanelTextFromUtf8(answer->description.toStdString(), kMaxDescriptionBytes);
  if (!description) return Warn(description.error());
  auto edit = NewScreenEdit(project, answer->number, std::move(*description));
  if (!edit) return Warn(edit.error());
  (void)document_.Apply(std::move(*edit), tr("新建画面"));
}

void ScreenActions::CopyScreen() {
  Project& project = document_.project();
  const CMainView* source = project.CurrentScreen();
  if (!project.open || !source) return;
  const auto target = asker_.AskCopyTarget(&window_, source->number);
  // Copying a screen onto its own number does nothing.
  if (!target || *target == source->number) return;
  // An existing target screen is replaced only after the user confirms the replacement.
  if (project.FindScreenAnywhere(*target) &&
      !asker_.Confirm(&window_, QString::fromUtf8(msg::kScreenExistsCaption.get()),
                      FromUtf8(msg::ScreenExistsReplace(*target)))) {
    return;
  }
  auto edit = CopyScreenEdit(project, *target);
  if (!edit) return Warn(edit.error());
  (void)document_.Apply(std::move(*edit), tr("复制画面"));
}

void ScreenActions::DeleteScreen() {
  Project& project = document_.project();
  const CMainView* current = project.CurrentScreen();
  if (!project.open || !current) return;
  // Deletion always asks first, naming the current screen's number.
  if (!asker_.Confirm(&window_, QString::fromUtf8(msg::kDeleteScreenCaption.get()),
                      FromUtf8(msg::ConfirmDeleteScreen(current->number)))) {
    return;
  }
  // The edit removes the project's current screen, which is the one just confirmed.
  auto edit = DeleteScreenEdit(project);
  if (!edit) return Warn(edit.error());
  (void)document_.Apply(std::move(*edit), tr("删除画面"));
}

}  // namespace pv570
