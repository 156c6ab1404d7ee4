// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm list's points: the coil (or register bit) each alarm names, the
// image's per-protocol encoding of the start coil undone, so that an alarm
// and a light on the same typed coil are one point and nothing else is.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/project/ProjectJson.h"
#include "core/simulator/AlarmPoints.h"
#include "core/simulator/PanelImageReader.h"
#include "support/compile_support.h"

namespace pv570::test {
namespace {

TEST(AlarmPoints, HeaderBytesGiveTheCoilTheyName) {
  struct Case {
    const char* name;
    int protocol;
    AlarmStart start;  // station, type code, word, first and second bit values
    int j;
    PlcPoint point;
  };
  const Case cases[] = {
      {"RTU coil 64: word 2, bit 0", 3, {1, 0x00, 2, 0, 0}, 0, {1, 0x00, 64, 0, true, 0}},
      {"RTU coil 40, second alarm", 3, {1, 0x00, 1, 8, 0}, 1, {1, 0x00, 41, 0, true, 0}},
      {"RTU input 40", 16, {2, 0x80, 1, 8, 0}, 0, {2, 0x80, 40, 0, true, 0}},
      {"from 1: coil 40 written as 39", 19, {1, 0x00, 1, 0, 7}, 0, {1, 0x00, 40, 0, true, 0}},
      {"server: coil 64 written as 63", 21, {1, 0x00, 1, 0, 31}, 2, {1, 0x00, 66, 0, true, 0}},
      {"from 1: coil 0 written as 65535", 25, {1, 0x00, 2047, 0, 31}, 0, {1, 0x00, 0, 0, true, 0}},
      {"from 1: 4x10 bit 3 as pair 4, bit 16 + 3", 19, {1, 0x12, 4, 0, 19}, 0, {1, 0x02, 10, 3, true, 0}},
      {"from 1: 4x10 bit 3, alarm 13 is 4x11 bit 0", 25, {1, 0x12, 4, 0, 19}, 13, {1, 0x02, 11, 0, true, 0}},
      {"from 1: 3x9 bit 5 as pair 4, bit 5", 19, {1, 0x32, 4, 0, 5}, 0, {1, 0x82, 9, 5, true, 0}},
      {"from 1: 3x0 bit 2, the remainder -1 wrapped", 19, {1, 0x32, 0, 0, 0xF2}, 0, {1, 0x82, 0, 2, true, 0}},
      {"another protocol keeps the header's terms", 4, {1, 0x00, 8, 1, 3}, 2, {1, 0x00, 8, 1, true, 5}},
  };
  for (const Case& c : cases) EXPECT_EQ(AlarmPoint(c.protocol, c.start, c.j), c.point) << c.name;
}

// A light on each of the alarm list's two coils (or register bits), in the
// area of the list.
std::string LightsAndAlarms(int protocol, int lightArea, int alarmArea, int address, int sub) {
  const auto light = [&](int at, int bit, int x) {
    return R"({"class": "CLight", "station": 1, "y": 0, "x": )" + std::to_string(x) + R"(, "areaIndex": )" +
           std::to_string(lightArea) + R"(, "address": )" + std::to_string(at) + R"(, "subAddress": )" +
           std::to_string(bit) + "}";
  };
  // Coils follow each other; bits of a register follow within it.
  const std::string second = sub > 0 ? light(address, sub + 1, 32) : light(address + 1, 0, 32);
  return R"({"format": "pv570-project", "version": 1, "protocol": )" + std::to_string(protocol) +
         R"(, "screens": [{"number": 1, "upScreen": 0, "downScreen": 0, "components": [)" + light(address, sub, 0) +
         ", " + second + R"(]}], "alarms": {"station": 1, "areaIndex": )" + std::to_string(alarmArea) +
         R"(, "address": )" + std::to_string(address) + R"(, "subAddress": )" + std::to_string(sub) +
         R"(, "texts": ["A", "B"]}})";
}

TEST(AlarmPoints, AnAlarmIsTheLightOnTheCoilTypedForEveryModbusProtocol) {
  struct Case {
    int protocol;
    int lightArea, alarmArea;  // the same area in the light's and the list's area lists
    int address, sub;
  };
  const Case cases[] = {
      {3, 0, 0, 40, 0},  {3, 1, 1, 64, 0},  {16, 0, 0, 40, 0}, {34, 0, 0, 31, 0},
      {19, 0, 0, 40, 0}, {21, 0, 0, 64, 0}, {25, 0, 0, 1, 0},
      {19, 3, 2, 10, 3},  // 4x10 bits 3 and 4
      {25, 2, 1, 7, 14},  // 3x7 bits 14 and 15
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("protocol " + std::to_string(c.protocol) + " address " + std::to_string(c.address));
    auto project = ProjectFromJsonText(LightsAndAlarms(c.protocol, c.lightArea, c.alarmArea, c.address, c.sub),
                                       NewProject(uint8_t(c.protocol)));
    ASSERT_TRUE(project) << project.error();
    auto image = ReadPanelImage(CompileOk(*project).bytes);
    ASSERT_TRUE(image) << image.error();
    ASSERT_EQ(image->alarms.size(), 2u);
    const auto& items = image->screens.at(0).items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(image->alarms[0].point, std::get<PanelLightItem>(items[0]).point);
    EXPECT_EQ(image->alarms[1].point, std::get<PanelLightItem>(items[1]).point);
  }
}

}  // namespace
}  // namespace pv570::test
