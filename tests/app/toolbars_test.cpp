// SPDX-License-Identifier: GPL-3.0-or-later
// The tool bars: alignment has a bar of its own, shown or hidden from 查看,
// and the common alignments have shortcuts that no other command holds.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTest>
#include <QToolBar>
#include <QUndoStack>
#include <gtest/gtest.h>
#include <map>

#include "app/app_support.h"
#include "app/docks/FindDock.h"
#include "app/document/EditorDocument.h"
#include "app/views/CanvasWidget.h"
#include "core/project/GroupEdits.h"

namespace pv570::test {
namespace {

// The eight alignment and distribution commands that the first test expects on the alignment bar
// and nowhere on the main bar.
constexpr Command kAligns[] = {Command::AlignLeft,
                               Command::AlignRight,
                               Command::AlignTop,
                               Command::AlignBottom,
                               Command::AlignHorizontalCentre,
                               Command::AlignVerticalCentre,
                               Command::DistributeHorizontally,
                               Command::DistributeVertically};

// Looks up an entry of the menu bar's third menu by its exact text, mnemonic marker included, and
// returns nullptr when no entry matches.
QAction* ViewMenuEntry(MainWindow& w, const QString& text) {
  QMenu* view = w.menuBar()->actions().value(2)->menu();
  for (QAction* a : view->actions()) {
    if (a->text() == text) return a;
  }
  return nullptr;
}

TEST(ToolBars, AlignmentHasItsOwnMovableBarShownFromTheViewMenu) {
  EditorFixture f;
  ShowActive(&f.w());
  // Both bars are found by object name, so renaming either object breaks this lookup before any
  // check runs.
  auto* main = f.w().findChild<QToolBar*>(QStringLiteral("toolBar"));
  auto* align = f.w().findChild<QToolBar*>(QStringLiteral("alignToolBar"));
  ASSERT_TRUE(main && align);
  EXPECT_EQ(align->accessibleName(), QStringLiteral("对齐"));
  EXPECT_TRUE(align->isMovable());
  for (Command c : kAligns) {
    QAction* a = f.w().action(c);
    EXPECT_TRUE(align->actions().contains(a)) << a->text().toStdString();
    EXPECT_FALSE(main->actions().contains(a)) << a->text().toStdString();
  }
  // At the starting width the whole bar shows: no button waits behind ».
  for (Command c : kAligns) {
    // isVisible only means something because ShowActive showed the window; a button that did not
    // fit would be hidden here.
    QWidget* button = align->widgetForAction(f.w().action(c));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible()) << f.w().action(c)->text().toStdString();
  }

  // The bar starts visible, so its toggle starts checked; triggering it must hide only the
  // alignment bar and leave the main bar alone.
  QAction* toggle = ViewMenuEntry(f.w(), QStringLiteral("对齐工具栏(&L)"));
  ASSERT_NE(toggle, nullptr);
  EXPECT_TRUE(toggle->isChecked());
  toggle->trigger();
  EXPECT_FALSE(align->isVisible());
  EXPECT_TRUE(main->isVisible());
  toggle->trigger();
  EXPECT_TRUE(align->isVisible());
  // The main bar keeps a View menu entry of its own.
  EXPECT_TRUE(ViewMenuEntry(f.w(), QStringLiteral("工具栏(&T)")));
}

// Maps each key sequence to every command holding it and expects exactly one holder per key.
TEST(ToolBars, NoTwoCommandsShareAShortcut) {
  EditorFixture f;
  std::map<QString, QStringList> holders;
  for (QAction* a : f.w().findChildren<QAction*>()) {
    // Widget-context actions fire only while their own widget has focus, so they cannot clash with
    // window-wide keys and are left out.
    if (a->shortcutContext() == Qt::WidgetShortcut || a->shortcutContext() == Qt::WidgetWithChildrenShortcut) continue;
    for (const QKeySequence& key : a->shortcuts()) holders[key.toString()] << a->text();
  }
  for (QShortcut* s : f.w().findChildren<QShortcut*>()) {
    // Only window-wide QShortcuts join the map, under one shared label.
    if (s->context() == Qt::WindowShortcut) holders[s->key().toString()] << QStringLiteral("QShortcut");
  }
  for (const auto& [key, names] : holders) {
    EXPECT_EQ(names.size(), 1) << key.toStdString() << ": " << names.join(QStringLiteral(", ")).toStdString();
  }
  EXPECT_EQ(f.w().action(Command::AlignLeft)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Left")));
}

TEST(ToolBars, AlignmentShortcutsAlignTheSelection) {
  struct Case {
    Qt::Key key;
    // A pointer to member lets each case choose which edge of the two boxes to compare.
    int32_t Rect::*side;
  };
  const Case cases[] = {{Qt::Key_Left, &Rect::left},
                        {Qt::Key_Right, &Rect::right},
                        {Qt::Key_Up, &Rect::top},
                        {Qt::Key_Down, &Rect::bottom}};
  for (const Case& c : cases) {
    // Each case gets a fresh editor with two new lights, so an earlier alignment cannot leave the
    // edges already equal.
    EditorFixture f;
    f.NewProject();
    ShowActive(&f.w());
    for (const QPoint at : {QPoint(20, 20), QPoint(120, 80)}) {
      f.w().components().ToggleInsert(ComponentKind::Light);
      Click(f.w().canvas(), at);
    }
    f.w().action(Command::SelectAll)->trigger();
    const auto& list = f.project().CurrentScreen()->components;
    // The edges must differ first; otherwise the equality after the key press would prove nothing.
    ASSERT_NE(DotBox(*list[0]).*c.side, DotBox(*list[1]).*c.side);
    const int steps = f.w().document().undoStack().count();
    QTest::keyClick(f.w().canvas(), c.key, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(DotBox(*list[0]).*c.side, DotBox(*list[1]).*c.side) << c.key;
    EXPECT_EQ(f.w().document().undoStack().count(), steps + 1) << c.key;
    // The text-field check needs to run only once, and Left is the key it concerns.
    if (c.key != Qt::Key_Left) continue;
    // A text field keeps Ctrl+Shift+Left for selecting a word.
    f.w().findDock()->Open();
    QLineEdit* edit = f.w().findDock()->findEdit();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("4x100 4x101"));
    // From the end of "4x100 4x101", Ctrl+Shift+Left selects back over the last word; an unchanged
    // undo count shows the alignment shortcut did not fire.
    QTest::keyClick(edit, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("4x101"));
    EXPECT_EQ(f.w().document().undoStack().count(), steps + 1);
  }
}

}  // namespace
}  // namespace pv570::test
