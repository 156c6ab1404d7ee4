// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the editor's GUI tests: a scripted Asker, windows on a scratch
// configuration folder, and mouse events sent straight to the canvas.

#include <QPoint>
#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/ask/Asker.h"
#include "app/MainWindow.h"
#include "app/files/ProjectFiles.h"
#include "app/commands/ComponentActions.h"
#include "app/commands/ScreenActions.h"
#include "app/commands/SettingsActions.h"
#include "app/views/ScreenListView.h"
#include "app/views/StatusPanes.h"
#include "core/forms/AlarmListForm.h"
#include "core/forms/PanelSettingsForm.h"
#include "support/datafiles_support.h"

class QAbstractButton;
class QWidget;

namespace pv570 {
class NumSpinBox;
}

namespace pv570::test {

// Answers from queues; an empty queue gives the cautious answer (cancel).
// Every message box is recorded.
class ScriptedAsker : public Asker {
 public:
  struct Shown {
    QString caption;
    QString text;
  };
  std::vector<Shown> shown;
  std::deque<bool> confirms;
  std::deque<SaveChoice> saves;
  std::deque<RecoveryChoice> recoveries;
  std::deque<DiskChangeChoice> diskChanges;
  std::deque<bool> importStarts;
  std::deque<QString> openNames;
  std::deque<QString> saveNames;
  std::deque<uint8_t> protocols;
  std::deque<NewScreenAnswer> newScreens;
  std::deque<uint16_t> copyTargets;
  // Each answers one panel settings or alarm list dialog through its form,
  // as a user would, and returns true for OK, false for Cancel.
  std::deque<std::function<bool(PanelSettingsForm&)>> panelSettings;
  std::deque<std::function<bool(AlarmListForm&)>> alarmLists;
  int saveQuestions = 0;

  void Inform(QWidget*, QMessageBox::Icon, const QString& caption, const QString& text) override {
    shown.push_back({caption, text});
  }
  bool Confirm(QWidget*, const QString& caption, const QString& text) override {
    shown.push_back({caption, text});
    return Take(confirms, false);
  }
  SaveChoice AskSave(QWidget*, const QString&) override {
    ++saveQuestions;
    return Take(saves, SaveChoice::Cancel);
  }
  // The recovery and changed-on-disk questions are recorded as boxes are.
  RecoveryChoice AskRecovery(QWidget*, const QString& text) override {
    shown.push_back({QStringLiteral("PV570"), text});
    return Take(recoveries, RecoveryChoice::Later);
  }
  DiskChangeChoice AskChangedOnDisk(QWidget*, const QString& text) override {
    shown.push_back({QStringLiteral("PV570"), text});
    return Take(diskChanges, DiskChangeChoice::Cancel);
  }
  bool ConfirmImport(QWidget*) override { return Take(importStarts, false); }
  QString OpenFileName(QWidget*, const QString&, const QString&) override { return Take(openNames, QString()); }
  QString SaveFileName(QWidget*, const QString&, const QString&, QString*) override {
    return Take(saveNames, QString());
  }
  // The names save dialogs were opened on.
  std::vector<QString> suggestedNames;
  QString SaveFileNameAt(QWidget*, const QString&, const QString&, const QString& suggested) override {
    suggestedNames.push_back(suggested);
    return Take(saveNames, QString());
  }
  // Answers the PLC dialog by choosing the next protocol of `protocols` in
  // its form, as a user picking it from the list and pressing OK would.
  std::optional<PlcChoice> ChoosePlc(QWidget*, const Project& project, const Workspace& ws) override {
    if (protocols.empty()) return std::nullopt;
    const uint8_t code = Take(protocols, uint8_t(0));
    PlcForm form = PlcForm::ForProject(project, ws.drivers);
    const auto& codes = ws.drivers.available;
    const auto at = std::find(codes.begin(), codes.end(), code);
    if (at == codes.end()) return std::nullopt;
    form.ChoosePosition(int(at - codes.begin()));
    auto choice = form.Confirm();
    if (!choice) return std::nullopt;
    return *choice;
  }
  std::optional<std::string> ChoosePort(QWidget*, const Workspace&) override { return std::nullopt; }
  // Answers the 在线模拟 dialog; the links it was opened on are kept.
  std::deque<OnlineOptions> onlineLinks;
  std::vector<OnlineOptions> onlineOffered;
  std::optional<OnlineOptions> AskOnlineLink(QWidget*, const OnlineOptions& last) override {
    onlineOffered.push_back(last);
    if (onlineLinks.empty()) return std::nullopt;
    return Take(onlineLinks, OnlineOptions{});
  }
  std::optional<NewScreenAnswer> AskNewScreen(QWidget*, uint16_t, const std::function<bool(uint16_t)>&) override {
    if (newScreens.empty()) return std::nullopt;
    return Take(newScreens, NewScreenAnswer{});
  }
  std::optional<uint16_t> AskCopyTarget(QWidget*, uint16_t) override {
    if (copyTargets.empty()) return std::nullopt;
    return Take(copyTargets, uint16_t(0));
  }
  std::optional<ProjectSettings> EditPanelSettings(QWidget*, const Project& project) override {
    if (panelSettings.empty()) return std::nullopt;
    PanelSettingsForm form(project.profile(), project.settings);
    auto script = Take(panelSettings, {});
    if (!script(form)) return std::nullopt;
    return form.ConfirmedSettings();
  }
  CAlarmList EditAlarmList(QWidget*, const Project& project) override {
    if (alarmLists.empty()) return project.alarms;
    AlarmListForm form(project.profile(), project.alarms);
    auto script = Take(alarmLists, {});
    return script(form) ? form.Confirmed() : form.Cancelled();
  }
  QString LastText() const { return shown.empty() ? QString() : shown.back().text; }

