// SPDX-License-Identifier: GPL-3.0-or-later
// Finding texts and addresses across the project.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/find/AddressFind.h"
#include "core/find/TextFind.h"
#include "core/find/find_support.h"

namespace pv570::test {
namespace {

// Each hit becomes "where field#row shown". The row appears only for list fields and counts from 0
// here, so texts#0 is the first line, which the table shows as row 1.
std::vector<std::string> Places(const std::vector<FindHit>& hits) {
  std::vector<std::string> places;
  for (const FindHit& h : hits) {
    places.push_back(h.where + " " + h.field + (h.row ? "#" + std::to_string(*h.row) : "") + " " + h.shown);
  }
  return places;
}

TEST(FindTexts, EveryKindOfTextWithCaseAndWholeWord) {
  const Project p = FindSample();
  struct Case {
    TextQuery query;
    std::vector<std::string> places;
  };
  // A query is {text, case-sensitive, whole word}. With case on, "motor" skips "Motor ON" and
  // "Motor fault". With whole word on, "Mot" matches nothing. An empty query finds nothing.
  const Case cases[] = {
      {{"motor", false, false},
       {"1号画面第1个文本 text Motor ON", "1号画面第2个动态文本 texts#0 motor off",
        "1号画面第2个动态文本 texts#1 Motor fault", "报警列表第2条 alarmText#1 motor stall"}},
      {{"motor", true, false}, {"1号画面第2个动态文本 texts#0 motor off", "报警列表第2条 alarmText#1 motor stall"}},
      {{"启动", false, false}, {"1号画面 description Start 启动", "2号画面第3个文本 text 泵启动"}},
      // Chinese characters are word characters: "启动" inside "泵启动" is no whole word.
      {{"启动", false, true}, {"1号画面 description Start 启动"}},
      {{"Mot", false, true}, {}},
      {{"PUMP ROOM", false, true}, {"2号画面 description Pump room"}},
      {{"", false, false}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Places(FindTexts(p, c.query)), c.places) << c.query.text;
}

TEST(FindTexts, HitNamesTheScreenAndComponentToSelect) {
  const Project p = FindSample();
  // "泵" occurs only in screen 2's third text, which is components[2] when counting from 0 and
  // screenNumber 2 when counting from 1.
  const std::vector<FindHit> hits = FindTexts(p, {"泵", false, false});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].screenNumber, 2);
  EXPECT_EQ(hits[0].screenId, p.screens[1].id);
  EXPECT_EQ(hits[0].componentId, p.screens[1].components[2]->id);
}

TEST(FindAddresses, RangesCoverRunsBitsAndCoils) {
  const Project p = FindSample();
  struct Case {
    const char* query;
    std::vector<std::string> places;
  };
  // Ranges are inclusive: 100 and 199 are hits and 200 is not. The light at 0x120 and the alarm
  // coils at 0x110 are in another area, so they are left out. A hit is shown at its own start
  // address, even when the query falls inside its run, as with 4x151 and 0x111.
  const Case cases[] = {
      {"4x100..4x199",
       {"1号画面第2个动态文本 address 4x100", "1号画面第3个寄存器 address 4x150", "1号画面第4个棒状图 address 4x199",
        "2号画面第2个功能键 address 4x130", "控制寄存器: 报告当前画面号 screenReport 4x180"}},
      // The register reads 150 and 151.
      {"4x151", {"1号画面第3个寄存器 address 4x150"}},
      {"4X200", {"1号画面第5个寄存器 address 4x200"}},
      {"0x120.3", {"2号画面第1个指示灯 address 0x120.3"}},
      {"0x120.4", {}},
      // The alarm list's two coils from 110.
      {"0x111", {"报警列表 alarmCoil 0x110.0"}},
      {"0x112", {}},
  };
  for (const Case& c : cases) {
    auto q = ParseAddressQuery(p, c.query);
    ASSERT_TRUE(q.ok()) << c.query << ": " << q.error();
    EXPECT_EQ(Places(FindAddresses(p, *q)), c.places) << c.query;
  }
}

TEST(FindAddresses, QueriesThatAreNoAddress) {
  const Project p = FindSample();
  // Each of these is refused: empty text, an unknown area prefix, a prefix with no number, a
  // number with letters, a reversed range, and a number over 16 bits.
  for (const char* text : {"", "Q100", "4x", "4x1A", "4x200..4x100", "4x70000"}) {
    EXPECT_FALSE(ParseAddressQuery(p, text).ok()) << text;
  }
}

// The key with action 2 only writes 130, while the settable register both reads and writes 150.
// Hits are gathered for 130 first and then for 150.
TEST(FindReferences, SayWhoReadsAndWhoWrites) {
  const Project p = FindSample();
  std::vector<std::pair<std::string, AddressAccess>> found;
  for (const FindHit& h : FindReferences(p, "4x", 130)) found.emplace_back(h.where, h.address->access);
  for (const FindHit& h : FindReferences(p, "4x", 150)) found.emplace_back(h.where, h.address->access);
  const std::vector<std::pair<std::string, AddressAccess>> expected = {
      {"2号画面第2个功能键", AddressAccess::Write}, {"1号画面第3个寄存器", AddressAccess::ReadWrite}};
  EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace pv570::test
