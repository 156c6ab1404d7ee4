// SPDX-License-Identifier: GPL-3.0-or-later
// The selection lives in the document: the canvas, the list and the steps
// of the history change it there, and every view follows it.
#include <QAction>
#include <QUndoStack>
#include <QGroupBox>
#include <gtest/gtest.h>

#include "app/views/CanvasWidget.h"
#include "app/document/EditorDocument.h"
#include "app/pages/ScreenPage.h"
#include "app/app_support.h"
#include "app/pages/ComponentPage.h"

namespace pv570::test {
namespace {

TEST(Selection, FollowsTheProjectThroughTheHistory) {
  EditorFixture f;
  f.NewProject();
  EditorDocument& doc = f.w().document();
  f.w().components().ToggleInsert(ComponentKind::Light);
  Click(f.w().canvas(), {10, 10});
  f.w().components().ToggleInsert(ComponentKind::Text);
  Click(f.w().canvas(), {200, 90});
  const ComponentId light = f.project().CurrentScreen()->components[1]->id;
  const ComponentId text = f.project().CurrentScreen()->components[0]->id;
  EXPECT_EQ(doc.selection(), std::vector<ComponentId>{text});
  EXPECT_FALSE(f.w().PageFor(ComponentKind::Text)->isHidden());
  EXPECT_TRUE(f.w().screenPage()->isHidden());

  // A click on the light chooses it and brings it to the head.
  Click(f.w().canvas(), {20, 20});
  EXPECT_EQ(doc.selection(), std::vector<ComponentId>{light});
  EXPECT_EQ(f.project().CurrentScreen()->components.front()->id, light);
  // Undoing that step puts the light back in its place; it stays chosen.
  doc.undoStack().undo();
  EXPECT_EQ(f.project().CurrentScreen()->components.front()->id, text);
  EXPECT_EQ(doc.selection(), std::vector<ComponentId>{light});
  // Undoing its placement takes the light away, and with it the selection.
  doc.undoStack().undo();
  doc.undoStack().undo();
  EXPECT_TRUE(doc.selection().empty());
  EXPECT_FALSE(f.w().screenPage()->isHidden());

  // Ids not on the current screen are never selected; another screen
  // starts with the screen itself selected.
  doc.undoStack().redo();
  doc.Select({light, 9999});
  EXPECT_EQ(doc.selection(), std::vector<ComponentId>{light});
  f.asker->newScreens.push_back({2, QStringLiteral("二")});
  f.w().screens().NewScreen();
  EXPECT_EQ(f.project().CurrentScreen()->number, 2);
  EXPECT_TRUE(doc.selection().empty());
  f.w().document().SetCurrentScreen(0);
  doc.Select({light});
  EXPECT_EQ(doc.head()->id, light);
  // The delete key's command deletes the selection, then the screen is selected.
  f.w().action(Command::DeleteComponent)->trigger();
  EXPECT_TRUE(doc.selection().empty());
  EXPECT_EQ(f.project().CurrentScreen()->components.size(), 0u);
}

}  // namespace
}  // namespace pv570::test
