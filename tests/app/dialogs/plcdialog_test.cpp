// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>

#include "app/dialogs/PlcDialog.h"
#include "app/widgets/NumSpinBox.h"
#include "core/workspace/UserState.h"
#include "support/datafiles_support.h"
#include "support/workspace_support.h"


namespace pv570::test {
namespace {

// Returns the first child of type T with that accessible name. If none is found, it records a
// non-fatal failure and returns null. The test continues unless the caller asserts on the result.
template <typename T>
T* Named(QWidget& root, const char* name) {
  for (T* w : root.findChildren<T*>()) {
    if (w->accessibleName() == QString::fromUtf8(name)) return w;
  }
  ADD_FAILURE() << "no control named " << name;
  return nullptr;
}

// The position of a protocol code in the combo (the driver file's order).
int PositionOf(const Workspace& ws, uint8_t code) {
  const auto& a = ws.drivers.available;
  // An absent code yields a.size(), one position past the last entry.
  return static_cast<int>(std::find(a.begin(), a.end(), code) - a.begin());
}

QString Selected(QComboBox* combo) { return combo->currentText(); }

class PlcDialogTest : public ::testing::Test {
 protected:
  // Members are built in declaration order. config is declared before ws, so config.path() is
  // valid when the workspace is made.
  PlcDialogTest() : ws(TestWorkspace(config.path())) {
    project = StartupProject(6);
    project.open = true;
    // The project starts open on protocol 6, so choosing any other code counts as a change.
    project.ApplyProtocolCode(6);
  }
  TempDir config;
  Workspace ws;
  Project project;
};

TEST_F(PlcDialogTest, EveryControlIsNamedByItsCaption) {
  PlcDialog dialog(project, ws);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("PLC选择"));
  std::map<QString, int> names;
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    if (qobject_cast<QComboBox*>(w) || qobject_cast<NumSpinBox*>(w)) {
      EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
      ++names[w->accessibleName()];
    }
    // Only push buttons are counted by text here.
    if (auto* b = qobject_cast<QPushButton*>(w)) ++names[b->text()];
  }
  for (const char* caption : {"PLC厂家及类型:", "波特率", "数据位", "停止位", "校验位", "选项", "局号:", "超时:", "确定", "取消"}) {
    EXPECT_EQ(names[QString::fromUtf8(caption)], 1) << caption;
  }
}

TEST_F(PlcDialogTest, ChoosingProtocol2ShowsItsListsAndTimeout) {
  PlcDialog dialog(project, ws);
  auto* protocol = Named<QComboBox>(dialog, "PLC厂家及类型:");
  ASSERT_NE(protocol, nullptr);
  EXPECT_EQ(protocol->count(), static_cast<int>(ws.drivers.available.size()));
  protocol->setCurrentIndex(PositionOf(ws, 2));

  auto* baud = Named<QComboBox>(dialog, "波特率");
  EXPECT_EQ(baud->count(), 2);
  EXPECT_EQ(Selected(baud), "9600");
  EXPECT_EQ(Selected(Named<QComboBox>(dialog, "数据位")), QString::fromUtf8("8位"));
  EXPECT_EQ(Selected(Named<QComboBox>(dialog, "停止位")), QString::fromUtf8("1位"));
  EXPECT_EQ(Selected(Named<QComboBox>(dialog, "校验位")), QString::fromUtf8("偶校验"));
  EXPECT_EQ(Selected(Named<QComboBox>(dialog, "选项")), "485");
  auto* timeout = Named<NumSpinBox>(dialog, "超时:");
  // isHidden, not isVisible, because this dialog is never shown. isHidden reports only whether the
  // widget was hidden explicitly.
  EXPECT_FALSE(timeout->isHidden());
  EXPECT_EQ(timeout->text(), "10000");
  EXPECT_TRUE(Named<NumSpinBox>(dialog, "局号:")->isHidden());
}

// The station is clamped to each protocol's range on every keystroke. For protocol 21, 0 becomes 1
// and 300 becomes 247. For protocol 14, 300 becomes 255 and 37 is kept.
TEST_F(PlcDialogTest, TypedStationIsCorrectedAsSoonAsItIsTyped) {
  PlcDialog dialog(project, ws);
  auto* protocol = Named<QComboBox>(dialog, "PLC厂家及类型:");
  auto* station = Named<NumSpinBox>(dialog, "局号:");
  struct Case {
    uint8_t code;
    const char* typed;
    const char* shown;
  } cases[] = {{21, "0", "1"}, {21, "300", "247"}, {14, "300", "255"}, {14, "37", "37"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + c.typed);
    protocol->setCurrentIndex(PositionOf(ws, c.code));
    EXPECT_FALSE(station->isHidden());
    // Selecting all first makes the typed digits replace the previous case's value.
    station->lineEdit()->selectAll();
    QTest::keyClicks(station, c.typed);
    EXPECT_EQ(station->lineEdit()->text(), c.shown);
    // The working copy already holds the clamped value, before any OK.
    EXPECT_EQ(std::to_string(dialog.form().working().plcStation), c.shown);
  }
}

TEST_F(PlcDialogTest, OkGivesTheEditAndRemembersThePosition) {
  PlcDialog dialog(project, ws);
  Named<QComboBox>(dialog, "PLC厂家及类型:")->setCurrentIndex(PositionOf(ws, 21));
  auto* station = Named<NumSpinBox>(dialog, "局号:");
  station->lineEdit()->selectAll();
  QTest::keyClicks(station, "85");
  dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();

  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  const auto& r = dialog.outcome();
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->choice.code, 21);
  EXPECT_EQ(r->choice.settings.plcStation, 85);
  EXPECT_EQ(r->statusText, "Modbus Server." + std::to_string(r->driverVersion));
  // Read back from the config folder, so OK wrote the combo position to disk.
  EXPECT_EQ(ReadUserState(config.path()).selectedPosition, PositionOf(ws, 21));

  // True because the project started on protocol 6 and the choice is 21.
  ASSERT_TRUE(r->choice.Changes(project));
  ASSERT_TRUE(ApplyEdit(project, r->ToEdit()).ok());
  EXPECT_EQ(project.protocolCode(), 21);
  // Applying the edit switches the protocol, and the typed station shows up as the profile's
  // stationMin.
  EXPECT_EQ(project.profile().stationMin, 85);
}

TEST_F(PlcDialogTest, CancelLeavesEverythingAsItWas) {
  // In.dat is written beforehand, so a cancelled dialog can be shown to leave its bytes as they
  // were.
  WriteBytes(config.File("In.dat"), {4, 3});
  PlcDialog dialog(project, ws);
  Named<QComboBox>(dialog, "PLC厂家及类型:")->setCurrentIndex(PositionOf(ws, 3));
  dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(dialog.outcome().has_value());
  EXPECT_EQ(ReadBytes(config.File("In.dat")), (std::vector<uint8_t>{4, 3}));
  // Even though the combo was moved to protocol 3, after Cancel the form reports the project's
  // code 6.
  EXPECT_EQ(dialog.form().code(), 6);
}

}  // namespace
}  // namespace pv570::test
