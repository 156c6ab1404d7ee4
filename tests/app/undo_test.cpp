// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of every kind of change, and the component clipboard.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "app/views/CanvasWidget.h"
#include "app/document/EditorDocument.h"
#include "app/pages/ScreenPage.h"
#include "app/app_support.h"
#include "app/widgets/NumSpinBox.h"
#include "core/project/ProjectMessages.h"

namespace pv570::test {
namespace {

// Every kind of edit is made once, then all steps are undone and redone; the project must return
// to the same bytes at both ends.
TEST(Undo, EveryKindOfStepUndoesToTheSameBytesAndRedoes) {
  EditorFixture f;
  f.NewProject();
  f.w().show();
  QWidget* canvas = f.w().canvas();
  const auto start = f.Bytes();

  // One step of every kind the editor makes.
  for (ComponentKind kind : {ComponentKind::Text, ComponentKind::Register, ComponentKind::Light,
                             ComponentKind::FunctionKey, ComponentKind::Bar, ComponentKind::Trend,
                             ComponentKind::DynamicText}) {
    f.w().components().ToggleInsert(kind);
    // Positions come from the kind's enum value times 18, so each click lands on its own spot
    // along the top row.
    Click(canvas, {int(kind) * 18, 9});
  }
  Press(canvas, {20, 15});  // select the text under the others and drag it
  // Moving in 2-pixel steps with the button held makes this a drag rather than a click.
  for (int x = 22; x <= 60; x += 2) MoveTo(canvas, {x, 15}, true);
  Release(canvas, {60, 15});
  f.w().components().Copy();
  f.w().components().Delete();
  f.w().components().Paste();
  f.w().components().Cut();
  // The scripted asker hands out queued answers in order; this one makes screen 3 named 第三.
  f.asker->newScreens.push_back({3, QStringLiteral("第三")});
  f.w().screens().NewScreen();
  f.w().document().SetCurrentScreen(0);
  f.asker->copyTargets.push_back(7);
  f.w().screens().CopyScreen();
  f.w().document().SetCurrentScreen(0);
  // Target 3 is the screen NewScreen just made, and a true confirmation is queued for that copy.
  f.asker->copyTargets.push_back(3);
  f.asker->confirms.push_back(true);
  f.w().screens().CopyScreen();
  Type(f.w().screenPage()->descriptionEdit(), QStringLiteral("说明"));
  TypeNumber(f.w().screenPage()->downBox(), "9");
  // This true answers the question DeleteScreen asks, so the screen is really deleted.
  f.asker->confirms.push_back(true);
  f.w().screens().DeleteScreen();
  f.asker->protocols.push_back(2);
  f.w().settings().ChoosePlc();

  QUndoStack& undo = f.w().document().undoStack();
  const auto end = f.Bytes();
  ASSERT_NE(end, start);
  // The count checks that the scripted actions each left a step rather than being refused quietly.
  ASSERT_GE(undo.count(), 16);
  while (undo.canUndo()) undo.undo();
  // Matching bytes alone are not enough: isModified must also be false, so the start of the stack
  // is the saved state.
  EXPECT_EQ(f.Bytes(), start);
  EXPECT_FALSE(f.w().document().isModified());
  while (undo.canRedo()) undo.redo();
  EXPECT_EQ(f.Bytes(), end);
  // After redo, the screen list must have one row for each screen in the project.
  EXPECT_EQ(f.w().screenList()->rowCount(), int(f.project().screens.size()));
}

// The one undo policy: typing merges per field, a change taken back is no
// step at all, a drag back to where it started is none either, and a refused
// edit leaves the core's message.
TEST(Undo, StepsThatEndWhereTheyStartedAreDroppedAndRefusalsAreShown) {
  EditorFixture f;
  f.NewProject();
  f.w().show();
  QUndoStack& undo = f.w().document().undoStack();
  const auto start = f.Bytes();

  QLineEdit* description = f.w().screenPage()->descriptionEdit();
  Type(description, QStringLiteral("ab"));
  // Both typed characters merge into a single step for this field.
  EXPECT_EQ(undo.count(), 1) << "typing into one field is one step";
  QTest::keyClick(description, Qt::Key_Backspace);
  QTest::keyClick(description, Qt::Key_Backspace);
  // Backspacing back to the original text removes the merged step entirely, rather than leaving a
  // step with no change.
  EXPECT_EQ(undo.count(), 0) << "typed and taken back: no step";
  EXPECT_EQ(f.Bytes(), start);
  EXPECT_FALSE(f.w().document().isModified());

  f.w().components().ToggleInsert(ComponentKind::Light);
  Click(f.w().canvas(), {90, 45});
  const int placed = undo.count();
  // The drag goes 36 pixels right and comes back, ending where it began.
  Press(f.w().canvas(), {100, 55});
  MoveTo(f.w().canvas(), {136, 55}, true);
  MoveTo(f.w().canvas(), {100, 55}, true);
  Release(f.w().canvas(), {100, 55});
  EXPECT_EQ(undo.count(), placed) << "a drag back to its start is no step";

  // The first screen's number is reused, so inserting a screen with it must be refused.
  const uint16_t taken = f.project().screens.front().number;
  CMainView twin(taken, std::string());
  const Status refused = f.w().document().Apply(InsertScreen{std::move(twin), std::nullopt}, QStringLiteral("x"));
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(), msg::ScreenExists(taken));
  // The refusal appears in the status bar with the core's exact message, and the undo count stays
  // the same.
  EXPECT_EQ(f.w().statusBar()->currentMessage(), QString::fromStdString(msg::ScreenExists(taken)));
  EXPECT_EQ(undo.count(), placed);
}

// The component is copied in one window and pasted into a second window that has its own scripted
// asker.
TEST(Clipboard, PasteInAnotherWindowPlacesTheSameComponent) {
  EditorFixture f;
  f.NewProject();
  f.w().components().ToggleInsert(ComponentKind::Register);
  Click(f.w().canvas(), {200, 70});
  f.w().action(Command::Copy)->trigger();
  const QMimeData* mime = QApplication::clipboard()->mimeData();
  ASSERT_TRUE(mime->hasFormat(QString::fromLatin1(kComponentMimeType)));
  EXPECT_TRUE(mime->text().contains(QStringLiteral("CRegister")));

  auto asker = std::make_shared<ScriptedAsker>();
  auto other = f.AnotherWindow(asker);
  // Paste stays disabled until the second window has a project, even though the clipboard holds a
  // component.
  EXPECT_FALSE(other->action(Command::Paste)->isEnabled());  // no project yet
  asker->protocols.push_back(3);
  other->files().NewProject();
  ASSERT_TRUE(other->action(Command::Paste)->isEnabled());
  other->action(Command::Paste)->trigger();
  const CMainView& screen = *other->document().project().CurrentScreen();
  ASSERT_EQ(screen.components.size(), 1u);
  // The pasted component is compared with the original through their JSON forms.
  Json original, pasted;
  f.project().CurrentScreen()->components.front()->ToJson(original);
  screen.components.front()->ToJson(pasted);
  EXPECT_EQ(pasted, original);
  EXPECT_TRUE(other->document().HasComponentSelection());
  EXPECT_TRUE(other->document().isModified());

  // Cut takes it away as one step, and the clipboard still has it.
  other->action(Command::Cut)->trigger();
  EXPECT_TRUE(screen.components.empty());
  // Pasting again after the cut puts the component back, which shows the clipboard still holds it.
  other->action(Command::Paste)->trigger();
  EXPECT_EQ(screen.components.size(), 1u);
}

// Data under the component type naming an unknown class leaves the project unchanged and
// unmodified; the clipboard takes ownership of the new QMimeData.
TEST(Clipboard, ForeignDataUnderOurTypeIsIgnored) {
  EditorFixture f;
  f.NewProject();
  auto* mime = new QMimeData;
  mime->setData(QString::fromLatin1(kComponentMimeType), "{\"class\": \"CNothing\"}");
  QApplication::clipboard()->setMimeData(mime);
  const auto before = f.Bytes();
  f.w().components().Paste();
  EXPECT_EQ(f.Bytes(), before);
  EXPECT_FALSE(f.w().document().isModified());
}

}  // namespace
}  // namespace pv570::test
