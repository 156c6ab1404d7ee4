// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "core/components/CChars.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectMessages.h"
#include "core/project/ScreenCommands.h"
#include "core/workspace/Workspace.h"

namespace pv570 {
namespace {

// Collects the screen numbers in list order, so one expectation can check the whole order of the
// screen list.
std::vector<int> Numbers(const Project& p) {
  std::vector<int> n;
  for (const auto& s : p.screens) n.push_back(s.number);
  return n;
}

// Starts from StartupProject(3), which the tests treat as having no screens, and inserts each
// number with the description "s" plus the number; InsertScreen sorts, so WithScreens({5, 2})
// gives screens 2 then 5.
Project WithScreens(std::initializer_list<uint16_t> numbers) {
  Project p = StartupProject(3);
  for (uint16_t n : numbers) p.InsertScreen(n, "s" + std::to_string(n));
  return p;
}

// `screen` is an index into p.screens, not a screen number; the text is built at the origin with
// the project's profile.
void AddText(Project& p, size_t screen, const char* text) {
  p.screens[screen].AddComponent(std::make_unique<CChars>(p.profile(), Point{0, 0}, text), {0, 0});
}

TEST(Screens, InsertKeepsTheListOrderedAndMakesTheNewScreenCurrent) {
  // Inserted as 5 then 2, the list is {2, 5}; 9 goes after 5, so InsertScreen returns index 2 and
  // that index becomes current.
  Project p = WithScreens({5, 2});
  EXPECT_EQ(p.InsertScreen(9, ""), 2u);
  EXPECT_EQ(Numbers(p), (std::vector<int>{2, 5, 9}));
  EXPECT_EQ(p.currentIndex, 2);

  Project q = WithScreens({1, 2, 5});
  // Screen 3 lands between 2 and 5 at index 2; a new screen's up and down targets are its own
  // number minus one and plus one, here 2 and 4.
  EXPECT_EQ(q.InsertScreen(3, ""), 2u);
  EXPECT_EQ(q.currentIndex, 2);
  EXPECT_EQ(q.screens[2].upScreen, 2);
  EXPECT_EQ(q.screens[2].downScreen, 4);

  // The down target of 65535 is 65535 + 1 in 16 bits, which wraps to 0.
  Project edge = WithScreens({65535});
  EXPECT_EQ(edge.screens[0].downScreen, 0) << "16-bit wrap";
}

TEST(Screens, FindScreen) {
  const Project p = WithScreens({2, 5, 9});
  // A missing number gives -100 minus the index where it would be inserted: 4 would go at index 1,
  // so -101; 1 at index 0 gives -100; 10 after all three gives -103.
  EXPECT_EQ(p.FindScreen(4), -101);
  EXPECT_EQ(p.FindScreen(9), 2);
  EXPECT_EQ(p.FindScreen(1), -100);
  EXPECT_EQ(p.FindScreen(10), -103);
}

TEST(Screens, NewProjectHasScreenOne) {
  Project p = WithScreens({4, 7});
  AddText(p, 0, "x");
  p.alarms.texts = {"old"};
  // ResetAsNew drops every screen, component and alarm text and leaves the single default screen 1
  // (up 0, down 2) with the project marked open.
  p.ResetAsNew(3, p.settings);
  ASSERT_EQ(p.screens.size(), 1u);
  EXPECT_EQ(p.screens[0].number, 1);
  EXPECT_EQ(p.screens[0].description, "");
  EXPECT_EQ(p.screens[0].upScreen, 0);
  EXPECT_EQ(p.screens[0].downScreen, 2);
  EXPECT_TRUE(p.alarms.texts.empty());
  EXPECT_TRUE(p.open);
}

TEST(Screens, CopyToANewNumberInFrontOfTheSource) {
  Project p = WithScreens({1, 5, 8});
  // currentIndex is a list position, so 1 selects screen 5 in {1, 5, 8}.
  p.currentIndex = 1;  // screen 5
  AddText(p, 1, "a");
  AddText(p, 1, "b");
  // The unused number 2 sorts before the source 5, so the copy goes in at index 1, pushes the
  // source to index 2, and becomes current.
  EXPECT_EQ(p.CopyCurrentScreen(2, false), Project::CopyResult::Created);
  EXPECT_EQ(Numbers(p), (std::vector<int>{1, 2, 5, 8}));
  EXPECT_EQ(p.currentIndex, 1);
  const CMainView& copy = p.screens[1];
  EXPECT_EQ(copy.description, "s5");
  ASSERT_EQ(copy.components.size(), 2u);
  // The copy's first component is "b", the one added last, which is the head order
  // ComponentListOperations shows.
  EXPECT_EQ(static_cast<CChars&>(*copy.components[0]).text, "b");
  // The copy takes its up and down targets from its new number 2, giving 1 and 3, not the source's
  // 4 and 6.
  EXPECT_EQ(copy.upScreen, 1);
  EXPECT_EQ(copy.downScreen, 3);
  EXPECT_EQ(p.screens[2].components.size(), 2u) << "the source is unchanged";
  EXPECT_NE(copy.components[0].get(), p.screens[2].components[0].get()) << "components are copies";
}

TEST(Screens, CopyOntoAnExistingScreenNeedsConfirmationAndKeepsItsTargets) {
  Project p = WithScreens({1, 8});
  p.currentIndex = 0;
  AddText(p, 0, "one");
  AddText(p, 1, "eight");
  p.screens[1].upScreen = 100;
  p.screens[1].downScreen = 200;

  // Copying onto an existing number without confirmation only reports NeedsConfirm; the target
  // keeps its components.
  EXPECT_EQ(p.CopyCurrentScreen(8, false), Project::CopyResult::NeedsConfirm);
  EXPECT_EQ(static_cast<CChars&>(*p.screens[1].components[0]).text, "eight") << "nothing changed yet";

  // The confirmed copy brings the source's description and components but keeps the target's
  // number and its own targets 100 and 200, and the target becomes current.
  EXPECT_EQ(p.CopyCurrentScreen(8, true), Project::CopyResult::Replaced);
  EXPECT_EQ(p.currentIndex, 1);
  const CMainView& t = p.screens[1];
  EXPECT_EQ(t.number, 8);
  EXPECT_EQ(t.description, "s1");
  EXPECT_EQ(t.upScreen, 100);
  EXPECT_EQ(t.downScreen, 200);
  ASSERT_EQ(t.components.size(), 1u);
  EXPECT_EQ(static_cast<CChars&>(*t.components[0]).text, "one");

  // The current screen is now 8, so copying to 8 is a copy onto itself and returns Nothing.
  EXPECT_EQ(p.CopyCurrentScreen(8, true), Project::CopyResult::Nothing) << "onto itself";
}

TEST(Screens, Delete) {
  Project only = WithScreens({3});
  AddText(only, 0, "x");
  // Deleting the only screen still succeeds and leaves an empty default screen 1, so the list is
  // never left empty.
  EXPECT_TRUE(only.DeleteCurrentScreen());
  ASSERT_EQ(only.screens.size(), 1u);
  EXPECT_EQ(only.screens[0].number, 1);
  EXPECT_EQ(only.screens[0].upScreen, 0);
  EXPECT_EQ(only.screens[0].downScreen, 2);
  EXPECT_TRUE(only.screens[0].components.empty());

  Project last = WithScreens({1, 2, 3});
  // Deleting the last entry moves currentIndex back by one, from 2 to 1.
  last.currentIndex = 2;
  last.DeleteCurrentScreen();
  EXPECT_EQ(last.currentIndex, 1) << "the previous screen becomes current";

  Project middle = WithScreens({1, 2, 3});
  // Deleting in the middle keeps the index, which now points at the next screen, 3.
  middle.currentIndex = 1;
  middle.DeleteCurrentScreen();
  EXPECT_EQ(middle.currentIndex, 1);
  EXPECT_EQ(middle.CurrentScreen()->number, 3);

  Project none = StartupProject(3);
  // With no screens there is nothing to delete, so the call returns false.
  EXPECT_FALSE(none.DeleteCurrentScreen());
}

TEST(Screens, ComponentListOperations) {
  Project p = WithScreens({1});
  CMainView& s = p.screens[0];
  // AddComponent puts each new component at the head, so after both adds "BB" is first.
  s.AddComponent(std::make_unique<CChars>(p.profile(), Point{0, 0}, "AAAA"), {0, 0});
  s.AddComponent(std::make_unique<CChars>(p.profile(), Point{0, 0}, "BB"), {0, 72});
  // Head is the last added; a click on the first text brings it to the head.
  EXPECT_EQ(static_cast<CChars&>(*s.Head()).text, "BB");
  // A hit makes SelectAt return true and moves the component under the point, here "AAAA", to the
  // head.
  EXPECT_TRUE(s.SelectAt({10, 10}));
  EXPECT_EQ(static_cast<CChars&>(*s.Head()).text, "AAAA");
  // A point on neither text selects nothing and leaves the head as it was.
  EXPECT_FALSE(s.SelectAt({400, 140}));
  // RemoveHead deletes the selected "AAAA", so "BB" is the head again.
  EXPECT_TRUE(s.RemoveHead());
  ASSERT_EQ(s.components.size(), 1u);
  EXPECT_EQ(static_cast<CChars&>(*s.Head()).text, "BB");
}

// Each screen command is one edit: applied it makes the change, its inverse
// gives back every byte, and applied again it makes the same change.
TEST(Screens, EveryScreenCommandIsOneEditWithAnExactInverse) {
  // Each case builds its edit from the project and gives the screen list and the current screen
  // number expected once the edit is applied.
  struct Case {
    const char* name;
    std::function<Result<Edit>(Project&)> make;
    std::vector<int> numbers;  // the screen list afterwards
    int current;               // the current screen's number afterwards
  };
  // All cases start from {1, 5, 8} with 5 current: copying onto 8 replaces it in place, so the
  // list keeps three screens; deleting 5 keeps index 1, which then holds 8.
  const Case cases[] = {
      {"new", [](Project& p) { return NewScreenEdit(p, 3, "new"); }, {1, 3, 5, 8}, 3},
      {"copy to a new number", [](Project& p) { return CopyScreenEdit(p, 2); }, {1, 2, 5, 8}, 2},
      {"copy onto an existing screen", [](Project& p) { return CopyScreenEdit(p, 8); }, {1, 5, 8}, 8},
      {"delete", [](Project& p) { return DeleteScreenEdit(p); }, {1, 8}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Project p = WithScreens({1, 5, 8});
    p.AssignIds();
    p.currentIndex = 1;  // screen 5
    AddText(p, 1, "a");
    // The written bytes act as a snapshot of the whole project, so comparing them catches any
    // change, not just the screen list.
    const std::vector<uint8_t> before = WriteProject(p);
    auto edit = c.make(p);
    ASSERT_TRUE(edit.ok()) << edit.error();
    // Building an edit only reads the project; all changes wait for ApplyEdit.
    EXPECT_EQ(WriteProject(p), before) << "building the edit changes nothing";
    // ApplyEdit consumes the edit and returns its inverse, so undo and redo are each the inverse
    // returned by the step before.
    auto inverse = ApplyEdit(p, std::move(*edit));
    ASSERT_TRUE(inverse.ok()) << inverse.error();
    EXPECT_EQ(Numbers(p), c.numbers);
    EXPECT_EQ(p.CurrentScreen()->number, c.current);
    const std::vector<uint8_t> after = WriteProject(p);
    auto redo = ApplyEdit(p, std::move(*inverse));
    ASSERT_TRUE(redo.ok()) << redo.error();
    EXPECT_EQ(WriteProject(p), before);
    ASSERT_TRUE(ApplyEdit(p, std::move(*redo)).ok());
    // The redo is rebuilt from the undo, yet it must write the same bytes as the first apply.
    EXPECT_EQ(WriteProject(p), after);
  }
}

TEST(Screens, ScreenCommandsRefuseWhatTheListCannotTake) {
  Project p = WithScreens({1, 5});
  p.currentIndex = 1;
  // An existing number is refused, and so is 0, with the same ScreenExists message naming the
  // number.
  EXPECT_EQ(NewScreenEdit(p, 5, "").error(), msg::ScreenExists(5));
  EXPECT_EQ(NewScreenEdit(p, 0, "").error(), msg::ScreenExists(0));
  // Screen 5 is current, so copying to 5 is refused as a copy onto itself.
  EXPECT_EQ(CopyScreenEdit(p, 5).error(), msg::kCopySameScreen.str());
  Project none = StartupProject(3);
  // With no screens there is no current screen, so both delete and copy are refused.
  EXPECT_FALSE(DeleteScreenEdit(none).ok());
  EXPECT_FALSE(CopyScreenEdit(none, 2).ok());
}

}  // namespace
}  // namespace pv570
