// SPDX-License-Identifier: GPL-3.0-or-later
// Text and address replace: a plan of changes, applied as one edit that
// undoes to the very same project.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/check/AddressList.h"
#include "core/components/CLight.h"
#include "core/components/CRegister.h"
#include "core/find/AddressReplace.h"
#include "core/find/TextReplace.h"
#include "core/find/find_support.h"
#include "core/project/ProjectEdit.h"
#include "support/compile_support.h"

namespace pv570::test {
namespace {

// Counts the members of the edit's batch. std::get throws bad_variant_access if the op is anything
// other than an EditBatch.
size_t Steps(const Edit& edit) { return std::get<EditBatch>(edit.op).edits.size(); }

TEST(TextReplace, ChangesEveryMatchAsOneStepThatUndoesExactly) {
  Project p = FindSample();
  const auto before = Saved(p);
  // Whole word, any case: all four "motor" texts match, and each is replaced by "Pump" as written,
  // whatever case the match had. The plan lists them in project order, with the alarm list last.
  auto plan = PlanTextReplace(p, {"motor", false, true}, "Pump");
  ASSERT_TRUE(plan.ok()) << plan.error();
  std::vector<std::pair<std::string, std::string>> seen;
  for (const TextChange& c : *plan) seen.emplace_back(c.oldText, c.newText);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Motor ON", "Pump ON"}, {"motor off", "Pump off"}, {"Motor fault", "Pump fault"}, {"motor stall", "Pump stall"}};
  EXPECT_EQ(seen, expected);

  // Only the ticked ones: the alarm text stays.
  plan->pop_back();
  // Plan entries can be dropped one by one. After the alarm entry is dropped, three changes remain
  // in two components; the dynamic text's two rows form one step, which gives 2.
  auto edit = ReplaceEdit(p, *plan);
  ASSERT_TRUE(edit.ok()) << edit.error();
  EXPECT_EQ(Steps(*edit), 2u) << "the text and the dynamic text, each replaced once";
  Edit inverse = ApplyOk(p, std::move(*edit));
  // The count of 4 is the three replaced texts plus the screen description "Pump room".
  EXPECT_EQ(FindTexts(p, {"Pump", true, true}).size(), 4u) << "three replaced, and the description \"Pump room\"";
  EXPECT_EQ(p.alarms.texts[1], "motor stall");
  // Applying the returned inverse must give back the saved bytes exactly, so undo is one step.
  ApplyOk(p, std::move(inverse));
  EXPECT_EQ(Saved(p), before);
}

TEST(TextReplace, RefusesNamingTheFirstPlaceAndChangesNothing) {
  const Project p = FindSample();
  struct Case {
    TextQuery query;
    std::string replacement;
    std::string message;
  };
  // Each refusal names the first place that fails. In the third case, "fault" replaced by 20 x's
  // inside "Motor fault" gives 6 + 20 = 26 bytes, which is over the 24-byte limit, and the dynamic
  // text's line is named as row 2, counting from 1.
  const Case cases[] = {
      {{"Motor ON", true, false}, "€", "1号画面第1个文本: 面板无法显示字符“€”(0x80)!"},
      {{"Motor ON", true, false}, std::string(25, 'x'), "1号画面第1个文本: 文字最多24字节(一个汉字占2字节)!"},
      {{"fault", true, false}, std::string(20, 'x'), "1号画面第2个动态文本第2行: 文字最多24字节(一个汉字占2字节)!"},
  };
  // A refused plan must leave the saved bytes unchanged.
  const auto before = Saved(p);
  for (const Case& c : cases) {
    auto plan = PlanTextReplace(p, c.query, c.replacement);
    ASSERT_FALSE(plan.ok()) << c.replacement;
    EXPECT_EQ(plan.error(), c.message);
  }
  EXPECT_EQ(Saved(p), before);
}

TEST(TextReplace, RefusesAPlanTheProjectHasOutgrown) {
  Project p = FindSample();
  auto plan = PlanTextReplace(p, {"Overheat", true, false}, "Hot");
  ASSERT_TRUE(plan.ok());
  // Once the plan is made, its target no longer reads "Overheat", and ReplaceEdit refuses the plan
  // rather than write over the changed text.
  p.alarms.texts[0] = "Cold";
  EXPECT_FALSE(ReplaceEdit(p, *plan).ok());
}

// Lists every address in ListAddresses order as area, the address in its own base, and ".bit" when
// there is one.
std::vector<std::string> AddressesShown(const Project& p) {
  std::vector<std::string> shown;
  for (const AddressEntry& e : ListAddresses(p)) {
    shown.push_back(e.area + FormatAddress(e.address, e.base) + (e.bit ? "." + std::to_string(*e.bit) : ""));
  }
  return shown;
}

TEST(AddressReplace, MovesABlockAcrossKindsAndAreas) {
  Project p = FindSample();
  const auto before = Saved(p);
  // Registers, the dynamic text, the bar, the key and the control register
  // read and write 4x100..199; the light and the alarm list read coils,
  // which move to another area.
  auto plan = PlanAddressReplace(p, {"4x", 100, 199, "4x", 300});
  ASSERT_TRUE(plan.ok()) << plan.error();
  std::vector<std::string> news;
  for (const AddressChange& c : *plan) news.push_back(c.hit.shown + "->" + c.newShown);
  const std::vector<std::string> expected = {"4x100->4x300", "4x150->4x350", "4x199->4x399", "4x130->4x330",
                                             "4x180->4x380"};
  EXPECT_EQ(news, expected);
  ApplyOk(p, ReplaceEdit(p, *plan).value());
  // The coil block moves to area 1x from 10: the light goes from 120 to 10 + 20 = 30 and keeps bit
  // 3, and the alarm list goes from 110 to 20.
  auto coils = PlanAddressReplace(p, {"0x", 100, 199, "1x", 10});
  ASSERT_TRUE(coils.ok()) << coils.error();
  Edit inverse = ApplyOk(p, ReplaceEdit(p, *coils).value());
  // Screen 1's components come first, then screen 2's light and key, then the alarm list, then the
  // control register at 380.
  const std::vector<std::string> after = {"4x300", "4x350", "4x399", "4x200", "1x30.3", "4x330", "1x20.0", "4x380"};
  EXPECT_EQ(AddressesShown(p), after);

  // Only the coil move is undone, through its inverse. The register block is moved back by a new
  // plan, so the final bytes match only if both paths restore exactly.
  ApplyOk(p, std::move(inverse));
  auto back = PlanAddressReplace(p, {"4x", 300, 399, "4x", 100});
  ASSERT_TRUE(back.ok()) << back.error();
  ApplyOk(p, ReplaceEdit(p, *back).value());
  EXPECT_EQ(Saved(p), before);
}

TEST(AddressReplace, AppliesOnlyTheTickedChanges) {
  Project p = FindSample();
  auto plan = PlanAddressReplace(p, {"4x", 150, 150, "4x", 500});
  ASSERT_TRUE(plan.ok());
  ASSERT_EQ(plan->size(), 1u);
  // Replacing with no ticked changes still succeeds, and its edit changes nothing.
  auto none = ReplaceEdit(p, std::vector<AddressChange>{});
  ASSERT_TRUE(none.ok());
  EXPECT_TRUE(ChangesNothing(p, *none));
}

TEST(AddressReplace, RefusesWhatThePageWouldNotTakeAndChangesNothing) {
  const Project p = FindSample();
  struct Case {
    AddressMove move;
    std::string message;
  };
  // In the first case, the register reading two words moved to 65535 would end at 65536. In the
  // third case, the dynamic text at 100 goes to 65500 and fits, so the first place refused is the
  // register: 150 goes to 65500 + 50 = 65550.
  const Case cases[] = {
      // The register reading 150 and 151 would end past the last register.
      {{"4x", 150, 150, "4x", 65535}, "1号画面第3个寄存器: 地址65536超出范围1..65535!"},
      // A light offers only the coil areas.
      {{"0x", 120, 120, "4x", 10}, "2号画面第1个指示灯: 此处没有类型4x!"},
      // A block moved past the last address.
      {{"4x", 100, 199, "4x", 65500}, "1号画面第3个寄存器: 地址65550超出范围0..65535!"},
  };
  const auto before = Saved(p);
  for (const Case& c : cases) {
    auto plan = PlanAddressReplace(p, c.move);
    ASSERT_FALSE(plan.ok()) << c.message;
    EXPECT_EQ(plan.error(), c.message);
  }
  EXPECT_EQ(Saved(p), before);
}

// A move that the owner's page could make only by changing something else
// as well is refused naming it, and a move that changes nothing else goes
// through: nothing is ever changed behind the user's back.
TEST(AddressReplace, RefusesAMoveThatWouldChangeAnotherField) {
  // build is a captureless lambda stored as a function pointer, and each case gets a fresh project
  // of its own protocol. An empty message selects the success path.
  struct Case {
    const char* what;
    uint8_t protocol;
    void (*build)(Project&);
    AddressMove move;
    std::string message;  // empty: the move goes through
  };
  const Case cases[] = {
      {"a read-only area clears 设定 and 加密", 3,
       [](Project& p) {
         auto& reg = Add<CRegister>(p, 0, 0, 0);
         reg.address = 150;
         reg.settable = 1;
         reg.passwordProtected = 1;
       },
       {"4x", 150, 150, "3x", 150}, "1号画面第1个寄存器: 改到类型3x会同时改变“设定、加密”, 请在属性页中修改!"},
      {"a new area brings the limits into its range", 1,
       [](Project& p) {
         auto& reg = Add<CRegister>(p, 0, 0, 0);
         reg.areaIndex = 1;  // "W"
         reg.address = 10;
         reg.settable = 1;
         reg.limitsOn = 1;
         reg.inputHigh = 1000;
       },
       {"W", 10, 10, "B", 10}, "1号画面第1个寄存器: 改到类型B会同时改变“输入上限”, 请在属性页中修改!"},
      {"an area that reads one register forces the count", 20,
       [](Project& p) {
         auto& reg = Add<CRegister>(p, 0, 0, 0);
         reg.address = 100;  // "D"
         reg.regCount = 2;
       },
       {"D", 100, 100, "Z", 100}, "1号画面第1个寄存器: 改到类型Z会同时改变“寄存器个数”, 请在属性页中修改!"},
      {"a light's bit 15 has no place in a byte", 1,
       [](Project& p) {
         auto& light = Add<CLight>(p, 0, 0, 0);
         light.areaIndex = 1;  // "W"
         light.address = 10;
         light.bitOffset = 15;
       },
       {"W", 10, 10, "B", 20}, "1号画面第1个指示灯: 偏移15超出范围0..7!"},
      {"a light's bit 7 fits a byte", 1,
       [](Project& p) {
         auto& light = Add<CLight>(p, 0, 0, 0);
         light.areaIndex = 1;
         light.address = 10;
         light.bitOffset = 7;
       },
       {"W", 10, 10, "B", 20}, ""},
  };
  // SCOPED_TRACE tags any failure with the case's description, because the cases share one loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Project p = NewProject(c.protocol);
    c.build(p);
    p.AssignIds();
    const auto before = Saved(p);
    auto plan = PlanAddressReplace(p, c.move);
    // On a refusal, the exact message and the unchanged bytes are both checked before moving on.
    if (!c.message.empty()) {
      ASSERT_FALSE(plan.ok());
      EXPECT_EQ(plan.error(), c.message);
      EXPECT_EQ(Saved(p), before);
      continue;
    }
    ASSERT_TRUE(plan.ok()) << plan.error();
    ApplyOk(p, ReplaceEdit(p, *plan).value());
    const std::vector<AddressEntry> entries = ListAddresses(p);
    // Only the last case succeeds, and it is a light: W10 moved to B20 with bit 7 kept.
    // value_or(99) turns a missing bit into ".99", so the comparison fails.
    const auto light = std::find_if(entries.begin(), entries.end(),
                                    [](const AddressEntry& e) { return e.kind == uint8_t(ComponentKind::Light); });
    ASSERT_NE(light, entries.end());
    EXPECT_EQ(light->area + std::to_string(light->address) + "." + std::to_string(light->bit.value_or(99)), "B20.7");
  }
}

}  // namespace
}  // namespace pv570::test
