// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual panel online as a Modbus master against a real libmodbus
// server: what it draws, what it writes, and how it takes each fault.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/modbus/ModbusMaster.h"
#include "core/modbus/ModbusMessages.h"
#include "core/modbus/ModbusWords.h"
#include "core/project/ProjectJson.h"
#include "core/simulator/PanelImageReader.h"
#include "core/simulator/PanelScript.h"
#include "support/ModbusTestServer.h"
#include "support/compile_support.h"
#include "support/datafiles_support.h"

namespace pv570 {
namespace {

using test::ModbusAnswer;
using test::ModbusLogged;
using test::ModbusTestServer;

// Builds settings that point at the test server: over serial at 115200 baud, no parity, 8 data
// bits and 1 stop bit, otherwise over TCP at the host and port the server reports.
ModbusLinkSettings SettingsFor(const ModbusTestServer& server, bool rtu) {
  ModbusLinkSettings settings;
  if (rtu) {
    settings.serial = ModbusSerial{server.where(), 115200, 'N', 8, 1};
  } else {
    settings.tcp = *ParseHostPort(server.where());
  }
  // Every case that gets no answer waits out this timeout, so 150 ms keeps the silence and
  // half-reply cases short.
  settings.timeout = std::chrono::milliseconds(150);
  return settings;
}

// An RTU server when rtu is set, otherwise a TCP one; the result pairs with SettingsFor using the
// same flag.
std::unique_ptr<ModbusTestServer> Start(bool rtu) { return rtu ? ModbusTestServer::Rtu() : ModbusTestServer::Tcp(); }

// Puts `value` where the link reads `point` from.
void Serve(ModbusTestServer& server, const ModbusPlace& place, int64_t value, WordOrder order) {
  // Discrete inputs and input registers live in the server's read-only tables; the flag chooses
  // them in each call below.
  const bool input = place.table == ModbusTable::DiscreteInputs || place.table == ModbusTable::InputRegisters;
  // Coils and discrete inputs take a single bit: any nonzero value is on.
  if (IsBitTable(place.table)) return server.SetBit(input, place.address, value != 0);
  if (place.bit >= 0) {
    const uint16_t word = server.Register(input, place.address);
    // A bit of a register is read, changed and written back so the word's other bits keep their
    // values: word 0x0005 with bit 1 set to 1 becomes 0x0007.
    return server.SetRegister(input, place.address, uint16_t(value ? word | 1u << place.bit : word & ~(1u << place.bit)));
  }
  // A whole value is split into place.count words in the link's order: 123456 over two words, low
  // first, gives 0xE240 then 0x0001.
  const auto words = WordsOfValue(value, place.count, order);
  for (int i = 0; i < place.count; ++i) server.SetRegister(input, place.address + i, words[size_t(i)]);
}

// A transport to run each test over, with a name for failure messages.
struct Transport {
  const char* name;
  bool rtu;
};
const Transport kTransports[] = {{"TCP", false}, {"RTU", true}};

// For each transport and word order, each point of the demo project is served a value, and each
// screen drawn online through ModbusMaster must equal the same screen drawn offline from a
// TableValueSource holding the same values.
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
        // A point with no shape from the image takes the default PointShape.
        const auto shape = shapes.count(point) ? shapes.at(point) : PointShape{};
        // Values that differ from point to point, some of them negative and
        // some too wide for their cells; bits alternate.
        const int64_t value = point.bit ? n % 2 : (n % 3 == 0 && shape.signedValue ? -1 : 1) * (37 * n + 5) % 100000;
        // n counts points, so the value above differs per point: n = 3 on a signed point gives (-1
        // * 116) % 100000 = -116, and a bit point gets n % 2.
        ++n;
        table.Set(point, value);
        // The value is served at the place PlaceOf gives under the link's own addressing, which is
        // where the master will read it.
        Serve(*server, *PlaceOf(point, shape, settings.addressing), value, order);
      }
      for (int screen : panel->screens()) {
        // Fresh panels for each screen, so state from one screen cannot carry into the next.
        auto offlinePanel = VirtualPanel::Load(image, characters);
        auto onlinePanel = VirtualPanel::Load(image, characters);
        PlcValues offlineValues = table;
        // Starts empty, so each value drawn online must come from the server.
        PlcValues onlineValues;
        // Both runs use the same PanelTime, so drawing that depends on time matches.
        const PanelTime now{};
        auto expected = RunPanelScript(*offlinePanel, offlineValues, offline, {screen, {}}, now);
        auto drawn = RunPanelScript(*onlinePanel, onlineValues, master, {screen, {}}, now);
        ASSERT_TRUE(drawn) << transport.name << ": " << drawn.error();
        EXPECT_TRUE(*drawn == *expected) << transport.name << " screen " << screen;
      }
      // After all screens the link must still be connected, so no read along the way failed.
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

// The script enters 123456 into the 32-bit register at 20, moves down to the 16-bit one at 30 and
// enters 7, then presses 9 to set coil 5.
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
    // Clearing the log first leaves only the requests this script sends.
    server->ClearLog();
    auto drawn = RunPanelScript(*panel, values, master, script, PanelTime{});
    ASSERT_TRUE(drawn) << transport.name << ": " << drawn.error();
    // The 32-bit entry lands low word first: 0xE240 at 20 and 0x0001 at 21.
    EXPECT_EQ(server->Register(false, 20), 123456 & 0xFFFF) << transport.name;
    EXPECT_EQ(server->Register(false, 21), 123456 >> 16) << transport.name;
    EXPECT_EQ(server->Register(false, 30), 7) << transport.name;
    EXPECT_TRUE(server->Bit(false, 5)) << transport.name;
    std::vector<ModbusLogged> writes;
    for (const ModbusLogged& request : server->Log()) {
      // Drops reads of coils (function 1) and holding registers (function 3), keeping only the
      // writes.
      if (request.function != 1 && request.function != 3) writes.push_back(request);
    }
    // Each entry is station, function and address: 16 writes both registers of the 32-bit value, 6
    // the single register, 5 the coil.
    EXPECT_EQ(writes, (std::vector<ModbusLogged>{{1, 16, 20}, {1, 6, 30}, {1, 5, 5}})) << transport.name;
  }
}

