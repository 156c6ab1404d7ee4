// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/components/CChars.h"
#include "core/components/CRegister.h"
#include "core/components/ComponentFactory.h"
#include "core/project/ProjectEdit.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectMessages.h"
#include "support/compile_support.h"

namespace pv570::test {
namespace {

using Bytes = std::vector<uint8_t>;

// The sample project with ids, its second screen holding components to work on.
Project Sample() {
  // Ids are assigned here because every edit below names its screen and components by id, and each
  // case and test starts from its own fresh sample so those ids match.
  Project p = DemoProject();
  p.AssignIds();
  return p;
}

// at() throws std::out_of_range for a missing screen rather than reading past the end of the list.
const CMainView& ScreenAt(const Project& p, size_t i) { return p.screens.at(i); }

// The clone keeps the original's id (IdentitiesAreUniqueAndSurviveCopies checks this), so a
// ReplaceComponent built from it finds the component it replaces; x grows by 4 and station by 1,
// with 255 wrapping to 0 through the uint8_t cast.
std::unique_ptr<CBase> ChangedCopy(const CBase& c) {
  auto copy = c.Clone();
  copy->x += 4;
  copy->station = static_cast<uint8_t>(copy->station + 1);
  return copy;
}

CMainView NewScreen(uint16_t number, const Project& p) {
  CMainView s(number, "new");
  s.components.push_back(CreateComponentAt(ComponentKind::Register, {18, 36}, p.profile()));
  return s;
}

// Each case builds its edit from the project it will be applied to, because ids, positions and
// sizes belong to that project; the name feeds SCOPED_TRACE so a failure shows which case broke.
struct EditCase {
  const char* name;
  std::function<Edit(const Project&)> make;
};

// Built once on first call; the lambdas read the project only when called, so they always see the
// sample they are given.
const std::vector<EditCase>& Cases() {
  static const std::vector<EditCase> cases = {
      {"insert at the head",
       [](const Project& p) {
         return InsertComponent{ScreenAt(p, 0).id, 0, CreateComponentAt(ComponentKind::Light, {0, 0}, p.profile())};
       }},
      {"insert at the end",
       [](const Project& p) {
         const CMainView& s = ScreenAt(p, 0);
         // A position equal to the component count appends; count + 1 is refused, as
         // RefusalsChangeNothing checks.
         return InsertComponent{s.id, s.components.size(),
                                CreateComponentAt(ComponentKind::Text, {9, 9}, p.profile(), "AB")};
       }},
      {"take out from the middle",
       [](const Project& p) {
         const CMainView& s = ScreenAt(p, 0);
         // The component is picked by position here, but the edit names it only by id.
         return TakeOutComponent{s.id, s.components.at(1)->id};
       }},
      {"replace with a changed copy",
       [](const Project& p) {
         const CMainView& s = ScreenAt(p, 0);
         return ReplaceComponent{s.id, ChangedCopy(*s.components.back())};
       }},
      {"bring to the head",
       [](const Project& p) {
         const CMainView& s = ScreenAt(p, 0);
         return MoveComponent{s.id, s.components.back()->id, 0};
       }},
      {"move the head to the end",
       [](const Project& p) {
         const CMainView& s = ScreenAt(p, 0);
         // size() - 1 is the last index, so the head ends up last; the moved component is itself
         // one of the size() entries.
         return MoveComponent{s.id, s.components.front()->id, s.components.size() - 1};
       }},
      {"insert a screen", [](const Project& p) { return InsertScreen{NewScreen(7, p), std::nullopt}; }},
      {"remove a screen with components", [](const Project& p) { return RemoveScreen{ScreenAt(p, 1).id}; }},
      {"change screen fields",
       [](const Project& p) {
         return ChangeScreenFields{ScreenAt(p, 0).id, ScreenFields{"\xD6\xD0", 65535, 0}};
       }},
      {"change settings",
       [](const Project& p) {
         // Starts from the current settings so only the three assigned fields differ.
         ProjectSettings s = p.settings;
         s.password = 1234;
         s.saverTime = 7;
         s.plcStation = 9;
         return ChangeSettings{s};
       }},
      {"change the protocol",
       [](const Project& p) {
         ProjectSettings s = p.settings;
         s.baudIndex = 2;
         return ChangeProtocol{1, s};
       }},
      {"replace the alarm list",
       [](const Project& p) {
         CAlarmList a = p.alarms;
         a.texts = {"A", "\xB1\xA8\xBE\xAF"};
         a.address = 40;
         return ReplaceAlarmList{a};
       }},
      {"a batch",
       [](const Project& p) {
         // The front id is read before the move runs, so it names the original head, which sits at
         // index 1 once the first step has brought the last component to the head; the take-out
         // still finds it because it goes by id.
         EditBatch b;
         const CMainView& s = ScreenAt(p, 0);
         b.edits.emplace_back(MoveComponent{s.id, s.components.back()->id, 0});
         b.edits.emplace_back(TakeOutComponent{s.id, s.components.front()->id});
         b.edits.emplace_back(RemoveScreen{ScreenAt(p, 1).id});
         return b;
       }},
  };
  return cases;
}

// ApplyEdit returns the edit that undoes it, so applying that result restores the bytes from
// before, and applying its result in turn gives back the bytes from after.
TEST(ProjectEdit, EveryOperationChangesTheProjectAndItsInverseRestoresEveryByte) {
  for (const EditCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    Project p = Sample();
    const Bytes before = WriteProject(p);
    auto inverse = ApplyEdit(p, c.make(p));
    ASSERT_TRUE(inverse.ok()) << inverse.error();
    // Without this check a case that changed nothing would pass the restore comparisons trivially.
    EXPECT_NE(WriteProject(p), before) << "the edit changed nothing";
    const Bytes after = WriteProject(p);
    // The inverse is moved in because ApplyEdit takes the edit by value.
    auto redo = ApplyEdit(p, std::move(*inverse));
    ASSERT_TRUE(redo.ok()) << redo.error();
    EXPECT_EQ(WriteProject(p), before);
    // And again, as redo after undo.
    auto undo = ApplyEdit(p, std::move(*redo));
    ASSERT_TRUE(undo.ok()) << undo.error();
    EXPECT_EQ(WriteProject(p), after);
  }
}

TEST(ProjectEdit, AStepStillFindsItsComponentAfterTheOrderChanged) {
  Project p = Sample();
  const CMainView& s = p.screens[0];
  const ScreenId screen = s.id;
  const ComponentId last = s.components.back()->id;
  auto inverse = ApplyEdit(p, ReplaceComponent{screen, ChangedCopy(*s.components.back())});
  ASSERT_TRUE(inverse.ok());
  // Another step brings the component to the head in between.
  ASSERT_TRUE(ApplyEdit(p, MoveComponent{screen, last, 0}).ok());
  const Bytes beforeUndo = WriteProject(p);
  // The head now holds the replaced copy, whose x is the original x plus 4.
  const int32_t movedX = p.screens[0].components.front()->x;
  auto redo = ApplyEdit(p, std::move(*inverse));
  ASSERT_TRUE(redo.ok()) << redo.error();
  EXPECT_EQ(p.screens[0].components.front()->id, last);
  // Undoing the replace puts the original back with x reduced by 4, at the head where the later
  // move left it, not at the end where it was when it was replaced.
  EXPECT_EQ(p.screens[0].components.front()->x, movedX - 4);
  ASSERT_TRUE(ApplyEdit(p, std::move(*redo)).ok());
  EXPECT_EQ(WriteProject(p), beforeUndo);
}

// One project serves all refusals, so any refusal that left a change behind would also break every
// later byte comparison.
TEST(ProjectEdit, RefusalsChangeNothing) {
  Project p = Sample();
  const Bytes before = WriteProject(p);
  const ScreenId screen = p.screens[0].id;
  const size_t count = p.screens[0].components.size();
  struct Refusal {
    const char* name;
    Edit edit;
    std::string message;
  };
  std::vector<Refusal> refusals;
  refusals.push_back({"no such component", TakeOutComponent{screen, 999999}, msg::kDeleteComponentListError.str()});
  refusals.push_back({"no such screen", RemoveScreen{999999}, msg::kDeleteScreenListError.str()});
  // count + 1 is one past the append position count; the message names both numbers.
  refusals.push_back({"position past the end",
                      InsertComponent{screen, count + 1, CreateComponentAt(ComponentKind::Light, {}, p.profile())},
                      msg::EditPositionError(count + 1, count)});
  refusals.push_back({"screen number taken", InsertScreen{CMainView(p.screens[1].number, ""), std::nullopt},
                      msg::ScreenExists(p.screens[1].number)});
  EditBatch batch;  // the first step is undone when the second fails
  batch.edits.emplace_back(MoveComponent{screen, p.screens[0].components.back()->id, 0});
  batch.edits.emplace_back(RemoveScreen{999999});
  // A failing batch reports the message of its failing step.
  refusals.push_back({"a batch with a failing step", std::move(batch), msg::kDeleteScreenListError.str()});
  for (Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    auto result = ApplyEdit(p, std::move(r.edit));
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), r.message);
    EXPECT_EQ(WriteProject(p), before);
  }
}

