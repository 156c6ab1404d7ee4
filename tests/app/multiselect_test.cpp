// SPDX-License-Identifier: GPL-3.0-or-later
// Several components at once on the canvas: selecting them with Ctrl+click,
// the rubber band and Ctrl+A; moving them by drag and by key; aligning and
// spreading them; cut, copy and paste; the group page. Every action is one
// step, and undoing them all gives back the project's bytes.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

#include "app/app_support.h"
#include "app/document/EditorDocument.h"
#include "app/pages/GroupPage.h"
#include "app/views/CanvasWidget.h"
#include "app/views/PageArea.h"
#include "app/widgets/NumSpinBox.h"
#include "core/project/GroupEdits.h"

namespace pv570::test {
namespace {

// A light at dots (8, 8), the text "文字串" at (52, 8) and a register at
// (108, 32), placed by clicks on the canvas; the register selected.
struct ThreeOnCanvas : EditorFixture {
  ThreeOnCanvas() {
    NewProject();
    Place(ComponentKind::Light, {20, 20});
    Place(ComponentKind::Text, {120, 20});
    Place(ComponentKind::Register, {250, 80});
    const auto& list = project().CurrentScreen()->components;
    reg = list[0]->id;
    text = list[1]->id;
    light = list[2]->id;
    start = Bytes();
    steps = doc().undoStack().count();
  }
  void Place(ComponentKind kind, QPoint at) {
    w().components().ToggleInsert(kind);
    Click(w().canvas(), at);
  }
  EditorDocument& doc() { return w().document(); }
  const CBase& C(ComponentId id) { return *project().CurrentScreen()->Find(id); }
  Rect Box(ComponentId id) { return DotBox(C(id)); }
  std::vector<ComponentId> All() const { return {reg, text, light}; }
  int NewSteps() { return doc().undoStack().count() - steps; }
  void UndoAll() {
    doc().undoStack().setIndex(steps);
    EXPECT_EQ(Bytes(), start);
  }
  ComponentId reg = 0, text = 0, light = 0;
  std::vector<uint8_t> start;
  int steps = 0;
};

TEST(Multiselect, CtrlClickRubberBandSelectAllAndEscape) {
  ThreeOnCanvas f;
  EditorDocument& doc = f.doc();
  QWidget* canvas = f.w().canvas();
  Click(canvas, {24, 24});
  EXPECT_EQ(doc.selection(), std::vector<ComponentId>{f.light});
  // Choosing one brings it on top, as a step; selecting more changes nothing.
  const std::vector<uint8_t> chosen1 = f.Bytes();
  Click(canvas, {130, 30}, Qt::ControlModifier);
  EXPECT_EQ(doc.selection(), (std::vector<ComponentId>{f.text, f.light}));
  Click(canvas, {24, 24}, Qt::ControlModifier);
  EXPECT_EQ(doc.selection(), std::vector<ComponentId>{f.text});

  // A band from empty canvas takes what it encloses whole: the light and
  // the text, not the register it only touches.
  Press(canvas, {5, 140});
  MoveTo(canvas, {240, 10}, true);
  EXPECT_TRUE(f.w().canvas()->band());
  Release(canvas, {240, 10});
  EXPECT_FALSE(f.w().canvas()->band());
  auto chosen = doc.selection();
  std::sort(chosen.begin(), chosen.end());
  EXPECT_EQ(chosen, (std::vector<ComponentId>{std::min(f.light, f.text), std::max(f.light, f.text)}));
  // With Shift a band adds to the selection.
  Press(canvas, {236, 60}, Qt::LeftButton, Qt::ShiftModifier);
  MoveTo(canvas, {431, 140}, true);
  Release(canvas, {431, 140});
  EXPECT_EQ(doc.selection().size(), 3u);
  EXPECT_FALSE(f.w().pageArea()->groupPage()->isHidden());
  EXPECT_EQ(f.w().pageArea()->groupPage()->summary()->text().left(6), QStringLiteral("已选 3 个"));
  EXPECT_TRUE(f.w().action(Command::AlignLeft)->isEnabled());

  QTest::keyClick(canvas, Qt::Key_Escape);
  EXPECT_TRUE(doc.selection().empty());
  EXPECT_FALSE(f.w().action(Command::AlignLeft)->isEnabled());
  f.w().action(Command::SelectAll)->trigger();
  EXPECT_EQ(doc.selection().size(), 3u);
  EXPECT_EQ(f.Bytes(), chosen1);
}

TEST(Multiselect, GroupDragMovesTogetherAndStopsAtEachEdge) {
  struct Case {
    QPoint to;
    const char* edge;
    int32_t Rect::*side;
    int32_t at;
  };
  const Case cases[] = {{{-400, 24}, "left", &Rect::left, 0},
                        {{900, 24}, "right", &Rect::right, kLcdWidth},
                        {{24, -400}, "top", &Rect::top, 0},
                        {{24, 600}, "bottom", &Rect::bottom, kLcdHeight}};
  for (const Case& c : cases) {
    ThreeOnCanvas f;
    f.w().action(Command::SelectAll)->trigger();
    const Rect lightBefore = f.Box(f.light);
    Press(f.w().canvas(), {24, 24});
    for (int i = 1; i <= 10; ++i) {
      MoveTo(f.w().canvas(), {24 + (c.to.x() - 24) * i / 10, 24 + (c.to.y() - 24) * i / 10}, true);
    }
    Release(f.w().canvas(), c.to);
    const Rect box = GroupDotBox(*f.project().CurrentScreen(), f.All());
    const std::string edge = c.edge;
    EXPECT_EQ(box.*c.side, c.at) << edge;
    // Every member moved by the same offset.
    const Point moved{f.Box(f.light).left - lightBefore.left, f.Box(f.light).top - lightBefore.top};
    EXPECT_EQ(f.C(f.text).x, 52 + moved.x) << edge;
    EXPECT_EQ(f.C(f.reg).y, 32 + moved.y) << edge;
    EXPECT_EQ(f.NewSteps(), 1) << edge;
    f.UndoAll();
  }
}

// The members in order along an axis: the gaps between one's far edge and
// the next one's near edge are equal (to a dot), the outer members unmoved.
void ExpectEvenlySpread(ThreeOnCanvas& g, int32_t Rect::*nearEdge, int32_t Rect::*farEdge) {
  std::vector<Rect> boxes;
  for (auto id : g.All()) boxes.push_back(g.Box(id));
  std::stable_sort(boxes.begin(), boxes.end(), [&](const Rect& a, const Rect& b) { return a.*nearEdge < b.*nearEdge; });
  const int gap1 = boxes[1].*nearEdge - boxes[0].*farEdge;
  const int gap2 = boxes[2].*nearEdge - boxes[1].*farEdge;
  EXPECT_LE(std::abs(gap1 - gap2), 1) << gap1 << " and " << gap2;
}

TEST(Multiselect, AlignAndSpreadThroughTheCommandsAreOneStepEach) {
  // Expected from the members' boxes: light 16 x 16 at (8, 8), text 48 x 16
  // at (52, 8), register at (108, 32).
  ThreeOnCanvas f;
  const Rect l = f.Box(f.light), t = f.Box(f.text), r = f.Box(f.reg);
  const Rect box = l.United(t).United(r);
  struct Case {
    Command command;
    std::function<void(ThreeOnCanvas&)> check;
  };
  const Case cases[] = {
      {Command::AlignLeft, [&](ThreeOnCanvas& g) { for (auto id : g.All()) EXPECT_EQ(g.Box(id).left, box.left); }},
      {Command::AlignRight, [&](ThreeOnCanvas& g) { for (auto id : g.All()) EXPECT_EQ(g.Box(id).right, box.right); }},
      {Command::AlignTop, [&](ThreeOnCanvas& g) { for (auto id : g.All()) EXPECT_EQ(g.Box(id).top, box.top); }},
      {Command::AlignBottom,
       [&](ThreeOnCanvas& g) { for (auto id : g.All()) EXPECT_EQ(g.Box(id).bottom, box.bottom); }},
      {Command::AlignHorizontalCentre,
       [&](ThreeOnCanvas& g) {
         for (auto id : g.All()) EXPECT_LE(std::abs(g.Box(id).left + g.Box(id).right - box.left - box.right), 1);
       }},
      {Command::AlignVerticalCentre,
       [&](ThreeOnCanvas& g) {
         for (auto id : g.All()) EXPECT_LE(std::abs(g.Box(id).top + g.Box(id).bottom - box.top - box.bottom), 1);
       }},
      {Command::DistributeHorizontally, [&](ThreeOnCanvas& g) { ExpectEvenlySpread(g, &Rect::left, &Rect::right); }},
      {Command::DistributeVertically, [&](ThreeOnCanvas& g) { ExpectEvenlySpread(g, &Rect::top, &Rect::bottom); }},
  };
  for (const Case& c : cases) {
    f.w().action(Command::SelectAll)->trigger();
    ASSERT_TRUE(f.w().action(c.command)->isEnabled());
    f.w().action(c.command)->trigger();
    c.check(f);
    EXPECT_LE(f.NewSteps(), 1);
    f.UndoAll();
  }
}

TEST(Multiselect, NudgeBurstIsOneStepAndStopsAtTheEdge) {
  ThreeOnCanvas f;
  QWidget* canvas = f.w().canvas();
  f.w().action(Command::SelectAll)->trigger();
  for (int i = 0; i < 3; ++i) QTest::keyClick(canvas, Qt::Key_Right);
  QTest::keyClick(canvas, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(f.C(f.light).x, 11);
  EXPECT_EQ(f.C(f.light).y, 12);
  EXPECT_EQ(f.C(f.text).x, 55);
  EXPECT_EQ(f.NewSteps(), 1);
  // Up to the top edge and no further.
  for (int i = 0; i < 10; ++i) QTest::keyClick(canvas, Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(GroupDotBox(*f.project().CurrentScreen(), f.All()).top, 0);
  EXPECT_EQ(f.NewSteps(), 1);
  // Another selection starts another step.
  Click(canvas, {30, 10});
  ASSERT_EQ(f.doc().selection(), std::vector<ComponentId>{f.light});
  const int before = f.doc().undoStack().count();
  QTest::keyClick(canvas, Qt::Key_Left);
  EXPECT_EQ(f.doc().undoStack().count(), before + 1);
  f.UndoAll();
}

TEST(Multiselect, CutCopyPasteAndDeleteTakeTheWholeSelection) {
  ThreeOnCanvas f;
  EditorDocument& doc = f.doc();
  doc.Select({f.text, f.light});
  f.w().action(Command::Copy)->trigger();
  f.w().action(Command::Paste)->trigger();
  const auto& list = f.project().CurrentScreen()->components;
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(f.NewSteps(), 1);
  ASSERT_EQ(doc.selection().size(), 2u);
  // The copies lie where the originals do, in their order.
  EXPECT_EQ(f.C(doc.selection()[0]).x, f.C(f.text).x);
  EXPECT_EQ(f.C(doc.selection()[1]).y, f.C(f.light).y);
  f.w().action(Command::Cut)->trigger();
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(f.NewSteps(), 2);
  doc.Select(f.All());
  f.w().action(Command::DeleteComponent)->trigger();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(f.NewSteps(), 3);
  f.UndoAll();
}

TEST(Multiselect, GroupPageMovesAndSetsEveryMember) {
  ThreeOnCanvas f;
  f.doc().Select({f.text, f.reg});
  GroupPage* page = f.w().pageArea()->groupPage();
  ASSERT_FALSE(page->isHidden());
  EXPECT_EQ(page->xBox()->value(), 52);
  EXPECT_EQ(page->yBox()->value(), 8);
  TypeNumber(page->xBox(), "60");
  EXPECT_EQ(f.C(f.text).x, 60);
  EXPECT_EQ(f.C(f.reg).x, 116);
  EXPECT_EQ(f.NewSteps(), 1);
  page->doubleSizeBox()->click();
  EXPECT_EQ(f.C(f.text).doubleSize, 1);
  EXPECT_EQ(f.C(f.reg).doubleSize, 1);
  EXPECT_EQ(f.NewSteps(), 2);
  // A light's inverse is its logic: with a light in the group the box is off.
  f.doc().Select({f.text, f.light});
  EXPECT_FALSE(page->inverseBox()->isEnabled());
  EXPECT_TRUE(page->doubleSizeBox()->isEnabled());
  EXPECT_EQ(page->doubleSizeBox()->checkState(), Qt::PartiallyChecked);
  f.UndoAll();
}

// A move the LCD's edge cuts short shows where the group went, also in the
// box being typed into: 30 for the text and register is 24 at most.
TEST(Multiselect, GroupPageShowsTheClampedPosition) {
  ThreeOnCanvas f;
  f.doc().Select({f.text, f.reg});
  ShowActive(&f.w());
  GroupPage* page = f.w().pageArea()->groupPage();
  page->yBox()->setFocus();
  ASSERT_TRUE(page->yBox()->hasFocus());
  TypeNumber(page->yBox(), "30");
  EXPECT_EQ(GroupDotBox(*f.project().CurrentScreen(), f.doc().selection()).top, 24);
  EXPECT_EQ(page->yBox()->value(), 24);
  EXPECT_EQ(page->yBox()->text(), QStringLiteral("24"));
  EXPECT_EQ(page->xBox()->value(), 52);
  f.UndoAll();
}

}  // namespace
}  // namespace pv570::test