// Each answer mode of the server must fail the refresh with its own condition and message, and the
// next answered refresh must restore Connected and the value.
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
  // Holding register 10 and coil 3 of station 1.
  const std::vector<PlcPoint> points = {{1, 0x02, 10, 0, false, 0}, {1, 0x00, 3, 0, true, 0}};
  for (const Transport& transport : kTransports) {
    auto server = Start(transport.rtu);
    // Register 10 holds 42, so the recovery refresh has a known value to check.
    server->SetRegister(false, 10, 42);
    for (const Case& c : cases) {
      // A new master for each case, so the state left by one fault cannot pass into the next case.
      ModbusMaster master(SettingsFor(*server, transport.rtu), {});
      PlcValues values;
      server->AnswerWith(c.answer);
      const Status failed = master.Refresh(points, values);
      ASSERT_FALSE(failed) << transport.name << " " << c.name;
      EXPECT_NE(failed.error().find(c.said), std::string::npos) << transport.name << " " << c.name << ": " << failed.error();
      EXPECT_EQ(master.state().condition, c.condition) << transport.name << " " << c.name;
      EXPECT_TRUE(master.state().lastErrorAt) << c.name;
      // A failed refresh leaves the point unread, so it still reads 0.
      EXPECT_EQ(values.Get(points[0]), 0) << c.name;
      // Once the PLC answers again the link is picked up on the next refresh.
      server->AnswerWith(ModbusAnswer::Reply);
      // With normal replies again, the same master must reconnect on this refresh without any
      // other call.
      const Status again = master.Refresh(points, values);
      EXPECT_TRUE(again) << transport.name << " " << c.name << ": " << again.error();
      EXPECT_EQ(master.state().condition, ModbusLinkCondition::Connected) << transport.name << " " << c.name;
      EXPECT_EQ(values.Get(points[0]), 42) << transport.name << " " << c.name;
    }
  }
}

