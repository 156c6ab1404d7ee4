// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual panel online as a Modbus master against a real libmodbus
// server: what it draws, what it writes, and how it takes each fault.
#include <gtest/gtest.h>

#include "core/modbus/ModbusMaster.h"
#include "core/modbus/ModbusWords.h"
#include "core/project/ProjectJson.h"
#include "core/simulator/PanelImageReader.h"
#include "core/simulator/PanelScript.h"
#include "support/ModbusTestServer.h"
#include "support/compile_support.h"

namespace pv570 {
namespace {

using test::ModbusAnswer;
using test::ModbusLogged;
using test::ModbusTestServer;

ModbusLinkSettings SettingsFor(const ModbusTestServer& server, bool rtu) {
  ModbusLinkSettings settings;
  if (rtu) {
    settings.serial = ModbusSerial{server.where(), 115200, 'N', 8, 1};
  } else {
    settings.tcp = *ParseHostPort(server.where());
  }
  settings.timeout = std::chrono::milliseconds(150);
  return settings;
}

std::unique_ptr<ModbusTestServer> Start(bool rtu) { return rtu ? ModbusTestServer::Rtu() : ModbusTestServer::Tcp(); }

// Puts `value` where the link reads `point` from.
void Serve(ModbusTestServer& server, const ModbusPlace& place, int64_t value, WordOrder order) {
  const bool input = place.table == ModbusTable::DiscreteInputs || place.table == ModbusTable::InputRegisters;
  if (IsBitTable(place.table)) return server.SetBit(input, place.address, value != 0);
  if (place.bit >= 0) {
    const uint16_t word = server.Register(input, place.address);
    return server.SetRegister(input, place.address, uint16_t(value ? word | 1u << place.bit : word & ~(1u << place.bit)));
  }
  const auto words = WordsOfValue(value, place.count, order);
  for (int i = 0; i < place.count; ++i) server.SetRegister(input, place.address + i, words[size_t(i)]);
}

struct Transport {
  const char* name;
  bool rtu;
};
const Transport kTransports[] = {{"TCP", false}, {"RTU", true}};

TEST(ModbusMaster, DemoScreensDrawnFromTheServerEqualTheTable) {
  Project project = test::DemoProject();
  const std::vector<uint8_t> image = test::CompileOk(project).bytes;
  const PanelCharacterSet characters = CharacterSetFromFont(test::BuildFonts());
  const PointShapes shapes = ShapesOf(*ReadPanelImage(image));
  for (const Transport& transport : kTransports) {
    auto server = Start(transport.rtu);
    for (const WordOrder order : {WordOrder::LowFirst, WordOrder::HighFirst}) {
      ModbusLinkSettings settings = SettingsFor(*server, transport.rtu);
      settings.wordOrder = order;
      ModbusMaster master(settings, shapes);
      TableValueSource offline;
      PlcValues table;
      auto panel = VirtualPanel::Load(image, characters);
      ASSERT_TRUE(panel) << panel.error();
      int n = 0;
      for (const PlcPoint& point : panel->points()) {
        const auto shape = shapes.count(point) ? shapes.at(point) : PointShape{};
        // Values that differ from point to point, some of them negative and
        // some too wide for their cells; bits alternate.
        const int64_t value = point.bit ? n % 2 : (n % 3 == 0 && shape.signedValue ? -1 : 1) * (37 * n + 5) % 100000;
        ++n;
        table.Set(point, value);
        Serve(*server, *PlaceOf(point, shape, settings.addressing), value, order);
      }
      for (int screen : panel->screens()) {
        auto offlinePanel = VirtualPanel::Load(image, characters);
        auto onlinePanel = VirtualPanel::Load(image, characters);
        PlcValues offlineValues = table;
        PlcValues onlineValues;
        const PanelTime now{};
        auto expected = RunPanelScript(*offlinePanel, offlineValues, offline, {screen, {}}, now);
        auto drawn = RunPanelScript(*onlinePanel, onlineValues, master, {screen, {}}, now);
        ASSERT_TRUE(drawn) << transport.name << ": " << drawn.error();
        EXPECT_TRUE(*drawn == *expected) << transport.name << " screen " << screen;
      }
      EXPECT_EQ(master.state().condition, ModbusLinkCondition::Connected) << transport.name;
    }
  }
}

// A settable 32-bit register at 20, a 16-bit one at 30, and key 9 setting coil 5.
constexpr const char* kWritingProject = R"({
  "format": "pv570-project", "version": 1, "protocol": 3,
  "screens": [
    {"number": 1, "upScreen": 0, "downScreen": 0, "components": [
      {"class": "CRegister", "x": 0, "y": 0, "address": 20, "regCount": 2, "digits": 6, "settable": 1},
      {"class": "CRegister", "x": 0, "y": 16, "address": 30, "digits": 4, "settable": 1},
      {"class": "CFunction", "x": 160, "y": 48, "face": 17, "action": 0, "coilOp": 0, "address": 5}
    ]}
  ]
})";

