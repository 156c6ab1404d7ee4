// SPDX-License-Identifier: GPL-3.0-or-later
// "模拟运行" and the virtual panel window it opens, driven through the
// window's own buttons, keys and table on the compiled demo project:
//   screen 1 (down 2): → jumps to 2, ALM jumps to the alarm list, ENT
//     toggles coil 10 behind the password, SET enters the register at word 100;
//   screen 2 (up 1, down 3): ← jumps to 1, ENT writes 500 into word 103;
//   screen 3: ESC jumps to 1.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/document/EditorDocument.h"
#include "app/app_support.h"
#include "app/simulate/SimulateController.h"
#include "core/files/AtomicFile.h"
#include "core/image/CompileMessages.h"
#include "panel/LcdView.h"
#include "panel/PanelKeypad.h"
#include "panel/VirtualPanelWindow.h"
#include "support/ModbusTestServer.h"

namespace pv570::test {
namespace {

const QString kDemo = QStringLiteral(PV570_SOURCE_DIR "/examples/demo.json");

QString Q(const std::string& s) { return QString::fromUtf8(s.c_str()); }

QAction* SimulateAction(MainWindow& w) { return w.findChild<QAction*>(QStringLiteral("simulate")); }

// The editor with the demo project open and "模拟运行" run.
struct SimulateFixture : EditorFixture {
  VirtualPanelWindow* panel = nullptr;