TEST(ProjectEdit, IdentitiesAreUniqueAndSurviveCopies) {
  Project p = Sample();
  const CMainView& s = p.screens[0];
  // A pasted copy keeps nothing of its original's identity.
  auto copy = s.components.front()->Clone();
  // Clone keeps the id, so the insert itself must give the pasted copy a new one.
  EXPECT_EQ(copy->id, s.components.front()->id);
  auto inverse = ApplyEdit(p, InsertComponent{s.id, 0, std::move(copy)});
  ASSERT_TRUE(inverse.ok());
  // After inserting at 0 the copy is at index 0 and the original has moved to index 1.
  EXPECT_NE(p.screens[0].components[0]->id, p.screens[0].components[1]->id);
  // A removed screen comes back where it was, even in a list out of order.
  std::swap(p.screens[0], p.screens[1]);
  const Bytes outOfOrder = WriteProject(p);
  auto back = ApplyEdit(p, RemoveScreen{p.screens[0].id});
  ASSERT_TRUE(back.ok());
  ASSERT_TRUE(ApplyEdit(p, std::move(*back)).ok());
  EXPECT_EQ(WriteProject(p), outOfOrder);
}

TEST(ProjectEdit, TheCurrentScreenIsFollowedByIdentity) {
  Project p = Sample();
  p.currentIndex = 1;
  const ScreenId current = p.screens[1].id;
  // The insert may shift screen indices; currentIndex must follow the current screen's id rather
  // than stay at 1.
  ASSERT_TRUE(ApplyEdit(p, InsertScreen{CMainView(0, ""), std::nullopt}).ok());
  EXPECT_EQ(p.CurrentScreen()->id, current);
  // Removing the current screen must still leave some screen current.
  ASSERT_TRUE(ApplyEdit(p, RemoveScreen{current}).ok());
  ASSERT_NE(p.CurrentScreen(), nullptr);

  // A new screen made current; undoing it brings back the screen before it.
  p = Sample();
  p.currentIndex = 1;
  const Bytes before = WriteProject(p);
  CMainView fresh(0, "");
  // The id is taken from the project before the edit so that insert.current can name the new
  // screen.
  fresh.id = p.NewId();
  const ScreenId freshId = fresh.id;
  Edit insert = InsertScreen{std::move(fresh), std::nullopt};
  insert.current = freshId;
  auto undo = ApplyEdit(p, std::move(insert));
  ASSERT_TRUE(undo.ok());
  EXPECT_EQ(p.CurrentScreen()->number, 0);
  // The undo removes the new screen and also restores currentIndex 1, so the bytes match those
  // from before.
  ASSERT_TRUE(ApplyEdit(p, std::move(*undo)).ok());
  EXPECT_EQ(WriteProject(p), before);
}

}  // namespace
}  // namespace pv570::test
