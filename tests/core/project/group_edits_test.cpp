// SPDX-License-Identifier: GPL-3.0-or-later
// Moving, aligning and spreading several components: whole dots, the box
// around the members as the reference, and nothing leaves the LCD.
#include <gtest/gtest.h>

#include <vector>

#include "core/components/CChars.h"
#include "core/components/CLight.h"
#include "core/forms/form_support.h"
#include "core/project/GroupEdits.h"

namespace pv570 {
namespace {

using test::ProfileOf;

// Three members of different sizes (dots): A text "ABC" 24 x 16 at (8, 8),
// B text "AB" at double size 32 x 32 at (40, 20), C a light 16 x 16 at
// (120, 4). Their box: (8, 4) to (136, 52).
struct Trio {
  Project project;
  std::vector<ComponentId> ids;

  Trio() {
    const ProtocolProfile& profile = ProfileOf(3);
    project.screens.emplace_back(1, "");
    CMainView& screen = project.screens.back();
    auto a = std::make_unique<CChars>(profile, Point{0, 0}, "ABC");
    a->x = 8, a->y = 8;
    auto b = std::make_unique<CChars>(profile, Point{0, 0}, "AB");
    b->doubleSize = 1, b->x = 40, b->y = 20;
    auto c = std::make_unique<CLight>(profile);
    c->x = 120, c->y = 4;
    screen.components.push_back(std::move(a));
    screen.components.push_back(std::move(b));
    screen.components.push_back(std::move(c));
    for (auto& m : screen.components) ids.push_back(m->id = ComponentId(ids.size() + 1));
    screen.id = 1;
  }
  const CMainView& screen() const { return project.screens.front(); }
  // Applies the edit; the members' positions afterwards, A B C.
  std::vector<Point> After(Edit edit) {
    EXPECT_TRUE(ApplyEdit(project, std::move(edit)));
    std::vector<Point> at;
    for (ComponentId id : ids) at.push_back({screen().Find(id)->x, screen().Find(id)->y});
    return at;
  }
};

TEST(GroupEdits, BoxIsInDotsAroundEveryMember) {
  Trio t;
  EXPECT_EQ(GroupDotBox(t.screen(), t.ids), (Rect{8, 4, 136, 52}));
  const std::vector<ComponentId> unknown{99};
  EXPECT_EQ(GroupDotBox(t.screen(), unknown), Rect{});
}

// A member is covered when one nearer the head (drawn after it) shares a
// dot with it; the light C is moved about under A (head) and B.
TEST(GroupEdits, CoveredOnlyByAComponentNearerTheHeadSharingADot) {
  struct Case {
    Point c;
    bool a, b, covered;
  };
  const Case cases[] = {
      {{120, 4}, false, false, false},  // apart
      {{24, 16}, false, false, true},   // under A's corner
      {{32, 0}, false, false, false},   // beside A, no dot shared
      {{16, 8}, false, false, true},    // inside A's box
      {{60, 40}, false, false, true},   // under B; B is not under it
  };
  for (const Case& c : cases) {
    Trio t;
    CBase& light = *t.project.screens.front().components[2];
    light.x = c.c.x, light.y = c.c.y;
    EXPECT_EQ(CoveredByAnother(t.screen(), t.ids[0]), c.a) << c.c.x << "," << c.c.y;
    EXPECT_EQ(CoveredByAnother(t.screen(), t.ids[1]), c.b) << c.c.x << "," << c.c.y;
    EXPECT_EQ(CoveredByAnother(t.screen(), t.ids[2]), c.covered) << c.c.x << "," << c.c.y;
  }
  Trio t;
  EXPECT_FALSE(CoveredByAnother(t.screen(), 99));
}

TEST(GroupEdits, MoveKeepsTheMembersTogetherAndStopsAtEachEdge) {
  struct Case {
    Point offset;
    std::vector<Point> expected;
  };
  const Case cases[] = {
      {{4, 0}, {{12, 8}, {44, 20}, {124, 4}}},
      {{-100, 0}, {{0, 8}, {32, 20}, {112, 4}}},    // A reaches the left edge
      {{200, 0}, {{64, 8}, {96, 20}, {176, 4}}},    // C reaches the right edge (176 + 16 = 192)
      {{0, -100}, {{8, 4}, {40, 16}, {120, 0}}},    // C reaches the top
      {{0, 100}, {{8, 20}, {40, 32}, {120, 16}}},   // B reaches the bottom (32 + 32 = 64)
      {{-100, 100}, {{0, 20}, {32, 32}, {112, 16}}},
  };
  for (const Case& c : cases) {
    Trio t;
    EXPECT_EQ(t.After(MoveGroup(t.screen(), t.ids, c.offset)), c.expected)
        << "offset " << c.offset.x << ", " << c.offset.y;
  }
}

TEST(GroupEdits, AlignsToTheBoxAndSpreadsWithEqualGapsBetweenEdges) {
  struct Case {
    Alignment alignment;
    std::vector<Point> expected;
  };
  const Case cases[] = {
      {Alignment::Left, {{8, 8}, {8, 20}, {8, 4}}},
      {Alignment::Right, {{112, 8}, {104, 20}, {120, 4}}},
      {Alignment::Top, {{8, 4}, {40, 4}, {120, 4}}},
      {Alignment::Bottom, {{8, 36}, {40, 20}, {120, 36}}},
      {Alignment::HorizontalCentre, {{60, 8}, {56, 20}, {64, 4}}},
      {Alignment::VerticalCentre, {{8, 20}, {40, 12}, {120, 20}}},
      // Across: 128 dots of box less 72 of members = two gaps of 28.
      {Alignment::DistributeHorizontally, {{8, 8}, {60, 20}, {120, 4}}},
      // Down (C, A, B): 48 dots less 64 = two gaps of -8 (overlapping).
      {Alignment::DistributeVertically, {{8, 12}, {40, 20}, {120, 4}}},
  };
  for (const Case& c : cases) {
    Trio t;
    EXPECT_EQ(t.After(AlignGroup(t.screen(), t.ids, c.alignment)), c.expected) << int(c.alignment);
  }
}

TEST(GroupEdits, AlignedMembersEndOnTheLcd) {
  // A file may hold a member partly off the LCD; aligning brings it back.
  Trio t;
  t.project.screens.front().components[0]->x = -20;
  const auto at = t.After(AlignGroup(t.screen(), t.ids, Alignment::Top));
  EXPECT_EQ(at[0], (Point{0, 4}));
  for (ComponentId id : t.ids) EXPECT_TRUE(t.screen().Find(id)->IsInsideCanvas());
}

TEST(GroupEdits, FlagsGoToTheMembersThatShowThemAndRemovalTakesAll) {
  Trio t;
  t.After(SetGroupFlag(t.screen(), t.ids, GroupFlag::Inverse, true));
  EXPECT_EQ(t.screen().Find(t.ids[0])->inverse, 1);
  EXPECT_EQ(t.screen().Find(t.ids[1])->inverse, 1);
  // A light's inverse is its logic, which the group page leaves alone.
  EXPECT_EQ(t.screen().Find(t.ids[2])->inverse, 0);
  t.After(SetGroupFlag(t.screen(), t.ids, GroupFlag::DoubleSize, true));
  EXPECT_EQ(DotBox(*t.screen().Find(t.ids[2])), (Rect{120, 4, 152, 36}));

  const std::vector<ComponentId> two{t.ids[0], t.ids[2]};
  ASSERT_TRUE(ApplyEdit(t.project, TakeOutGroup(t.screen(), two)));
  ASSERT_EQ(t.screen().components.size(), 1u);
  EXPECT_EQ(t.screen().components[0]->id, t.ids[1]);
}

}  // namespace
}  // namespace pv570
