// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's own words (the control register, the screen report, the
// clock) in find, references, replace and the table: each word the panel
// uses is found where it is, and moving one moves the control register's run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/check/AddressListMessages.h"
#include "core/find/AddressFind.h"
#include "core/find/AddressReplace.h"
#include "core/find/ProjectTable.h"
#include "core/find/find_support.h"
#include "core/project/ProjectEdit.h"
#include "core/project/ProjectSettings.h"
#include "support/compile_support.h"

namespace pv570::test {
namespace {

// All three functions on from 4x100, two addresses a word.
Project Words() {
  Project p = NewProject(3);
  p.settings.statusControl = kStatusAutoChangeScreen | kStatusReportScreen | kStatusClockModule;
  p.settings.controlRegister = 100;
  p.settings.statusStride = 2;
  p.AssignIds();
  return p;
}

TEST(PanelWords, EachWordIsFoundWhereThePanelUsesIt) {
  const Project p = Words();
  struct Case {
    uint16_t address;
    const char* field;
    std::string where;
  };
  const Case cases[] = {
      {100, field::kControlRegister, msg::kScreenChosenOwner.str()},
      {102, field::kScreenReport, msg::kScreenShownOwner.str()},
      {104, field::kClock, msg::kClockOwner.str()},
  };
  for (const Case& c : cases) {
    const std::vector<FindHit> hits = FindReferences(p, "4x", c.address, std::nullopt);
    ASSERT_EQ(hits.size(), 1u) << c.address;
    EXPECT_EQ(hits[0].field, c.field);
    EXPECT_EQ(hits[0].where, c.where);
  }
  EXPECT_TRUE(FindReferences(p, "4x", 101, std::nullopt).empty());
}

TEST(PanelWords, MovingTheWordsMovesTheControlRegister) {
  Project p = Words();
  auto plan = PlanAddressReplace(p, {"4x", 100, 104, "4x", 200});
  ASSERT_TRUE(plan.ok()) << plan.error();
  std::vector<std::string> news;
  for (const AddressChange& c : *plan) news.push_back(c.hit.shown + "->" + c.newShown);
  EXPECT_EQ(news, (std::vector<std::string>{"4x100->4x200", "4x102->4x202", "4x104->4x204"}));
  ApplyOk(p, ReplaceEdit(p, *plan).value());
  EXPECT_EQ(p.settings.controlRegister, 200);

  // The table names each word by a field of its own.
  const auto before = Saved(p);
  TableImport read = ApplyTable(p, ExportTable(p));
  ASSERT_TRUE(read.refusals.empty()) << read.refusals.front().reason;
  EXPECT_TRUE(ChangesNothing(p, *read.edit));
  ApplyOk(p, std::move(*read.edit));
  EXPECT_EQ(Saved(p), before);
}

}  // namespace
}  // namespace pv570::test
