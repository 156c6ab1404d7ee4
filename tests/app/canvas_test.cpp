// SPDX-License-Identifier: GPL-3.0-or-later
// Placing, selecting, dragging and deleting components on the canvas.
#include <QAction>
#include <QImage>
#include <gtest/gtest.h>

#include "app/views/CanvasWidget.h"
#include "app/document/EditorDocument.h"
#include "app/ask/EditorMessages.h"
#include "app/app_support.h"
#include "core/components/ComponentMessages.h"
#include "core/text/Gbk.h"

namespace pv570::test {
namespace {

// One row per insert command: the action to trigger, the kind it must place, the canvas pixel
// clicked and the dot corner expected. In these rows pixels snap down to a multiple of 9 and every
// 9 pixels are 4 dots, e.g. the text click (100, 50) snaps to (99, 45), which is (44, 20) in dots.
struct InsertCase {
  const char* name;
  Command command;
  ComponentKind kind;
  QPoint click;     // canvas pixel
  int dotX, dotY;   // where the component lands
};

// The frame snaps to the 9-pixel grid and is pulled back from the right and
// bottom edges; the component lands at the frame's corner taken to dots.
const InsertCase kInsertCases[] = {
    {"text", Command::InsertText, ComponentKind::Text, {100, 50}, 44, 20},
    {"light", Command::InsertLight, ComponentKind::Light, {10, 10}, 4, 4},
    {"key at the bottom right", Command::InsertFunctionKey, ComponentKind::FunctionKey, {400, 120}, 176, 48},
    {"register", Command::InsertRegister, ComponentKind::Register, {200, 70}, 88, 28},
    {"dynamic text past the right", Command::InsertDynamicText, ComponentKind::DynamicText, {300, 20}, 112, 8},
    {"bar past the bottom", Command::InsertBar, ComponentKind::Bar, {50, 100}, 20, 16},
    {"trend at the right edge", Command::InsertTrend, ComponentKind::Trend, {430, 5}, 96, 0},
};

// Each case gets its own fixture, so the single component, the selection and the modified flag can
// come only from that one click.
TEST(Canvas, EveryKindLandsWhereTheFrameWas) {
  for (const InsertCase& c : kInsertCases) {
    SCOPED_TRACE(c.name);
    EditorFixture f;
    f.NewProject();
    // Triggering the action enters insert mode for its kind and leaves the action checked until a
    // component is placed.
    f.w().action(c.command)->trigger();
    EXPECT_TRUE(f.w().action(c.command)->isChecked());
    Click(f.w().canvas(), c.click);
    const CMainView& screen = *f.project().CurrentScreen();
    ASSERT_EQ(screen.components.size(), 1u);
    // With exactly one component on the screen, the head of the list is the one just placed.
    const CBase& placed = *screen.components.front();
    EXPECT_EQ(placed.Kind(), c.kind);
    EXPECT_EQ(placed.x, c.dotX);
    EXPECT_EQ(placed.y, c.dotY);
    // Placing ends insert mode and selects the new component.
    EXPECT_FALSE(f.w().canvas()->insertKind());
    // The action's check mark follows the canvas mode, so leaving insert mode must also uncheck
    // it.
    EXPECT_FALSE(f.w().action(c.command)->isChecked());
    EXPECT_TRUE(f.w().document().HasComponentSelection());
    EXPECT_TRUE(f.w().document().isModified());
  }
}

// Moving without a button only shows the frame that a click would place. The text frame snaps from
// (100, 50) to (99, 45) and is 108 by 36 pixels; the trend frame near the right is pulled back so
// that it ends at 431 and 143, the last column and row of a 432 by 144 pixel LCD.
TEST(Canvas, InsertFrameSnapsAndStopsAtTheLastPixel) {
  EditorFixture f;
  f.NewProject();
  f.w().components().ToggleInsert(ComponentKind::Text);
  MoveTo(f.w().canvas(), {100, 50});
  EXPECT_EQ(f.w().canvas()->insertFrame(), (Rect{99, 45, 207, 81}));
  // Switching kinds straight from text to trend shows that the frame follows the current kind.
  f.w().components().ToggleInsert(ComponentKind::Trend);
  MoveTo(f.w().canvas(), {431, 60});
  EXPECT_EQ(f.w().canvas()->insertFrame().right, 431);
  EXPECT_EQ(f.w().canvas()->insertFrame().bottom, 143);
}

// The default strings are looked for in the JSON dump rather than in a field, so the test holds
// however the component keeps its text.
TEST(Canvas, TextsOfNewComponents) {
  EditorFixture f;
  f.NewProject();
  f.w().components().ToggleInsert(ComponentKind::Text);
  Click(f.w().canvas(), {0, 0});
  Json text;
  f.project().CurrentScreen()->components.front()->ToJson(text);
  EXPECT_NE(text.dump().find("文字串"), std::string::npos);
  // Insert mode ended with the first placement, so it must be chosen again. The second component
  // becomes the head of the list, which is why front() is read again.
  f.w().components().ToggleInsert(ComponentKind::DynamicText);
  Click(f.w().canvas(), {0, 90});
  Json dynamic;
  f.project().CurrentScreen()->components.front()->ToJson(dynamic);
  EXPECT_NE(dynamic.dump().find("动态文字串"), std::string::npos);
}

// Choosing the same insert action a second time toggles the mode off, and a later click neither
// places nor selects.
TEST(Canvas, InsertModeEndsByChoosingAgainOrTheRightButton) {
  EditorFixture f;
  f.NewProject();
  QAction* text = f.w().action(Command::InsertText);
  text->trigger();
  text->trigger();
  EXPECT_FALSE(f.w().canvas()->insertKind());
  EXPECT_FALSE(text->isChecked());
  Click(f.w().canvas(), {50, 50});  // not inserting: selects nothing, places nothing
  EXPECT_TRUE(f.project().CurrentScreen()->components.empty());

  text->trigger();
  // A right-button press alone is enough to leave insert mode; nothing is placed and the document
  // stays unmodified.
  Press(f.w().canvas(), {50, 50}, Qt::RightButton);
  EXPECT_FALSE(f.w().canvas()->insertKind());
  EXPECT_FALSE(text->isChecked());
  EXPECT_TRUE(f.project().CurrentScreen()->components.empty());
  EXPECT_FALSE(f.w().document().isModified());
}

// The head of the component list is the topmost component. Clicking a component moves it to the
// head, and because that order is saved in the project, the move is an undo step.
TEST(Canvas, ClickOnOverlapSelectsTheTopmostAndBringsAHitToTheHead) {
  EditorFixture f;
  f.NewProject();
  f.w().components().ToggleInsert(ComponentKind::Text);  // 108 x 36 at (0, 0)
  Click(f.w().canvas(), {0, 0});
  f.w().components().ToggleInsert(ComponentKind::Light);  // 36 x 36 at (9, 0): over the text
  Click(f.w().canvas(), {9, 0});
  CMainView& screen = *f.project().CurrentScreen();
  ASSERT_EQ(screen.components.front()->Kind(), ComponentKind::Light);
  // The snapshot is taken with the light on top, so undoing the bring-to-head must give these
  // exact bytes back.
  const auto before = f.Bytes();

  // The light covers pixels 9 to 44 across, so x = 80 lies on the text alone.
  Click(f.w().canvas(), {80, 10});  // only the text is there
  EXPECT_EQ(screen.components.front()->Kind(), ComponentKind::Text);
  Click(f.w().canvas(), {20, 10});  // both: the text, now on top, wins
  EXPECT_EQ(screen.components.front()->Kind(), ComponentKind::Text);
  EXPECT_TRUE(f.w().document().HasComponentSelection());

  f.w().document().undoStack().undo();  // the order is part of the project
  EXPECT_EQ(f.Bytes(), before);

  Click(f.w().canvas(), {300, 100});  // nothing there: the screen is selected
  EXPECT_FALSE(f.w().document().HasComponentSelection());
  EXPECT_TRUE(f.w().document().selection().empty());
}

// The drag is sent as many one-pixel moves, yet it must leave a single undo step, and that step
// must undo back to the placed bytes.
TEST(Canvas, DragMovesInStepsOfFourDotsAsOneUndoStep) {
  EditorFixture f;
  f.NewProject();
  f.w().components().ToggleInsert(ComponentKind::Light);
  Click(f.w().canvas(), {0, 0});
  const auto placed = f.Bytes();
  const int steps = f.w().document().undoStack().count();
  QWidget* canvas = f.w().canvas();
  Press(canvas, {5, 5});
  for (int x = 6; x <= 22; ++x) MoveTo(canvas, {x, 5}, true);  // 17 pixels
  Release(canvas, {22, 5});
  const CBase& light = *f.project().CurrentScreen()->components.front();
  // 17 pixels hold one whole 9-pixel step, which is 4 dots; the 8 pixels left over are not enough
  // for a second step.
  EXPECT_EQ(light.x, 4);
  EXPECT_EQ(light.y, 0);
  EXPECT_EQ(f.w().document().undoStack().count(), steps + 1);
  f.w().document().undoStack().undo();
  EXPECT_EQ(f.Bytes(), placed);
}

// Writes a white RGB32 image of the given size as a BMP in the temporary directory and returns its
// path for the fake file chooser.
QString WriteBitmap(const TempDir& dir, const char* name, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  const QString path = QString::fromStdString(dir.File(name));
  EXPECT_TRUE(image.save(path, "BMP"));
  return path;
}

// The queued name answers the file question that the picture action asks before it enters insert
// mode; the frame then takes the size of the bitmap. An empty `shown` list means that no message
// box was raised.
TEST(Canvas, PictureOfAtMost192By64DotsIsPlaced) {
  EditorFixture f;
  f.NewProject();
  f.asker->openNames.push_back(WriteBitmap(f.files, "full.bmp", 192, 64));
  f.w().action(Command::InsertPicture)->trigger();
  ASSERT_EQ(f.w().canvas()->insertKind(), ComponentKind::Picture);
  EXPECT_EQ(f.w().canvas()->insertFrame(), (Rect{0, 0, 480, 160}));
  Click(f.w().canvas(), {0, 0});
  ASSERT_EQ(f.project().CurrentScreen()->components.size(), 1u);
  EXPECT_EQ(f.project().CurrentScreen()->components.front()->Kind(), ComponentKind::Picture);
  EXPECT_TRUE(f.asker->shown.empty());
}

// A bitmap one dot too wide, one dot too high, or a file that is not a bitmap at all is refused
// with a single message under the bitmap caption, and insert mode is never entered.
TEST(Canvas, PictureRefusals) {
  struct Case {
    const char* name;
    int width, height;
    const char* message;
  };
  const Case cases[] = {
      {"too wide", 193, 64, msg::kBitmapTooLarge},
      {"too high", 192, 65, msg::kBitmapTooLarge},
      {"not a bitmap", 0, 0, msg::kBitmapOpenError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorFixture f;
    f.NewProject();
    QString path;
    // A width of 0 marks the case where the file holds three text bytes instead of an image.
    if (c.width) {
      path = WriteBitmap(f.files, "picture.bmp", c.width, c.height);
    } else {
      WriteBytes(f.files.File("picture.bmp"), {'n', 'o', 't'});
      path = QString::fromStdString(f.files.File("picture.bmp"));
    }
    f.asker->openNames.push_back(path);
    f.w().action(Command::InsertPicture)->trigger();
    EXPECT_FALSE(f.w().canvas()->insertKind());
    EXPECT_FALSE(f.w().action(Command::InsertPicture)->isChecked());
    ASSERT_EQ(f.asker->shown.size(), 1u);
    EXPECT_EQ(f.asker->shown[0].caption, QString::fromUtf8(msg::kBitmapCaption.get()));
    EXPECT_EQ(f.asker->shown[0].text, QString::fromUtf8(c.message));
  }
}

// With the screen selected, deleting must change nothing: no project bytes and no undo step.
// Delete() is called directly because the disabled action could not be triggered.
TEST(Canvas, DeleteRemovesOnlyASelectedComponent) {
  EditorFixture f;
  f.NewProject();
  f.w().components().ToggleInsert(ComponentKind::Register);
  Click(f.w().canvas(), {0, 0});
  Click(f.w().canvas(), {300, 100});  // the screen is selected now
  const auto before = f.Bytes();
  const int steps = f.w().document().undoStack().count();
  EXPECT_FALSE(f.w().action(Command::DeleteComponent)->isEnabled());
  f.w().components().Delete();
  EXPECT_EQ(f.Bytes(), before);
  EXPECT_EQ(f.w().document().undoStack().count(), steps);

  // (5, 5) lies inside the register placed at the origin, so this click selects it and enables the
  // delete action.
  Click(f.w().canvas(), {5, 5});
  EXPECT_TRUE(f.w().action(Command::DeleteComponent)->isEnabled());
  f.w().action(Command::DeleteComponent)->trigger();
  EXPECT_TRUE(f.project().CurrentScreen()->components.empty());
  EXPECT_TRUE(f.w().document().selection().empty());
  EXPECT_FALSE(f.w().action(Command::DeleteComponent)->isEnabled());
}

}  // namespace
}  // namespace pv570::test
