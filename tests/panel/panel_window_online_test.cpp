// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual panel window online against a real Modbus TCP server: what
// the PLC holds shows, keys write to it, and a PLC that falls silent is
// shown on the LCD and in the link's line while the window goes on taking
// keys, until it answers again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>

#include "core/modbus/ModbusMaster.h"
#include "core/project/ProjectJson.h"
#include "core/simulator/PanelImageReader.h"
#include "panel/LcdView.h"
#include "panel/ModbusPoller.h"
#include "panel/VirtualPanelWindow.h"
#include "panel_app.h"
#include "support/ModbusTestServer.h"
#include "support/compile_support.h"

namespace pv570 {
namespace {

using test::ModbusAnswer;

constexpr const char* kWindowProject = R"({
  "format": "pv570-project", "version": 1, "protocol": 3,
  "screens": [
    {"number": 1, "upScreen": 0, "downScreen": 0, "components": [
      {"class": "CRegister", "x": 16, "y": 24, "address": 10, "digits": 3, "settable": 1}
    ]}
  ]
})";

// Holding register 10 of station 1, as the register's record names it.
const PlcPoint kRegister{1, 2, 10, 0, false, 0};

QApplication& App() { return test::PanelApp(); }

TEST(PanelWindowOnline, ShowsThePlcsValuesAndOutlivesASilentPlc) {
  App();
  auto server = test::ModbusTestServer::Tcp();
  server->SetRegister(false, 10, 123);
  auto project = ProjectFromJsonText(kWindowProject, test::NewProject());
  ASSERT_TRUE(project.ok()) << project.error();
  const std::vector<uint8_t> image = test::CompileOk(*project).bytes;

  ModbusLinkSettings settings;
  settings.tcp = *ParseHostPort(server->where());
  settings.timeout = std::chrono::milliseconds(200);
  auto master = std::make_unique<ModbusMaster>(settings, ShapesOf(*ReadPanelImage(image)));
  const ModbusMaster* link = master.get();
  VirtualPanelWindow window;
  window.SetCharacterSet(CharacterSetFromFont(test::BuildFonts()));
  ASSERT_TRUE(window.ShowImage(image, QStringLiteral("online")).ok());
  window.GoOnline(new ModbusPoller(std::move(master), [link] { return link->state(); }), QStringLiteral("低字在前"));
  window.show();
  const DotImage offline = window.panel()->Draw(PlcValues{});

  ASSERT_TRUE(QTest::qWaitFor([&] { return window.values().Get(kRegister) == 123; }, 5000));
  EXPECT_TRUE(window.linkLabel()->text().contains(QStringLiteral("已连接"))) << window.linkLabel()->text().toStdString();
  EXPECT_TRUE(window.linkLabel()->text().contains(QStringLiteral("低字在前")));
  EXPECT_FALSE(window.panel()->linkLost());
  const DotImage live = window.panel()->Draw(window.values());
  EXPECT_NE(live, offline);

  // An entry goes to the PLC, and the next reading does not undo it.
  for (PanelKey key : {PanelKey::Set, PanelKey::Digit4, PanelKey::Digit2, PanelKey::Enter}) {
    window.Press(key);
    window.Release(key);
  }
  ASSERT_TRUE(server->WaitFor([](const test::ModbusTestServer& s) { return s.Register(false, 10) == 42; }));
  QTest::qWait(300);
  EXPECT_EQ(window.values().Get(kRegister), 42);

  server->AnswerWith(ModbusAnswer::Silence);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.panel()->linkLost(); }, 5000));
  EXPECT_TRUE(window.linkLabel()->text().contains(QStringLiteral("无应答"))) << window.linkLabel()->text().toStdString();
  EXPECT_FALSE(live.Dot(48, 32));
  EXPECT_TRUE(window.lcd()->dots().Dot(48, 32)) << "the lost link's frame";
  // The keys still work while the worker waits for the silent PLC.
  window.Press(PanelKey::Set);
  window.Release(PanelKey::Set);
  EXPECT_EQ(window.panel()->mode(), PanelMode::Entry);
  window.Press(PanelKey::Esc);
  window.Release(PanelKey::Esc);
  EXPECT_EQ(window.panel()->mode(), PanelMode::Screen);

  server->SetRegister(false, 10, 7);
  server->AnswerWith(ModbusAnswer::Reply);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.panel()->linkLost() && window.values().Get(kRegister) == 7; },
                              5000));
  EXPECT_TRUE(window.linkLabel()->text().contains(QStringLiteral("已连接"))) << window.linkLabel()->text().toStdString();
  EXPECT_EQ(window.lcd()->dots(), window.panel()->Draw(window.values()));
}

// Keys pressed against a silent PLC, then the window closed: the writes
// still queued are dropped, so stopping waits for the one request under
// way and nothing reaches the PLC after the stop.
TEST(PanelWindowOnline, StoppingDropsTheQueuedWrites) {
  App();
  auto server = test::ModbusTestServer::Tcp();
  server->AnswerWith(ModbusAnswer::Silence);
  ModbusLinkSettings settings;
  settings.tcp = *ParseHostPort(server->where());
  // Long enough that no second write could start before the stop.
  settings.timeout = std::chrono::milliseconds(1000);
  auto master = std::make_unique<ModbusMaster>(settings, PointShapes{});
  const ModbusMaster* link = master.get();
  auto poller = std::make_unique<ModbusPoller>(std::move(master), [link] { return link->state(); });
  constexpr int kWrites = 30;
  for (int i = 0; i < kWrites; ++i) poller->Send({{1, 0x00, 5, 0, true, 0}, i % 2, 1});
  // The first write is under way once the PLC has it.
  ASSERT_TRUE(server->WaitFor([](const test::ModbusTestServer& s) { return !s.Log().empty(); }));
  poller->Stop();
  const size_t atStop = server->Log().size();
  EXPECT_EQ(atStop, 1u);
  poller.reset();
  QTest::qWait(50);
  EXPECT_EQ(server->Log().size(), atStop) << "nothing is sent after the stop";
}

