// SPDX-License-Identifier: GPL-3.0-or-later
// The points of a compiled image named as the pages name them, worked back
// from the image alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/CFunction.h"
#include "core/components/CLight.h"
#include "core/components/CRegister.h"
#include "core/components/CTide.h"
#include "core/find/PanelPointNames.h"
#include "core/simulator/PanelImageReader.h"
#include "support/compile_support.h"

namespace pv570::test {
namespace {

struct Named {
  std::string address, kind, usedBy;
  bool operator==(const Named&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Named& n) {
  return os << n.address << " | " << n.kind << " | " << n.usedBy;
}

// Every point of the project's image, named, in the image's point order.
std::vector<Named> NamesOf(Project& p) {
  auto image = ReadPanelImage(CompileOk(p).bytes);
  EXPECT_TRUE(image.ok()) << image.error();
  const ProtocolProfile profile = ProfileOfProtocol(image->protocol);
  std::vector<Named> names;
  for (const auto& [point, info] : PanelPointUses(*image)) {
    const PanelPointName n = NamePanelPoint(profile, point, info);
    names.push_back({n.address, n.kind, n.usedBy});
  }
  return names;
}

TEST(PanelPointNames, ModbusAreasAsThePagesShowThem) {
  Project p = NewProject(3);
  p.InsertScreen(2, "");
  auto& r = Add<CRegister>(p, 0, 0, 0);  // 4x100
  r.address = 100;
  auto& input = Add<CRegister>(p, 0, 0, 16);  // 3x5, 32 bits
  input.areaIndex = 1;
  input.address = 5;
  input.regCount = 2;
  input.digits = 10;
  Add<CLight>(p, 0, 96, 0).address = 1;  // 0x1
  auto& in = Add<CLight>(p, 0, 120, 0);  // 1x2
  in.areaIndex = 1;
  in.address = 2;
  auto& key = Add<CFunction>(p, 0, 160, 48);  // sets coil 0x10
  key.action = 0;
  key.address = 10;
  auto& trend = Add<CTide>(p, 1, 0, 0);  // reads 4x100 too
  trend.address = 100;
  p.alarms.address = 40;  // the image names it word 1, bit 8; the table, coil 40
  p.alarms.texts = {"A", "B"};
  p.AssignIds();
  const std::vector<Named> expected = {
      {"0x1", "位", "1号画面的指示灯"},
      {"0x10", "位", "1号画面的功能键"},
      {"0x40", "位", "报警列表第1条"},
      {"0x41", "位", "报警列表第2条"},
      {"4x100", "16位", "1号画面的寄存器, 2号画面的趋势图"},
      {"1x2", "位", "1号画面的指示灯"},
      {"3x5", "32位", "1号画面的寄存器"},
  };
  EXPECT_EQ(NamesOf(p), expected);
}

// Another protocol's own area names and bases: octal inputs, and a light on
// a bit of a register, which names the bit; the server protocol's alarm
// list, whose record keeps its start coil one below.
TEST(PanelPointNames, OtherProtocolsAreasBasesAndBits) {
  Project p = NewProject(20);
  auto& d = Add<CRegister>(p, 0, 0, 0);
  d.address = 100;
  auto& x = Add<CLight>(p, 0, 96, 0);  // X, counted in octal
  x.areaIndex = 3;
  x.address = 8;
  p.AssignIds();
  std::vector<Named> names = NamesOf(p);
  const std::vector<Named> expected = {{"X10", "位", "1号画面的指示灯"}, {"D100", "16位", "1号画面的寄存器"}};
  EXPECT_EQ(names, expected);

  Project q = NewProject(19);
  auto& bit = Add<CLight>(q, 0, 0, 0);  // bit 3 of 4x100
  bit.areaIndex = 3;
  bit.address = 100;
  bit.bitOffset = 3;
  q.AssignIds();
  ASSERT_EQ(NamesOf(q).size(), 1u);
  EXPECT_EQ(NamesOf(q)[0], (Named{"4x100.3", "位", "1号画面的指示灯"}));

  Project server = NewProject(21);
  server.alarms.address = 40;
  server.alarms.texts = {"A"};
  server.AssignIds();
  EXPECT_EQ(NamesOf(server), (std::vector<Named>{{"0x40", "位", "报警列表第1条"}}));
}

}  // namespace
}  // namespace pv570::test
