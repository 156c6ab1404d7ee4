// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual panel as a Modbus server: a client's writes show on the LCD,
// the panel's writes are there for the client to read.
#include <gtest/gtest.h>

#include <modbus/modbus.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include "core/modbus/ModbusServer.h"
#include "core/project/ProjectJson.h"
#include "core/simulator/PanelImageReader.h"
#include "support/compile_support.h"

namespace pv570 {
namespace {

// A 32-bit register at 20, a 16-bit one at 30, a light on coil 2, key 9 setting coil 5.
constexpr const char* kServedProject = R"({
  "format": "pv570-project", "version": 1, "protocol": 21,
  "screens": [
    {"number": 1, "upScreen": 0, "downScreen": 0, "components": [
      {"class": "CRegister", "x": 0, "y": 0, "address": 20, "regCount": 2, "digits": 8},
      {"class": "CRegister", "x": 0, "y": 16, "address": 30, "digits": 4},
      {"class": "CLight", "x": 64, "y": 16, "address": 2},
      {"class": "CFunction", "x": 160, "y": 48, "face": 17, "action": 0, "coilOp": 0, "address": 5}
    ]}
  ]
})";

// A client of the served panel, and the server, on TCP or on a pseudo-terminal.
struct Served {
  std::unique_ptr<ModbusServer> server;
  modbus_t* client = nullptr;
  int line = -1, peer = -1;
  ~Served() {
    if (client) {
      modbus_close(client);
      modbus_free(client);
    }
    if (line >= 0) ::close(line);
  }
};

void Open(Served& s, bool rtu, const PointShapes& shapes) {
  ModbusLinkSettings settings;
  settings.addressing.defaultStation = 1;
  if (rtu) {
    char name[128] = {};
    ASSERT_EQ(openpty(&s.line, &s.peer, name, nullptr, nullptr), 0);
    termios raw{};
    tcgetattr(s.line, &raw);
    cfmakeraw(&raw);
    tcsetattr(s.line, TCSANOW, &raw);
    settings.serial = ModbusSerial{name, 115200, 'N', 8, 1};
  } else {
    settings.tcp = {"127.0.0.1", 0};
  }
  auto server = ModbusServer::Open(settings, shapes);
  ASSERT_TRUE(server) << server.error();
  s.server = std::move(server).value();
  if (s.peer >= 0) ::close(s.peer);  // the server has the device open now
  if (rtu) {
    // The client talks on the other side; its device name is never opened.
    s.client = modbus_new_rtu("/dev/null", 115200, 'N', 8, 1);
    modbus_set_socket(s.client, s.line);
    s.line = -1;
  } else {
    s.client = modbus_new_tcp("127.0.0.1", s.server->port());
    ASSERT_EQ(modbus_connect(s.client), 0);
  }
  modbus_set_slave(s.client, 1);
  modbus_set_response_timeout(s.client, 2, 0);
}

TEST(ModbusServer, AClientsWritesShowOnTheLcdAndThePanelsWritesCanBeRead) {
  auto project = ProjectFromJsonText(kServedProject, test::NewProject(21));
  ASSERT_TRUE(project) << project.error();
  const std::vector<uint8_t> image = test::CompileOk(*project).bytes;
  const PanelCharacterSet characters = CharacterSetFromFont(test::BuildFonts());
  const PointShapes shapes = ShapesOf(*ReadPanelImage(image));
  for (const bool rtu : {false, true}) {
    Served served;
    Open(served, rtu, shapes);
    ASSERT_TRUE(served.server);
    const uint16_t wide[] = {0x2345, 0x0001};  // 0x12345, low word first
    ASSERT_EQ(modbus_write_registers(served.client, 20, 2, wide), 2) << modbus_strerror(errno);
    ASSERT_EQ(modbus_write_register(served.client, 30, 4321), 1) << modbus_strerror(errno);
    ASSERT_EQ(modbus_write_bit(served.client, 2, 1), 1) << modbus_strerror(errno);

    auto online = VirtualPanel::Load(image, characters);
    PlcValues onlineValues;
    auto drawn = RunPanelScript(*online, onlineValues, *served.server, {1, {PanelKey::Digit9}}, PanelTime{});
    ASSERT_TRUE(drawn) << drawn.error();

    // The same screen offline, with the client's values typed into the table.
    auto offline = VirtualPanel::Load(image, characters);
    PlcValues table;
    for (const PlcPoint& point : offline->points()) {
      if (point.address == 20) table.Set(point, 0x12345);
      if (point.address == 30) table.Set(point, 4321);
      if (point.address == 2 && point.bit) table.Set(point, 1);
    }
    TableValueSource alone;
    auto expected = RunPanelScript(*offline, table, alone, {1, {PanelKey::Digit9}}, PanelTime{});
    EXPECT_TRUE(*drawn == *expected) << (rtu ? "RTU" : "TCP");

    uint8_t coil = 0;
    ASSERT_EQ(modbus_read_bits(served.client, 5, 1, &coil), 1) << modbus_strerror(errno);
    EXPECT_EQ(coil, 1) << (rtu ? "RTU" : "TCP");
    EXPECT_EQ(served.server->state().condition, ModbusLinkCondition::Connected);
  }
}

}  // namespace
}  // namespace pv570