// Screen 1: word 10, and a settable dynamic text on word 11 ("OFF" 0, "ON"
// 7); screen 2: word 20.
constexpr const char* kTwoScreens = R"({
  "format": "pv570-project", "version": 1, "protocol": 3,
  "screens": [
    {"number": 1, "upScreen": 0, "downScreen": 2, "components": [
      {"class": "CRegister", "x": 0, "y": 0, "address": 10, "digits": 3},
      {"class": "CDynamic", "x": 96, "y": 0, "address": 11, "settable": 1,
       "texts": ["OFF", "ON"], "values": [0, 7], "valueStrings": ["0", "7"]}
    ]},
    {"number": 2, "upScreen": 1, "downScreen": 0, "components": [
      {"class": "CRegister", "x": 0, "y": 0, "address": 20, "digits": 3}
    ]}
  ]
})";

PlcPoint Word(int address) { return {1, 2, address, 0, false, 0}; }

// The window online against `server`, on the two screens' image.
struct OnlineWindow {
  // The application comes first: the window is a widget.
  QApplication& app = App();
  VirtualPanelWindow window;

  explicit OnlineWindow(const test::ModbusTestServer& server) {
    auto project = ProjectFromJsonText(kTwoScreens, test::NewProject());
    EXPECT_TRUE(project.ok()) << project.error();
    const std::vector<uint8_t> image = test::CompileOk(*project).bytes;
    ModbusLinkSettings settings;
    settings.tcp = *ParseHostPort(server.where());
    settings.timeout = std::chrono::milliseconds(200);
    auto master = std::make_unique<ModbusMaster>(settings, ShapesOf(*ReadPanelImage(image)));
    const ModbusMaster* link = master.get();
    window.SetCharacterSet(CharacterSetFromFont(test::BuildFonts()));
    EXPECT_TRUE(window.ShowImage(image, QStringLiteral("online")).ok());
    window.GoOnline(new ModbusPoller(std::move(master), [link] { return link->state(); }), QStringLiteral("低字在前"));
    window.show();
  }
  void Press(PanelKey key) {
    window.Press(key);
    window.Release(key);
  }
  QTableWidgetItem* Cell(const PlcPoint& point, int fromRight) const {
    const QTableWidget* table = window.valuesTable();
    return table->item(window.RowOf(point), table->columnCount() - 1 - fromRight);
  }
  bool Greyed(const PlcPoint& point) const {
    return Cell(point, 0)->foreground().color() ==
           window.valuesTable()->palette().color(QPalette::Disabled, QPalette::Text);
  }
};

TEST(PanelWindowOnline, ADynamicTextsChosenRowGoesToThePlc) {
  auto server = test::ModbusTestServer::Tcp();
  server->SetRegister(false, 10, 3);
  OnlineWindow w(*server);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.window.values().Get(Word(10)) == 3; }, 5000));
  // The register is not settable: SET goes to the text, DOWN picks "ON".
  for (PanelKey key : {PanelKey::Set, PanelKey::Down, PanelKey::Enter}) w.Press(key);
  ASSERT_TRUE(server->WaitFor([](const test::ModbusTestServer& s) { return s.Register(false, 11) == 7; }));
  EXPECT_EQ(w.window.panel()->mode(), PanelMode::Screen);
}

TEST(PanelWindowOnline, RowsTheScreenDoesNotReadAreGreyedWithTheTimeTheyWereRead) {
  auto server = test::ModbusTestServer::Tcp();
  server->SetRegister(false, 10, 5);
  server->SetRegister(false, 20, 6);
  OnlineWindow w(*server);
  ASSERT_NE(w.window.valuesTable()->palette().color(QPalette::Disabled, QPalette::Text),
            w.window.valuesTable()->palette().color(QPalette::Text));
  EXPECT_FALSE(w.window.valuesTable()->isColumnHidden(w.window.valuesTable()->columnCount() - 2));

  ASSERT_TRUE(QTest::qWaitFor([&] { return w.window.values().Get(Word(10)) == 5; }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Greyed(Word(10)); }, 5000));
  EXPECT_TRUE(w.Greyed(Word(20))) << "screen 2's word is not read on screen 1";
  EXPECT_EQ(w.Cell(Word(20), 1)->text(), QStringLiteral("未读取"));
  EXPECT_EQ(w.Cell(Word(10), 1)->text(), QString());

  // Screen 2: word 20 is read, word 10 keeps its last value, greyed with the time.
  w.Press(PanelKey::Down);
  ASSERT_EQ(w.window.panel()->screen(), 2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.window.values().Get(Word(20)) == 6 && w.Greyed(Word(10)); }, 5000));
  EXPECT_FALSE(w.Greyed(Word(20)));
  EXPECT_EQ(w.Cell(Word(10), 0)->text(), QStringLiteral("5"));
  const QRegularExpression clock(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
  EXPECT_TRUE(clock.match(w.Cell(Word(10), 1)->text()).hasMatch()) << w.Cell(Word(10), 1)->text().toStdString();
  EXPECT_TRUE(w.Cell(Word(10), 0)->toolTip().contains(w.Cell(Word(10), 1)->text()));
}

}  // namespace
}  // namespace pv570