// Each bad target fails the refresh, and its message names it: the refused address, the missing
// device path, or the station asked.
TEST(ModbusMaster, ClosedPortsAndHostsAndOtherStationsFailClearly) {
  auto server = ModbusTestServer::Tcp();
  const int freePort = server->port();
  // Destroying the server frees its port, so a connection there is refused.
  server.reset();  // nothing listens there now
  ModbusLinkSettings refused;
  refused.tcp = {"127.0.0.1", freePort};
  ModbusLinkSettings missingPort;
  missingPort.serial = ModbusSerial{"/dev/pv570-no-such-port"};
  auto rtu = ModbusTestServer::Rtu(7);
  // The RTU server answers only station 7, so requests to station 1 get no answer and give
  // NoAnswer rather than Failed.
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

// Holding register `address` of station 1, as a register's record names it.
PlcPoint Word(int address) { return {1, 0x02, address, 0, false, 0}; }

// A PLC with holes in its map refuses a request across one with exception
// 02: every register it has is still read, and the link keeps the split, so
// the next refresh asks for what exists in as few requests as that allows.
TEST(ModbusMaster, ASparseMapIsReadPlaceByPlaceAndTheSplitIsKept) {
  using T = ModbusTable;
  // held lists the PLC's registers (empty means all exist); later is the request list expected on
  // the second refresh.
  struct Case {
    const char* name;
    std::vector<int> held;  // the PLC's registers; empty: all of them
    std::vector<int> read;
    std::vector<ModbusRequest> later;
    ModbusLinkCondition condition;
  };
  const Case cases[] = {
      {"two registers with a gap", {10, 40}, {10, 40}, {{1, T::HoldingRegisters, 10, 1}, {1, T::HoldingRegisters, 40, 1}},
       ModbusLinkCondition::Connected},
      {"neighbours stay together, a missing one stands alone", {10, 11, 40}, {10, 11, 40, 41},
       {{1, T::HoldingRegisters, 10, 2}, {1, T::HoldingRegisters, 40, 1}, {1, T::HoldingRegisters, 41, 1}},
       ModbusLinkCondition::Exception},
      {"a PLC without holes: one request", {}, {10, 40}, {{1, T::HoldingRegisters, 10, 31}},
       ModbusLinkCondition::Connected},
  };
  for (const Transport& transport : kTransports) {
    auto server = Start(transport.rtu);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(transport.name) + ": " + c.name);
      // Registers outside held make the server refuse any request that spans them, as the comment
      // above the test describes.
      server->HoldOnly(c.held);
      std::vector<PlcPoint> points;
      for (int address : c.read) {
        // Each register holds 100 + its address, for example 110 at 10, so each value shows where
        // it was read from.
        server->SetRegister(false, address, uint16_t(100 + address));
        points.push_back(Word(address));
      }
      ModbusMaster master(SettingsFor(*server, transport.rtu), {});
      // The first refresh finds the holes and the split; the second must use the split it kept,
      // and both must read the same values.
      for (int refresh = 0; refresh < 2; ++refresh) {
        server->ClearLog();
        PlcValues values;
        (void)master.Refresh(points, values);
        // When holes exist only the held registers are checked, since a missing one has no value
        // to read.
        for (int address : c.held.empty() ? c.read : c.held) EXPECT_EQ(values.Get(Word(address)), 100 + address);
        EXPECT_EQ(master.state().condition, c.condition);
      }
      // The second refresh asked exactly the planned requests.
      std::vector<ModbusLogged> asked;
      // Each planned request shows up in the log as a read of holding registers (function 3) at
      // station 1 and its start address.
      for (const ModbusRequest& r : c.later) asked.push_back({1, 3, r.address});
      EXPECT_EQ(server->Log(), asked);
      // Plan reports the split the master kept, for example 10 for 2, 40 for 1 and 41 for 1 when
      // 41 does not exist.
      EXPECT_EQ(master.Plan(points), c.later);
    }
  }
}