  SimulateFixture() {
    EXPECT_TRUE(w().files().OpenFile(kDemo));
    SimulateAction(w())->trigger();
    panel = w().findChild<VirtualPanelWindow*>();
  }
  void Click(PanelKey key) { QTest::mouseClick(panel->keyButton(key), Qt::LeftButton); }
  int Screen() const { return panel->panel()->screen(); }
  bool AlarmList() const { return panel->panel()->showingAlarmList(); }
  // The point of the demo's word at `address`.
  PlcPoint Word(int address) const {
    for (const PlcPoint& p : panel->panel()->points()) {
      if (!p.bit && p.address == address) return p;
    }
    ADD_FAILURE() << "the image reads no word " << address;
    return {};
  }
  QString ValueCell(const PlcPoint& point) const {
    const int row = panel->RowOf(point);
    return row < 0 ? QString() : panel->valuesTable()->item(row, panel->valuesTable()->columnCount() - 1)->text();
  }
};

TEST(Simulate, OpensTheWindowOnTheCompiledProjectAndReusesIt) {
  SimulateFixture f;
  ASSERT_NE(f.panel, nullptr);
  EXPECT_TRUE(f.panel->isVisible());
  EXPECT_FALSE(f.panel->isModal());
  EXPECT_TRUE(f.panel->windowTitle().contains(QStringLiteral("demo.json"))) << f.panel->windowTitle().toStdString();
  EXPECT_TRUE(f.asker->shown.empty()) << f.asker->LastText().toStdString();
  // Compiling changed nothing in the project.
  EXPECT_TRUE(f.w().document().undoStack().isClean());

  // Again: the same window, the values entered kept.
  const PlcPoint p{1, 0, 7, 0, false};
  f.panel->SetValue(p, 42);
  SimulateAction(f.w())->trigger();
  EXPECT_EQ(f.w().findChildren<VirtualPanelWindow*>().size(), 1);
  EXPECT_EQ(f.panel->values().Get(p), 42);
}

TEST(Simulate, CompileErrorIsTheCompilersMessageAndOpensNoWindow) {
  EditorFixture f;
  ASSERT_TRUE(f.w().files().OpenFile(kDemo));
  f.project().settings.password = 10000;
  SimulateAction(f.w())->trigger();
  EXPECT_EQ(f.asker->LastText(), Q(msg::PasswordOutOfRange(10000)));
  EXPECT_EQ(f.w().findChild<VirtualPanelWindow*>(), nullptr);
}

TEST(Simulate, NeedsAnOpenProject) {
  EditorFixture f;
  EXPECT_FALSE(SimulateAction(f.w())->isEnabled());
  ASSERT_TRUE(f.w().files().OpenFile(kDemo));
  EXPECT_TRUE(SimulateAction(f.w())->isEnabled());
}

TEST(VirtualPanelKeys, UpAndDownFollowTheScreensTargets) {
  SimulateFixture f;
  ASSERT_NE(f.panel, nullptr);
  EXPECT_EQ(f.Screen(), 1);
  EXPECT_EQ(f.panel->stateLabel()->text(), QStringLiteral("画面 1"));
  f.Click(PanelKey::Down);
  EXPECT_EQ(f.Screen(), 2);
  EXPECT_EQ(f.panel->stateLabel()->text(), QStringLiteral("画面 2"));
  EXPECT_EQ(f.panel->screenBox()->currentData().toInt(), 2);
  f.Click(PanelKey::Down);
  EXPECT_EQ(f.Screen(), 3);
  f.Click(PanelKey::Up);
  EXPECT_EQ(f.Screen(), 2);
  // Screen 1 has no screen above it.
  f.Click(PanelKey::Up);
  f.Click(PanelKey::Up);
  EXPECT_EQ(f.Screen(), 1);
}

TEST(VirtualPanelKeys, TheKeyboardPressesTheKeysWhileTheTableHasNoFocus) {
  SimulateFixture f;
  ASSERT_NE(f.panel, nullptr);
  ShowActive(f.panel);
  f.panel->lcd()->setFocus();
  QTest::keyClick(f.panel->lcd(), Qt::Key_Down);
  EXPECT_EQ(f.Screen(), 2);
  QTest::keyClick(f.panel->lcd(), Qt::Key_Left);  // screen 2's function key
  EXPECT_EQ(f.Screen(), 1);
  // Arrows in the table move its cursor, not the panel.
  f.panel->valuesTable()->setFocus();
  QTest::keyClick(f.panel->valuesTable(), Qt::Key_Down);
  EXPECT_EQ(f.Screen(), 1);
}

TEST(VirtualPanelKeys, FunctionKeysJumpAndWrite) {
  SimulateFixture f;
  ASSERT_NE(f.panel, nullptr);
  f.Click(PanelKey::Right);
  EXPECT_EQ(f.Screen(), 2);
  // ENT on screen 2 sets word 103 to 500; the table shows it.
  const PlcPoint word103 = f.Word(103);
  f.Click(PanelKey::Enter);
  EXPECT_EQ(f.panel->values().Get(word103), 500);
  EXPECT_EQ(f.ValueCell(word103), QStringLiteral("500"));
  f.Click(PanelKey::Left);
  EXPECT_EQ(f.Screen(), 1);
  // The screen box jumps too.
  f.panel->screenBox()->setCurrentIndex(f.panel->screenBox()->findData(3));
  emit f.panel->screenBox()->activated(f.panel->screenBox()->currentIndex());
  EXPECT_EQ(f.Screen(), 3);
  f.Click(PanelKey::Esc);
  EXPECT_EQ(f.Screen(), 1);
}

TEST(VirtualPanelKeys, AlarmKeyShowsTheAlarmListAndAnyKeyLeavesIt) {
  SimulateFixture f;
  ASSERT_NE(f.panel, nullptr);
  // Screen 1's ALM is a function key that jumps to the list.
  f.Click(PanelKey::Alarm);
  EXPECT_TRUE(f.AlarmList());
  EXPECT_EQ(f.panel->stateLabel()->text(), QStringLiteral("报警列表"));
  EXPECT_EQ(f.panel->screenBox()->currentIndex(), -1);
  // No alarm bit set: an empty list. With the bits set, their lines.
  EXPECT_EQ(f.panel->lcd()->dots().LitCount(), 0);
  for (const PlcPoint& p : f.panel->panel()->points()) {
    if (p.bit) f.panel->SetValue(p, 1);
  }
  EXPECT_GT(f.panel->lcd()->dots().LitCount(), 0);
  f.Click(PanelKey::Esc);
  EXPECT_FALSE(f.AlarmList());
  EXPECT_EQ(f.Screen(), 1);

  // Screen 2 has no ALM key of its own: the panel's ALM shows the list, and
  // leaving it comes back to screen 2.
  f.Click(PanelKey::Down);
  f.Click(PanelKey::Alarm);
  EXPECT_TRUE(f.AlarmList());
  f.Click(PanelKey::Digit5);
  EXPECT_EQ(f.Screen(), 2);
}

TEST(VirtualPanelRunTime, PasswordAndSaverShowInTheWindow) {
  SimulateFixture f;
  ASSERT_NE(f.panel, nullptr);
  // Screen 1's ENT is a key behind the password that toggles coil 10.
  f.Click(PanelKey::Enter);
  EXPECT_EQ(f.panel->stateLabel()->text(), QStringLiteral("画面 1 - 输入口令"));
  for (PanelKey k : {PanelKey::Digit1, PanelKey::Digit2, PanelKey::Digit3, PanelKey::Digit4, PanelKey::Enter}) {
    f.Click(k);
  }
  EXPECT_EQ(f.panel->stateLabel()->text(), QStringLiteral("画面 1"));
  PlcPoint coil10;
  for (const PlcPoint& p : f.panel->panel()->points()) {
    if (p.bit && p.address == 10) coil10 = p;
  }
  EXPECT_EQ(f.ValueCell(coil10), QStringLiteral("1"));

  // The demo's saver switches the backlight off after three minutes.
  const PanelTime t0{};
  f.panel->Tick(t0);
  f.panel->Tick(t0 + std::chrono::minutes(3));
  EXPECT_FALSE(f.panel->lcd()->backlight());
  EXPECT_EQ(f.panel->stateLabel()->text(), QStringLiteral("背景光已关闭 (按任意键唤醒)"));
  f.Click(PanelKey::Esc);
  EXPECT_TRUE(f.panel->lcd()->backlight());
  EXPECT_EQ(f.Screen(), 1);
}

// The sample's settable register and dynamic text can be set on the panel:
// no key of their screens takes SET.
TEST(VirtualPanelKeys, SetEntersTheSamplesRegisterAndDynamicText) {
  SimulateFixture f;
  ASSERT_NE(f.panel, nullptr);
  f.Click(PanelKey::Set);
  EXPECT_EQ(f.panel->stateLabel()->text(), QStringLiteral("画面 1 - 输入数值"));
  EXPECT_EQ(f.panel->panel()->entryPoint(), f.Word(100));
  f.Click(PanelKey::Esc);
  f.Click(PanelKey::Down);
  ASSERT_EQ(f.Screen(), 2);
  // Screen 2's text at word 101: "运行" is its second row, value 1.
  for (PanelKey key : {PanelKey::Set, PanelKey::Down, PanelKey::Enter}) f.Click(key);
  EXPECT_EQ(f.panel->values().Get(f.Word(101)), 1);
  EXPECT_EQ(f.ValueCell(f.Word(101)), QStringLiteral("1"));
}

TEST(VirtualPanelValues, EditingAValueRedrawsTheLcd) {
  SimulateFixture f;
  ASSERT_NE(f.panel, nullptr);
  const PlcPoint word100 = f.Word(100);  // screen 1's register
  const int row = f.panel->RowOf(word100);
  ASSERT_GE(row, 0);
  const DotImage before = f.panel->lcd()->dots();

  QTableWidgetItem* cell = f.panel->valuesTable()->item(row, f.panel->valuesTable()->columnCount() - 1);
  cell->setText(QStringLiteral("1234"));
  EXPECT_EQ(f.panel->values().Get(word100), 1234);
  EXPECT_NE(f.panel->lcd()->dots(), before);
  EXPECT_EQ(f.panel->lcd()->dots(), f.panel->panel()->Draw(f.panel->values()));

  // Hexadecimal is read; a text that is no number goes back to the value.
  cell->setText(QStringLiteral("0x10"));
  EXPECT_EQ(f.panel->values().Get(word100), 16);
  cell->setText(QStringLiteral("12a"));
  EXPECT_EQ(f.panel->values().Get(word100), 16);
  EXPECT_EQ(cell->text(), QStringLiteral("16"));
}

TEST(VirtualPanelValues, SaveAndLoadGoThroughTheFileAndErrorsNameIt) {
  SimulateFixture f;
  ASSERT_NE(f.panel, nullptr);
  const PlcPoint word100 = f.Word(100);
  f.panel->SetValue(word100, 321);
  const QString file = QString::fromStdString(f.files.path() + "/values.json");
  ASSERT_TRUE(f.panel->SaveValues(file).ok());
  f.panel->SetValue(word100, 0);
  ASSERT_TRUE(f.panel->LoadValues(file).ok());
  EXPECT_EQ(f.panel->values().Get(word100), 321);
  EXPECT_EQ(f.ValueCell(word100), QStringLiteral("321"));

  // A file that is no values file changes nothing, and the message names it.
  const std::string bad = f.files.path() + "/bad.json";
  const std::string text = R"({"values": [{"station": "one"}]})";
  ASSERT_TRUE(WriteFileAtomically(bad, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())).ok());
  const Status loaded = f.panel->LoadValues(QString::fromStdString(bad));
  ASSERT_FALSE(loaded.ok());
  EXPECT_NE(loaded.error().find(bad), std::string::npos) << loaded.error();
  EXPECT_EQ(f.panel->values().Get(word100), 321);
}

TEST(VirtualPanelLook, EveryControlHasItsCaptionAsAccessibleName) {
  SimulateFixture f;
  for (int k = 0; k < kPanelKeyCount; ++k) {
    QAbstractButton* b = f.panel->keyButton(PanelKey(k));
    EXPECT_EQ(b->accessibleName(), b->text());
    EXPECT_EQ(b->text(), KeyLegend(PanelKey(k)));
  }
  EXPECT_EQ(f.panel->loadButton()->accessibleName(), QStringLiteral("加载数值..."));
  EXPECT_EQ(f.panel->saveButton()->accessibleName(), QStringLiteral("保存数值..."));
  for (QWidget* w : {static_cast<QWidget*>(f.panel->lcd()), static_cast<QWidget*>(f.panel->valuesTable()),
                     static_cast<QWidget*>(f.panel->screenBox()), static_cast<QWidget*>(f.panel->stateLabel())}) {
    EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
  }
}

TEST(VirtualPanelLook, AScreenReaderHearsTheWindowAsAWindowAndTheStateAsShown) {
  SimulateFixture f;
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(f.panel);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->role(), QAccessible::Window);
  QAccessibleInterface* state = QAccessible::queryAccessibleInterface(f.panel->stateLabel());
  ASSERT_TRUE(state);
  EXPECT_EQ(state->text(QAccessible::Name), QStringLiteral("面板状态"));
  EXPECT_EQ(state->text(QAccessible::Description), QStringLiteral("画面 1"));
  f.Click(PanelKey::Down);
  EXPECT_EQ(state->text(QAccessible::Description), QStringLiteral("画面 2"));
}

