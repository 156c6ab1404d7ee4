// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a PLC cannot take (discrete inputs, input registers) are refused
// and said, never reported as done; nothing goes on the wire for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/modbus/ModbusMaster.h"
#include "core/modbus/ModbusMessages.h"
#include "core/project/ProjectJson.h"
#include "core/simulator/PanelImageReader.h"
#include "support/ModbusTestServer.h"
#include "support/compile_support.h"

namespace pv570 {
namespace {

using test::ModbusTestServer;

// Function codes 5 and up are writes; the reads go on codes 1 to 4.
bool AnyWrite(const ModbusTestServer& server) {
  const auto log = server.Log();
  return std::any_of(log.begin(), log.end(), [](const test::ModbusLogged& r) { return r.function >= 5; });
}

// TCP settings for the test server; a 500 ms timeout gives each request time to be answered.
ModbusLinkSettings SettingsFor(const ModbusTestServer& server) {
  ModbusLinkSettings settings;
  settings.tcp = *ParseHostPort(server.where());
  settings.timeout = std::chrono::milliseconds(500);
  return settings;
}

// Each write to a read-only table must fail before anything is sent, with a message that names the
// table, and the link's state must carry the same message.
TEST(ModbusReadOnly, AWriteToAnInputIsRefusedAndTheLinkSaysSo) {
  struct Case {
    const char* name;
    PanelWrite write;
    const Text& table;
  };
  const Case cases[] = {
      {"input register", {{1, 0x82, 30, 0, false, 0}, 7, 2}, msg::kModbusInputRegisters},
      {"32-bit input register", {{1, 0x82, 30, 0, false, 0}, 70000, 4}, msg::kModbusInputRegisters},
      {"bit of an input register", {{1, 0x82, 30, 3, true, 0}, 1, 0}, msg::kModbusInputRegisters},
      {"discrete input", {{1, 0x80, 4, 0, true, 0}, 1, 0}, msg::kModbusDiscreteInputs},
  };
  auto server = ModbusTestServer::Tcp();
  ModbusMaster master(SettingsFor(*server), {});
  for (const Case& c : cases) {
    // Clearing the log for each case lets AnyWrite see only the requests that case sends.
    server->ClearLog();
    const Status sent = master.Send(c.write);
    ASSERT_FALSE(sent) << c.name;
    const std::string said = msg::ModbusReadOnly(c.table.str());
    EXPECT_EQ(sent.error(), said) << c.name;
    EXPECT_NE(master.state().Describe().find(said), std::string::npos) << c.name << ": " << master.state().Describe();
    EXPECT_FALSE(AnyWrite(*server)) << c.name;
  }
  // A holding register beside them is written as before, on the same link.
  EXPECT_TRUE(master.Send({{1, 0x02, 30, 0, false, 0}, 7, 2}));
  EXPECT_EQ(server->Register(false, 30), 7);
  EXPECT_EQ(master.state().condition, ModbusLinkCondition::Connected);
}

// Protocol 19: a settable register in 3x, and the screen report in the
// default control area, 3x.
std::string ReadOnlyProject(int statusControl) {
  // statusControl sets whether the screen report is written to the control area; the register's
  // areaIndex 0 puts it in 3x.
  return R"({"format": "pv570-project", "version": 1, "protocol": 19,
    "settings": {"statusControl": )" + std::to_string(statusControl) + R"(, "controlArea": 0, "controlRegister": 100},
    "screens": [{"number": 1, "upScreen": 0, "downScreen": 0, "components": [
      {"class": "CRegister", "x": 0, "y": 0, "station": 1, "areaIndex": 0, "address": 30, "digits": 4, "settable": 1}
    ]}]})";
}

// Each case uses a fresh server and panel. The run must end with the read-only message for input
// registers, the state must hold that same message, and no write may reach the server.
TEST(ModbusReadOnly, TheScreenReportAndAnEntryInto3xAreNotTakenForSent) {
  struct Case {
    const char* name;
    int statusControl;
    std::vector<PanelKey> keys;
  };
  using K = PanelKey;
  const Case cases[] = {
      {"the screen report", 2, {}},
      {"an entry", 0, {K::Set, K::Digit7, K::Enter}},
  };
  for (const Case& c : cases) {
    auto server = ModbusTestServer::Tcp();
    auto project = ProjectFromJsonText(ReadOnlyProject(c.statusControl), test::NewProject(19));
    ASSERT_TRUE(project) << project.error();
    const std::vector<uint8_t> image = test::CompileOk(*project).bytes;
    ModbusMaster master(SettingsFor(*server), ShapesOf(*ReadPanelImage(image)));
    auto panel = VirtualPanel::Load(image);
    ASSERT_TRUE(panel) << panel.error();
    PlcValues values;
    auto drawn = RunPanelScript(*panel, values, master, {1, c.keys}, PanelTime{});
    ASSERT_FALSE(drawn) << c.name;
    EXPECT_EQ(drawn.error(), msg::ModbusReadOnly(msg::kModbusInputRegisters.str())) << c.name;
    EXPECT_EQ(master.state().message, drawn.error()) << c.name;
    EXPECT_FALSE(AnyWrite(*server)) << c.name;
  }
}

}  // namespace
}  // namespace pv570
