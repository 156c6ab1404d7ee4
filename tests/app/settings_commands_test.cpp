// SPDX-License-Identifier: GPL-3.0-or-later
// The panel settings and alarm list commands of the editor window, through
// the real dialogs: what OK and Cancel leave in the project and its history.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <functional>

#include "app/document/EditorDocument.h"
#include "app/app_support.h"
#include "app/dialogs/AlarmListDialog.h"
#include "app/dialogs/PanelSettingsDialog.h"
#include "app/dialogs/dialog_controls.h"
#include "app/widgets/NumSpinBox.h"

namespace pv570::test {
namespace {

// Opens the real dialogs for these two commands; the other questions are
// scripted.
class RealSettingsDialogs final : public ScriptedAsker {
 public:
  // Runs the real panel settings dialog on the project's profile and settings instead of taking a
  // scripted answer.
  std::optional<ProjectSettings> EditPanelSettings(QWidget* parent, const Project& project) override {
    return RunPanelSettingsDialog(parent, project.profile(), project.settings);
  }
  CAlarmList EditAlarmList(QWidget* parent, const Project& project) override {
    return RunAlarmListDialog(parent, project.profile(), project.alarms);
  }
};

// Swaps in the real-dialog asker and rebuilds the window with it, so the window's commands open
// the real dialogs.
struct RealDialogsFixture : EditorFixture {
  std::shared_ptr<RealSettingsDialogs> real = std::make_shared<RealSettingsDialogs>();
  RealDialogsFixture() {
    asker = real;
    window = AnotherWindow(real);
  }
};

// Runs `act` on the dialog of type D as soon as `open` shows it modally;
// `act` closes it. A dialog still open after a while is rejected, so a
// failing test cannot hang.
template <typename D>
void WhileOpen(const std::function<void()>& open, const std::function<void(D&)>& act) {
  bool seen = false;
  // The zero-delay timer fires once open() has entered the dialog's modal loop. `seen` and `act`
  // live in this frame, which is still running at that point.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
    // If no dialog of type D is modal, seen stays false and the expectation at the end fails.
    if (!dialog) return;
    seen = true;
    act(*dialog);
  });
  // The guard is not single-shot: every 5 s it rejects whatever modal dialog is open, for as long
  // as the guard exists.
  QTimer guard;
  guard.setInterval(5000);
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
  });
  guard.start();
  open();
  EXPECT_TRUE(seen) << "the dialog was not shown";
}