// 在线模拟...: the link asked for (and remembered), the window polling a
// real server, and the next offline run in a window of its own.
TEST(Simulate, OnlineRunsAgainstAServerAndRemembersTheLink) {
  auto server = ModbusTestServer::Tcp();
  server->SetRegister(false, 100, 123);
  EditorFixture f;
  ASSERT_TRUE(f.w().files().OpenFile(kDemo));
  QAction* online = f.w().findChild<QAction*>(QStringLiteral("simulateOnline"));
  ASSERT_NE(online, nullptr);
  OnlineOptions link;
  link.tcp = server->where();
  link.wordOrder = "high-first";
  f.asker->onlineLinks.push_back(link);
  online->trigger();
  auto* panel = f.w().findChild<VirtualPanelWindow*>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return panel->linkLabel()->text().contains(QStringLiteral("已连接")); }, 5000))
      << panel->linkLabel()->text().toStdString();
  EXPECT_TRUE(panel->linkLabel()->text().contains(QStringLiteral("高字在前")));
  PlcPoint word;
  for (const PlcPoint& p : panel->panel()->points()) {
    if (!p.bit && p.address == 100) word = p;
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return panel->values().Get(word) == 123; }, 5000));

  // Cancelled the next time: the dialog opened on the link chosen before.
  online->trigger();
  ASSERT_EQ(f.asker->onlineOffered.size(), 2u);
  EXPECT_EQ(f.asker->onlineOffered[1].tcp, link.tcp);
  EXPECT_EQ(f.asker->onlineOffered[1].wordOrder, "high-first");

  // Offline again: a new window, no link line.
  SimulateAction(f.w())->trigger();
  QApplication::processEvents();
  auto* offline = f.w().findChild<VirtualPanelWindow*>();
  ASSERT_NE(offline, nullptr);
  EXPECT_FALSE(offline->linkLabel()->isVisibleTo(offline));
}