TEST(ModbusMaster, KeysAndEntriesLandInTheServerWithTheirFunctionCodes) {
  auto project = ProjectFromJsonText(kWritingProject, test::NewProject());
  ASSERT_TRUE(project) << project.error();
  const std::vector<uint8_t> image = test::CompileOk(*project).bytes;
  for (const Transport& transport : kTransports) {
    auto server = Start(transport.rtu);
    ModbusMaster master(SettingsFor(*server, transport.rtu), ShapesOf(*ReadPanelImage(image)));
    auto panel = VirtualPanel::Load(image);
    PlcValues values;
    using K = PanelKey;
    const PanelScript script{1, {K::Set, K::Digit1, K::Digit2, K::Digit3, K::Digit4, K::Digit5, K::Digit6, K::Enter,
                                 K::Set, K::Down, K::Digit7, K::Enter, K::Digit9}};
    server->ClearLog();
    auto drawn = RunPanelScript(*panel, values, master, script, PanelTime{});
    ASSERT_TRUE(drawn) << transport.name << ": " << drawn.error();
    EXPECT_EQ(server->Register(false, 20), 123456 & 0xFFFF) << transport.name;
    EXPECT_EQ(server->Register(false, 21), 123456 >> 16) << transport.name;
    EXPECT_EQ(server->Register(false, 30), 7) << transport.name;
    EXPECT_TRUE(server->Bit(false, 5)) << transport.name;
    std::vector<ModbusLogged> writes;
    for (const ModbusLogged& request : server->Log()) {
      if (request.function != 1 && request.function != 3) writes.push_back(request);
    }
    EXPECT_EQ(writes, (std::vector<ModbusLogged>{{1, 16, 20}, {1, 6, 30}, {1, 5, 5}})) << transport.name;
  }
}

TEST(ModbusMaster, EachFaultIsAStateAndTheLinkRecovers) {
  struct Case {
    const char* name;
    ModbusAnswer answer;
    ModbusLinkCondition condition;
    const char* said;
  };
  const Case cases[] = {
      {"exception", ModbusAnswer::Exception, ModbusLinkCondition::Exception, "非法数据地址"},
      {"silence", ModbusAnswer::Silence, ModbusLinkCondition::NoAnswer, "无应答"},
      {"garbage", ModbusAnswer::Garbage, ModbusLinkCondition::NoAnswer, "无效"},
      {"reply to another request", ModbusAnswer::OtherRequest, ModbusLinkCondition::NoAnswer, "无效"},
      {"half a reply, then silence", ModbusAnswer::HalfThenSilence, ModbusLinkCondition::NoAnswer, "无应答"},
  };
  const std::vector<PlcPoint> points = {{1, 0x02, 10, 0, false, 0}, {1, 0x00, 3, 0, true, 0}};
  for (const Transport& transport : kTransports) {
    auto server = Start(transport.rtu);
    server->SetRegister(false, 10, 42);
    for (const Case& c : cases) {
      ModbusMaster master(SettingsFor(*server, transport.rtu), {});
      PlcValues values;
      server->AnswerWith(c.answer);
      const Status failed = master.Refresh(points, values);
      ASSERT_FALSE(failed) << transport.name << " " << c.name;
      EXPECT_NE(failed.error().find(c.said), std::string::npos) << transport.name << " " << c.name << ": " << failed.error();
      EXPECT_EQ(master.state().condition, c.condition) << transport.name << " " << c.name;
      EXPECT_TRUE(master.state().lastErrorAt) << c.name;
      EXPECT_EQ(values.Get(points[0]), 0) << c.name;
      // Once the PLC answers again the link is picked up on the next refresh.
      server->AnswerWith(ModbusAnswer::Reply);
      const Status again = master.Refresh(points, values);
      EXPECT_TRUE(again) << transport.name << " " << c.name << ": " << again.error();
      EXPECT_EQ(master.state().condition, ModbusLinkCondition::Connected) << transport.name << " " << c.name;
      EXPECT_EQ(values.Get(points[0]), 42) << transport.name << " " << c.name;
    }
  }
}

TEST(ModbusMaster, ClosedPortsAndHostsAndOtherStationsFailClearly) {
  auto server = ModbusTestServer::Tcp();
  const int freePort = server->port();
  server.reset();  // nothing listens there now
  ModbusLinkSettings refused;
  refused.tcp = {"127.0.0.1", freePort};
  ModbusLinkSettings missingPort;
  missingPort.serial = ModbusSerial{"/dev/pv570-no-such-port"};
  auto rtu = ModbusTestServer::Rtu(7);
  ModbusLinkSettings otherStation = SettingsFor(*rtu, true);  // asks station 1, the PLC is 7
  struct Case {
    const char* name;
    ModbusLinkSettings settings;
    ModbusLinkCondition condition;
    std::string said;
  };
  const Case cases[] = {
      {"refused", refused, ModbusLinkCondition::Failed, refused.Where()},
      {"no such port", missingPort, ModbusLinkCondition::Failed, "/dev/pv570-no-such-port"},
      {"another station", otherStation, ModbusLinkCondition::NoAnswer, "1"},
  };
  for (const Case& c : cases) {
    ModbusMaster master(c.settings, {});
    PlcValues values;
    const Status failed = master.Refresh({{1, 0x02, 10, 0, false, 0}}, values);
    ASSERT_FALSE(failed) << c.name;
    EXPECT_NE(failed.error().find(c.said), std::string::npos) << c.name << ": " << failed.error();
    EXPECT_EQ(master.state().condition, c.condition) << c.name;
  }
}

}  // namespace
}  // namespace pv570