 private:
  template <typename T>
  static T Take(std::deque<T>& q, T otherwise) {
    if (q.empty()) return otherwise;
    T v = std::move(q.front());
    q.pop_front();
    return v;
  }
};

// A window over the build tree's data files with its own configuration folder.
struct EditorFixture {
  TempDir config;
  TempDir files;
  std::shared_ptr<ScriptedAsker> asker = std::make_shared<ScriptedAsker>();
  std::unique_ptr<MainWindow> window;

  EditorFixture();
  // Runs New project with the protocol (default: the sample project's, 3).
  void NewProject(uint8_t protocol = 3);
  MainWindow& w() { return *window; }
  Project& project();
  // The bytes of the project as it would be saved.
  std::vector<uint8_t> Bytes();
  // A new window that keeps recovery copies in `stateDir`.
  void UseStateDir(const std::string& stateDir);
  // Another window on the same configuration folder.
  std::unique_ptr<MainWindow> AnotherWindow(std::shared_ptr<ScriptedAsker> asker);
};

// The file's own name and two more leading to it (a symbolic link and a hard
// link made in `dir`): what an output must never be written to when the file
// is the open project's.
std::vector<std::string> NamesOf(const std::string& file, const TempDir& dir);

// Mouse events on the canvas at its widget's pixels (canvas pixels at 1x).
void Press(QWidget* canvas, QPoint p, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void MoveTo(QWidget* canvas, QPoint p, bool leftHeld = false);
void Release(QWidget* canvas, QPoint p);
void Click(QWidget* canvas, QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types the text into the widget as key presses, any characters (QTest
// types ASCII only).
void Type(QWidget* widget, const QString& text);
// Replaces a number box's text by typing `digits`, as a user selecting the
// field and typing over it.
void TypeNumber(NumSpinBox* box, const char* digits);
// Shows the window and waits until it is active, so its shortcuts work.
void ShowActive(QWidget* window);

// What a screen reader or UI automation does to a check box or a radio
// button: its accessible toggle action, no mouse click.
void ToggleAccessibly(QAbstractButton* button);
// The caption a screen reader names a control by when it asks for the
// control's label: the text of the label that names it, empty when none does.
QString AccessibleLabel(QWidget* control);

}  // namespace pv570::test

namespace pv570::test {

// The bytes of a file, or none where it cannot be read.
std::vector<uint8_t> ReadOrEmpty(const std::string& path);

// What a person sees wrong in a page or a dialog, in the language of the
// moment: a caption cut off (wider or taller than its widget), a control
// outside `root`, two visible controls over each other, a control without
// an accessible name. Each is a test failure naming `what` and the control.
void ExpectTidy(QWidget* root, const QString& what);

}  // namespace pv570::test