// Clicks the centre of a cell in the grid's viewport coordinates.
void ClickCell(QTableWidget* grid, int row, int column) {
  const QRect cell = grid->visualRect(grid->model()->index(row, column));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// The command is disabled until a project exists. Cancel changes nothing and adds no step. OK with
// initial screen 9 and the auto-change box checked makes one undo step, and undoing it gives back
// the original settings and the unmodified state.
TEST(PanelSettingsCommand, OkIsOneUndoStepAndCancelChangesNothing) {
  RealDialogsFixture f;
  EXPECT_FALSE(f.w().action(Command::PanelSettings)->isEnabled());
  f.NewProject(42);
  QAction* command = f.w().action(Command::PanelSettings);
  ASSERT_TRUE(command->isEnabled());
  const ProjectSettings before = f.project().settings;

  WhileOpen<PanelSettingsDialog>([&] { command->trigger(); }, [](PanelSettingsDialog& d) {
    TypeOver(Control<NumSpinBox>(d, "初始画面号:"), "9");
    QTest::mouseClick(Control<QPushButton>(d, "取消"), Qt::LeftButton);
  });
  EXPECT_EQ(f.project().settings, before);
  EXPECT_FALSE(f.w().document().isModified());
  EXPECT_EQ(f.w().document().undoStack().count(), 0);

  WhileOpen<PanelSettingsDialog>([&] { command->trigger(); }, [](PanelSettingsDialog& d) {
    TypeOver(Control<NumSpinBox>(d, "初始画面号:"), "9");
    Control<QCheckBox>(d, "自动变换显示画面,")->click();
    QTest::mouseClick(Control<QPushButton>(d, "确定"), Qt::LeftButton);
  });
  EXPECT_EQ(f.project().settings.initialScreen, 9);
  EXPECT_EQ(f.project().settings.statusControl, kStatusAutoChangeScreen);
  EXPECT_TRUE(f.w().document().isModified());
  EXPECT_EQ(f.w().document().undoStack().count(), 1);

  ASSERT_TRUE(f.w().action(Command::Undo)->isEnabled());
  f.w().action(Command::Undo)->trigger();
  EXPECT_EQ(f.project().settings, before);
  EXPECT_FALSE(f.w().document().isModified());
}

// A scripted form that returns true counts as OK even with nothing changed, so the project becomes
// modified. Returning false discards the password the form set, which stays 0.
TEST(PanelSettingsCommand, OkMarksTheProjectModifiedEvenWithoutAChange) {
  EditorFixture f;
  f.NewProject(3);
  f.asker->panelSettings.push_back([](PanelSettingsForm&) { return true; });
  f.w().action(Command::PanelSettings)->trigger();
  EXPECT_TRUE(f.w().document().isModified());
  f.asker->panelSettings.push_back([](PanelSettingsForm& form) {
    form.SetPassword(77);
    return false;
  });
  f.w().action(Command::PanelSettings)->trigger();
  EXPECT_EQ(f.project().settings.password, 0);
}

// The two alarm texts are set directly on the project, so they add no undo step and the counts
// start at 0.
class AlarmListCommand : public ::testing::Test {
 protected:
  AlarmListCommand() {
    f.NewProject(3);
    f.project().alarms.texts = {"a", "b"};
    command = f.w().action(Command::AlarmList);
  }
  QUndoStack& undo() { return f.w().document().undoStack(); }
  RealDialogsFixture f;
  QAction* command = nullptr;
};

TEST_F(AlarmListCommand, OkIsOneUndoStep) {
  ASSERT_TRUE(command->isEnabled());
  const CAlarmList before = f.project().alarms;
  WhileOpen<AlarmListDialog>([&] { command->trigger(); }, [](AlarmListDialog& d) {
    // Row 2 lies past the two existing texts, so typing there and pressing Return appends "new".
    // The "z" added to row 0 has no Return, yet the result "az" shows that OK takes it too.
    ClickCell(d.grid(), 2, 1);
    QTest::keyClicks(d.editor(), QStringLiteral("new"));
    QTest::keyClick(d.editor(), Qt::Key_Return);
    ClickCell(d.grid(), 0, 1);
    QTest::keyClicks(d.editor(), QStringLiteral("z"));
    QTest::mouseClick(Control<QPushButton>(d, "确定"), Qt::LeftButton);
  });
  EXPECT_EQ(f.project().alarms.texts, (std::vector<std::string>{"az", "b", "new"}));
  EXPECT_EQ(undo().count(), 1);
  EXPECT_TRUE(f.w().document().isModified());
  ASSERT_TRUE(f.w().action(Command::Undo)->isEnabled());
  f.w().action(Command::Undo)->trigger();
  EXPECT_EQ(f.project().alarms, before);
  EXPECT_FALSE(f.w().document().isModified());
}

// Cancel drops the text edited by Backspace. In the second run the texts are still unchanged, yet
// the address typed as 100 is kept as one undo step.
TEST_F(AlarmListCommand, CancelLeavesTheTextsWithoutAStep) {
  WhileOpen<AlarmListDialog>([&] { command->trigger(); }, [](AlarmListDialog& d) {
    ClickCell(d.grid(), 0, 1);
    QTest::keyClick(d.editor(), Qt::Key_Backspace);
    QTest::mouseClick(Control<QPushButton>(d, "取消"), Qt::LeftButton);
  });
  EXPECT_EQ(f.project().alarms.texts, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(undo().count(), 0);
  EXPECT_FALSE(f.w().document().isModified());

  // A start coil typed before cancelling stays, as one step.
  WhileOpen<AlarmListDialog>([&] { command->trigger(); }, [](AlarmListDialog& d) {
    ClickCell(d.grid(), 0, 1);
    QTest::keyClick(d.editor(), Qt::Key_Backspace);
    TypeOver(Control<NumSpinBox>(d, "地址:"), "100");
    QTest::mouseClick(Control<QPushButton>(d, "取消"), Qt::LeftButton);
  });
  EXPECT_EQ(f.project().alarms.texts, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(f.project().alarms.address, 100);
  EXPECT_EQ(undo().count(), 1);
}

TEST(AlarmListMenu, NeedsAnOpenProject) {
  EditorFixture f;
  EXPECT_FALSE(f.w().action(Command::AlarmList)->isEnabled());
  f.NewProject(3);
  EXPECT_TRUE(f.w().action(Command::AlarmList)->isEnabled());
  // The scripted form edits row 0 to "x" and returns true, which leaves the alarm list holding
  // just "x".
  f.asker->alarmLists.push_back([](AlarmListForm& form) {
    form.ClickRow(0);
    form.SetEditText("x");
    return true;
  });
  f.w().action(Command::AlarmList)->trigger();
  EXPECT_EQ(f.project().alarms.texts, (std::vector<std::string>{"x"}));
}

}  // namespace
}  // namespace pv570::test
