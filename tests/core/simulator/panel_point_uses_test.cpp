// SPDX-License-Identifier: GPL-3.0-or-later
// Who uses each point of an image, and the numbers its word can hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "core/project/ProjectJson.h"
#include "core/simulator/PanelImageReader.h"
#include "core/simulator/PanelPointUses.h"
#include "core/simulator/panel_points_support.h"
#include "support/compile_support.h"

namespace pv570::test {
namespace {

// Word 11 is shown on screen 1 and trended on screen 2. Register 20 spans two registers. The
// settings put the control register at 100, and with a stride of 1 the screen report lands at 101.
constexpr const char* kUsesProject = R"({
  "format": "pv570-project", "version": 1, "protocol": 3,
  "settings": {"statusControl": 3, "controlRegister": 100, "controlStation": 1, "statusStride": 1},
  "screens": [
    {"number": 1, "upScreen": 0, "downScreen": 2, "components": [
      {"class": "CRegister", "x": 0, "y": 0, "address": 10, "signedFlag": 1},
      {"class": "CRegister", "x": 0, "y": 16, "address": 11},
      {"class": "CRegister", "x": 0, "y": 32, "address": 20, "regCount": 2, "digits": 10},
      {"class": "CDynamic", "x": 96, "y": 0, "address": 30, "texts": ["A"], "values": [0], "valueStrings": ["0"]},
      {"class": "CLight", "x": 96, "y": 16, "areaIndex": 0, "address": 1},
      {"class": "CFunction", "x": 160, "y": 48, "face": 6, "action": 2, "address": 40, "value": 7}
    ]},
    {"number": 2, "upScreen": 1, "downScreen": 0, "components": [
      {"class": "CTide", "x": 0, "y": 0, "width": 96, "height": 48, "points": 5, "interval": 2,
       "address": 11, "fullScale": 100, "zeroScale": 0}
    ]}
  ]
})";


TEST(PanelPointUses, NameEveryUserAndTheWordsRange) {
  auto p = ProjectFromJsonText(kUsesProject, NewProject());
  ASSERT_TRUE(p.ok()) << p.error();
  auto image = ReadPanelImage(CompileOk(*p).bytes);
  ASSERT_TRUE(image.ok()) << image.error();
  // The result maps each point to its users, each tagged with a screen number, plus the byte width
  // of its word.
  const auto uses = PanelPointUses(*image);

  using U = PanelPointUser;
  struct Expected {
    PlcPoint point;
    std::vector<PanelPointUse> uses;
    int bytes;
    std::pair<int64_t, int64_t> range;
  };
  // Widths are 2 bytes per register, so regCount 2 gives 4. A signed register gives -32768..32767
  // and an unsigned one 0..65535. A text, a key or the control register has no sign, so its range
  // is the union, -32768..65535.
  const Expected cases[] = {
      {Word(10), {{U::Register, 1}}, 2, {-32768, 32767}},
      {Word(11), {{U::Register, 1}, {U::Trend, 2}}, 2, {0, 65535}},
      {Word(20), {{U::Register, 1}}, 4, {0, 4294967295}},
      // A text's rows and a key's value may be meant either way.
      {Word(30), {{U::DynamicText, 1}}, 2, {-32768, 65535}},
      {Word(40), {{U::Key, 1}}, 2, {-32768, 65535}},
      {Word(100), {{U::ControlRegister}}, 2, {-32768, 65535}},
      {Word(101), {{U::ScreenReport}}, 2, {0, 65535}},
  };
  for (const Expected& e : cases) {
    SCOPED_TRACE(e.point.address);
    const auto it = uses.find(e.point);
    ASSERT_NE(it, uses.end());
    // Users appear in screen order: word 11's register on screen 1 comes before the trend on
    // screen 2.
    EXPECT_EQ(it->second.uses, e.uses);
    EXPECT_EQ(it->second.bytes, e.bytes);
    EXPECT_EQ(PanelWordRange(it->second), e.range);
  }
  // Area 0 makes this a bit point (the true flag) on coil 1, and a coil has no word width, hence 0
  // bytes.
  const auto light = uses.find(PlcPoint{1, 0, 1, 0, true, 0});
  ASSERT_NE(light, uses.end());
  EXPECT_EQ(light->second.uses, (std::vector<PanelPointUse>{{U::Light, 1}}));
  EXPECT_EQ(light->second.bytes, 0);
  // The seven words plus the light's coil make 8 points; register 20's second word is not a point
  // of its own.
  EXPECT_EQ(uses.size(), 8u);
  // A point no component names (a values file brought it): any 32-bit number.
  EXPECT_EQ(PanelWordRange(PanelPointInfo{}), (std::pair<int64_t, int64_t>{-2147483648, 4294967295}));
}

}  // namespace
}  // namespace pv570::test
