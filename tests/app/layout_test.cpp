// SPDX-License-Identifier: GPL-3.0-or-later
// The window's parts around the canvas: the find dock docked below the
// form, the split between the canvas and the page area (both remembered),
// the status bar's position pane, and a moved selection kept in sight.
#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QTest>
#include <gtest/gtest.h>

#include "app/app_support.h"
#include "app/docks/FindDock.h"
#include "app/document/EditorDocument.h"
#include "app/views/CanvasWidget.h"
#include "app/views/PositionPane.h"
#include "core/project/GroupEdits.h"

namespace pv570::test {
namespace {

TEST(WindowLayout, FindDockOpensDockedAndTheWindowRemembersWhereAndTheSplit) {
  EditorFixture f;
  f.NewProject();
  f.w().resize(1000, 900);
  ShowActive(&f.w());
  f.w().action(Command::FindReplace)->trigger();
  FindDock* dock = f.w().findDock();
  ASSERT_TRUE(dock->isVisible());
  EXPECT_FALSE(dock->isFloating());
  EXPECT_EQ(f.w().dockWidgetArea(dock), Qt::BottomDockWidgetArea);
  EXPECT_TRUE(dock->features() & QDockWidget::DockWidgetFloatable);

  // Floated, and the canvas given 60 pixels of the page area's room.
  dock->setFloating(true);
  QList<int> sizes = f.w().split()->sizes();
  ASSERT_EQ(sizes.size(), 2);
  f.w().split()->setSizes({sizes[0] + 60, sizes[1] - 60});
  const QList<int> chosen = f.w().split()->sizes();
  EXPECT_NE(chosen, sizes);
  f.w().document().MarkSaved();
  ASSERT_TRUE(f.w().close());

  auto again = f.AnotherWindow(std::make_shared<ScriptedAsker>());
  again->resize(1000, 900);
  ShowActive(again.get());
  EXPECT_TRUE(again->findDock()->isFloating());
  EXPECT_TRUE(again->findDock()->isVisible());
  // The page area keeps the height it was given; the canvas has the room
  // the dock no longer takes below it.
  ASSERT_EQ(again->split()->sizes().size(), 2);
  EXPECT_EQ(again->split()->sizes()[1], chosen[1]);
}

// The dot under the mouse, at the canvas's zooms: a dot is the 2 or 3
// pixels the canvas draws it on.
TEST(WindowLayout, StatusBarShowsTheDotUnderTheMouse) {
  EditorFixture f;
  f.NewProject();
  CanvasWidget* canvas = f.w().canvas();
  QLabel* pane = f.w().positionPane()->label();
  struct Case {
    int zoom;
    QPoint at;  // widget pixels
    const char* shown;
  };
  const Case cases[] = {
      {1, {0, 0}, "(0, 0)"},       {1, {1, 1}, "(0, 0)"},       {1, {2, 4}, "(1, 1)"},
      {1, {5, 5}, "(2, 2)"},       {1, {431, 143}, "(191, 63)"}, {1, {429, 141}, "(190, 62)"},
      {3, {300, 30}, "(44, 4)"},   {3, {296, 26}, "(43, 3)"},   {4, {1727, 575}, "(191, 63)"},
  };
  for (const Case& c : cases) {
    canvas->SetZoom(c.zoom);
    MoveTo(canvas, c.at);
    EXPECT_EQ(pane->text(), QString::fromLatin1(c.shown)) << c.zoom << " " << c.at.x() << "," << c.at.y();
  }
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(canvas, &leave);
  EXPECT_TRUE(pane->text().isEmpty());
}

// While a drag moves the selection the pane shows the selection's box.
TEST(WindowLayout, StatusBarShowsTheSelectionsBoxWhileDragging) {
  EditorFixture f;
  f.NewProject();
  CanvasWidget* canvas = f.w().canvas();
  f.w().components().ToggleInsert(ComponentKind::Light);
  Click(canvas, {10, 10});
  const ComponentId light = f.w().document().selection().front();
  Press(canvas, {20, 20});
  MoveTo(canvas, {40, 29}, true);
  const Rect box = DotBox(*f.project().CurrentScreen()->Find(light));
  ASSERT_EQ(box.left, 12);  // two steps of 4 dots to the right
  const QString expected = QStringLiteral("选区 (%1, %2) %3 x %4").arg(box.left).arg(box.top).arg(box.width()).arg(box.height());
  EXPECT_EQ(f.w().positionPane()->label()->text(), expected);
  // Still the box while the mouse goes on within a step.
  MoveTo(canvas, {42, 29}, true);
  EXPECT_EQ(f.w().positionPane()->label()->text(), expected);
  Release(canvas, {42, 29});
}

// At 400 % the canvas is larger than its frame; a selection nudged past the
// frame's edge is scrolled back into sight.
TEST(WindowLayout, ANudgedSelectionStaysInSight) {
  EditorFixture f;
  f.NewProject();
  ShowActive(&f.w());
  CanvasWidget* canvas = f.w().canvas();
  f.w().components().ToggleInsert(ComponentKind::Light);
  Click(canvas, {10, 10});
  canvas->SetZoom(4);
  QApplication::processEvents();
  QWidget* viewport = f.w().canvasArea()->viewport();
  ASSERT_LT(viewport->width(), canvas->width());
  for (int i = 0; i < 40; ++i) QTest::keyClick(canvas, Qt::Key_Right, Qt::ShiftModifier);
  for (int i = 0; i < 10; ++i) QTest::keyClick(canvas, Qt::Key_Down, Qt::ShiftModifier);
  const CBase& light = *f.w().document().head();
  ASSERT_GT(light.x, 150);
  const Rect r = light.CanvasRect();
  const QRect shown(canvas->mapTo(viewport, QPoint(r.left * 4, r.top * 4)),
                    canvas->mapTo(viewport, QPoint(r.right * 4 - 1, r.bottom * 4 - 1)));
  EXPECT_TRUE(viewport->rect().contains(shown)) << shown.x() << "," << shown.y();
}

}  // namespace
}  // namespace pv570::test