// 在线模拟 again while the first online window is open: the old window and
// its link close before the new link opens, so a served panel (protocol 21)
// listens on the same HOST:PORT again.
TEST(Simulate, OnlineAgainClosesTheOldLinkBeforeOpeningTheNew) {
  int port = 0;
  {
    auto probe = ModbusTestServer::Tcp();
    port = probe->port();  // free again once the probe is gone
  }
  EditorFixture f;
  const std::string file = f.files.path() + "/served.json";
  const std::string text = R"({"format": "pv570-project", "version": 1, "protocol": 21,
    "screens": [{"number": 1, "upScreen": 0, "downScreen": 0, "components": [
      {"class": "CRegister", "x": 0, "y": 0, "address": 10, "digits": 4}]}]})";
  ASSERT_TRUE(WriteFileAtomically(file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())).ok());
  ASSERT_TRUE(f.w().files().OpenFile(QString::fromStdString(file)));
  QAction* online = f.w().findChild<QAction*>(QStringLiteral("simulateOnline"));
  OnlineOptions link;
  link.tcp = "127.0.0.1:" + std::to_string(port);
  f.asker->onlineLinks = {link, link};
  online->trigger();
  QPointer<VirtualPanelWindow> first = f.w().findChild<VirtualPanelWindow*>();
  ASSERT_FALSE(first.isNull()) << f.asker->LastText().toStdString();
  online->trigger();
  EXPECT_TRUE(f.asker->shown.empty()) << f.asker->LastText().toStdString();
  EXPECT_TRUE(first.isNull()) << "the old online window is closed";
  const auto windows = f.w().findChildren<VirtualPanelWindow*>();
  ASSERT_EQ(windows.size(), 1);
  EXPECT_TRUE(windows.front()->linkLabel()->isVisibleTo(windows.front()));
}

}  // namespace
}  // namespace pv570::test
