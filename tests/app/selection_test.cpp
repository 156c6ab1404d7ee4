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

  // A click on the light chooses it.
  Click(f.w().canvas(), {20, 20});
  EXPECT_EQ(doc.selection(), std::vector<ComponentId>{light});
  // Undoing the text's placement leaves the light chosen; undoing its own
  // placement takes the light away, and with it the selection.
  doc.undoStack().undo();
  EXPECT_EQ(doc.selection(), std::vector<ComponentId>{light});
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

// Choosing a component is not an edit: no step, the project unmodified,
// its order kept. Only a component another one covers changes what the
// panel draws when it comes on top, and that is one step of its own.
TEST(Selection, AClickIsNoEditUnlessItBringsACoveredComponentOnTop) {
  EditorFixture f;
  f.NewProject();
  EditorDocument& doc = f.w().document();
  QWidget* canvas = f.w().canvas();
  auto place = [&](ComponentKind kind, QPoint at) {
    f.w().components().ToggleInsert(kind);
    Click(canvas, at);
    return doc.selection().front();
  };
  const ComponentId light = place(ComponentKind::Light, {10, 10});     // pixels 9..45
  const ComponentId text = place(ComponentKind::Text, {200, 90});      // apart from it
  const ComponentId reg = place(ComponentKind::Register, {20, 20});    // over the light
  const auto& list = f.project().CurrentScreen()->components;
  const std::vector<uint8_t> saved = f.Bytes();
  doc.MarkSaved();
  const int steps = doc.undoStack().count();

  Click(canvas, {210, 100});  // the text
  Click(canvas, {60, 40});    // the register, on top already
  Click(canvas, {210, 100});
  EXPECT_EQ(doc.selection(), std::vector<ComponentId>{text});
  EXPECT_EQ(doc.undoStack().count(), steps);
  EXPECT_FALSE(doc.isModified());
  EXPECT_EQ(f.Bytes(), saved);

  // The light's free corner: it comes above the register.
  Click(canvas, {12, 12});
  EXPECT_EQ(doc.selection(), std::vector<ComponentId>{light});
  EXPECT_EQ(list.front()->id, light);
  EXPECT_EQ(doc.undoStack().count(), steps + 1);
  EXPECT_EQ(doc.undoStack().undoText(), QStringLiteral("置于顶层"));
  EXPECT_TRUE(doc.isModified());
  // On top now: choosing it again changes nothing.
  Click(canvas, {12, 12});
  EXPECT_EQ(doc.undoStack().count(), steps + 1);
  doc.undoStack().undo();
  EXPECT_EQ(list.front()->id, reg);
  EXPECT_FALSE(doc.isModified());
  EXPECT_EQ(f.Bytes(), saved);

  // A click and a drag: the step that brings it on top, then the move.
  Press(canvas, {12, 12});
  MoveTo(canvas, {32, 12}, true);
  Release(canvas, {32, 12});
  EXPECT_EQ(doc.undoStack().count(), steps + 2);
  EXPECT_EQ(doc.undoStack().undoText(), QStringLiteral("移动部件"));
}

}  // namespace
}  // namespace pv570::test