// The PLC closes the connection: the state says so in either language, and
// once the PLC answers again it is "connected", the closing kept apart as
// an earlier error.
TEST(ModbusMaster, AClosedConnectionSaysSoAndAnsweringAgainIsConnected) {
  auto server = ModbusTestServer::Tcp();
  server->SetRegister(false, 10, 42);
  const std::vector<PlcPoint> points = {Word(10)};
  for (const Language language : {Language::Chinese, Language::English}) {
    // The message language is global, so it is set again at the end of the test for the tests that
    // follow.
    SetMessageLanguage(language);
    ModbusMaster master(SettingsFor(*server, false), {});
    PlcValues values;
    ASSERT_TRUE(master.Refresh(points, values));
    // The server closes the TCP connection on its side while the master still holds it.
    server->DropClient();
    const Status failed = master.Refresh(points, values);
    ASSERT_FALSE(failed);
    const std::string closed = msg::ModbusClosed(server->where());
    EXPECT_EQ(failed.error(), closed);
    EXPECT_NE(closed.find(language == Language::English ? "closed the connection" : "关闭了连接"), std::string::npos);
    // rfind(closed, 0) == 0 checks that Describe begins with the closing message.
    EXPECT_EQ(master.state().Describe().rfind(closed, 0), 0u) << master.state().Describe();
    EXPECT_FALSE(master.state().answering());

    server->SetRegister(false, 10, 43);
    const Status again = master.Refresh(points, values);
    EXPECT_TRUE(again) << again.error();
    EXPECT_EQ(values.Get(Word(10)), 43);
    EXPECT_EQ(master.state().condition, ModbusLinkCondition::Connected);
    const std::string said = master.state().Describe();
    // After recovery Describe begins with the connected text and "; ", and still names the closing
    // as an earlier error.
    EXPECT_EQ(said.rfind(msg::kModbusConnected.str() + "; ", 0), 0u) << said;
    EXPECT_NE(said.find(closed), std::string::npos) << said;
    // Restores 42 so the pass in the second language starts from the same register value as the
    // first.
    server->SetRegister(false, 10, 42);
  }
  SetMessageLanguage(Language::Chinese);
}

// A serial adapter pulled and plugged in again: the port is opened again on
// the next refresh, and meanwhile the state says it cannot be opened. The
// port is a symbolic link to a pseudo-terminal, as udev names an adapter.
TEST(ModbusMaster, APulledSerialAdapterIsOpenedAgainOnTheNextRefresh) {
  test::TempDir dir;
  // The port path is a symbolic link inside a temporary directory, standing where udev would put
  // an adapter's name.
  const std::string port = dir.File("ttyPLC");
  auto first = ModbusTestServer::Rtu();
  first->SetRegister(false, 10, 1);
  ASSERT_EQ(::symlink(first->where().c_str(), port.c_str()), 0);
  ModbusLinkSettings settings = SettingsFor(*first, true);
  // The master opens the link path, not the pseudo-terminal, so a new terminal behind the same
  // link must be found again.
  settings.serial->device = port;
  ModbusMaster master(settings, {});
  const std::vector<PlcPoint> points = {Word(10)};
  PlcValues values;
  ASSERT_TRUE(master.Refresh(points, values));
  EXPECT_EQ(values.Get(Word(10)), 1);

  first.reset();  // pulled: the line hangs up and the device is gone
  std::filesystem::remove(port);
  // The first refresh after the pull fails on the hung-up line; only the next one has to open the
  // now-missing device.
  EXPECT_FALSE(master.Refresh(points, values));
  const Status missing = master.Refresh(points, values);
  ASSERT_FALSE(missing);
  // With no device at the path the condition is Failed, and the message names the link path.
  EXPECT_EQ(master.state().condition, ModbusLinkCondition::Failed);
  EXPECT_NE(missing.error().find(port), std::string::npos) << missing.error();

  auto second = ModbusTestServer::Rtu();  // plugged in again
  second->SetRegister(false, 10, 2);
  // The same link path now leads to a new pseudo-terminal, which the next refresh opens without
  // any other call.
  ASSERT_EQ(::symlink(second->where().c_str(), port.c_str()), 0);
  const Status again = master.Refresh(points, values);
  EXPECT_TRUE(again) << again.error();
  EXPECT_EQ(values.Get(Word(10)), 2);
  EXPECT_EQ(master.state().condition, ModbusLinkCondition::Connected);
}

}  // namespace
}  // namespace pv570
