// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm list online: an alarm is the coil typed for it, like a light,
// on protocols 3 and 19 as a master against a real libmodbus server and on
// protocol 21 as the served panel with a real libmodbus client.
#include <gtest/gtest.h>

#include <modbus/modbus.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "core/modbus/ModbusMaster.h"
#include "core/modbus/ModbusServer.h"
#include "core/project/ProjectJson.h"
#include "core/simulator/PanelImageReader.h"
#include "support/ModbusTestServer.h"
#include "support/compile_support.h"

namespace pv570 {
namespace {

// A light on coil 2 and one on coil 64, key 9 setting coil 2, and the alarm
// list's two alarms at coils 64 and 65. In the image the alarm list's start
// coil 64 is word 2, bit 0 (protocol 3) or coil 63 (protocols 19, 21).
std::string AlarmProject(int protocol) {
  return R"({"format": "pv570-project", "version": 1, "protocol": )" + std::to_string(protocol) + R"(,
    "screens": [{"number": 1, "upScreen": 0, "downScreen": 0, "components": [
      {"class": "CLight", "x": 0, "y": 0, "station": 1, "address": 2},
      {"class": "CLight", "x": 32, "y": 0, "station": 1, "address": 64},
      {"class": "CFunction", "x": 160, "y": 48, "face": 17, "action": 0, "coilOp": 0, "station": 1, "address": 2}
    ]}],
    "alarms": {"station": 1, "address": 64, "texts": ["A", "B"]}})";
}

// The PLC's coils as the test sets and reads them.
struct Coils {
  std::function<void(int, bool)> set;
  std::function<bool(int)> get;
};

// A client of the served panel on TCP.
struct AlarmClient {
  modbus_t* context = nullptr;
  ~AlarmClient() {
    if (context) {
      modbus_close(context);
      modbus_free(context);
    }
  }
};

TEST(ModbusAlarmCoils, TheSameProjectOnProtocols3_19And21ReadsAndServesTheSameCoils) {
  for (const int protocol : {3, 19, 21}) {
    SCOPED_TRACE("protocol " + std::to_string(protocol));
    auto project = ProjectFromJsonText(AlarmProject(protocol), test::NewProject(uint8_t(protocol)));
    ASSERT_TRUE(project) << project.error();
    const std::vector<uint8_t> image = test::CompileOk(*project).bytes;
    auto read = ReadPanelImage(image);
    ASSERT_TRUE(read) << read.error();
    ASSERT_EQ(read->alarms.size(), 2u);
    const PlcPoint lightOn2 = std::get<PanelLightItem>(read->screens.at(0).items.at(0)).point;
    const PlcPoint lightOn64 = std::get<PanelLightItem>(read->screens.at(0).items.at(1)).point;

    std::unique_ptr<test::ModbusTestServer> plc;
    std::unique_ptr<PlcValueSource> source;
    AlarmClient client;
    Coils coils;
    ModbusLinkSettings settings;
    if (protocol == kModbusServerProtocol) {
      settings.tcp = {"127.0.0.1", 0};
      auto server = ModbusServer::Open(settings, ShapesOf(*read));
      ASSERT_TRUE(server) << server.error();
      client.context = modbus_new_tcp("127.0.0.1", (*server)->port());
      source = std::move(server).value();
      ASSERT_EQ(modbus_connect(client.context), 0) << modbus_strerror(errno);
      modbus_set_slave(client.context, 1);
      coils.set = [&](int at, bool on) { ASSERT_EQ(modbus_write_bit(client.context, at, on), 1); };
      coils.get = [&](int at) {
        uint8_t bit = 0;
        EXPECT_EQ(modbus_read_bits(client.context, at, 1, &bit), 1) << modbus_strerror(errno);
        return bit != 0;
      };
    } else {
      plc = test::ModbusTestServer::Tcp();
      settings.tcp = *ParseHostPort(plc->where());
      settings.timeout = std::chrono::milliseconds(500);
      source = std::make_unique<ModbusMaster>(settings, ShapesOf(*read));
      coils.set = [&](int at, bool on) { plc->SetBit(false, at, on); };
      coils.get = [&](int at) { return plc->Bit(false, at); };
    }

    // Each point reads its own coil.
    coils.set(2, true);
    coils.set(64, false);
    coils.set(65, true);
    auto panel = VirtualPanel::Load(image);
    ASSERT_TRUE(panel) << panel.error();
    PlcValues values;
    ASSERT_TRUE(source->Refresh(panel->points(), values));
    EXPECT_EQ(values.Get(lightOn2), 1);
    EXPECT_EQ(values.Get(lightOn64), 0);
    EXPECT_EQ(values.Get(read->alarms[0].point), 0);
    EXPECT_EQ(values.Get(read->alarms[1].point), 1);

    // The key sets coil 2, and nothing else.
    coils.set(2, false);
    auto drawn = RunPanelScript(*panel, values, *source, {1, {PanelKey::Digit9}}, PanelTime{});
    ASSERT_TRUE(drawn) << drawn.error();
    EXPECT_TRUE(coils.get(2));
    EXPECT_FALSE(coils.get(64));
    EXPECT_TRUE(coils.get(65));
  }
}

}  // namespace
}  // namespace pv570
