// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <map>

#include "app/app_support.h"
#include "app/dialogs/PanelSettingsDialog.h"
#include "app/dialogs/dialog_controls.h"
#include "app/widgets/NumSpinBox.h"
#include "core/project/ApplyProtocol.h"

namespace pv570::test {
namespace {

// The labels the dialog shows, by their text.
QStringList ShownLabels(QWidget& root) {
  // Keeps only the visible labels whose text starts with the prefix the register labels share.
  // Sorting makes the list independent of the order findChildren returns, so tests can compare it
  // with a fixed sorted list.
  QStringList texts;
  for (QLabel* l : root.findChildren<QLabel*>()) {
    // isVisible stays false until the dialog itself is shown, so callers show the dialog first;
    // otherwise the list is empty whatever the dialog's state.
    if (l->isVisible() && l->text().startsWith(QStringLiteral("对应"))) texts << l->text();
  }
  texts.sort();
  return texts;
}

// Each test picks a protocol, may change settings, and only then builds the dialog from profile
// and settings.
class PanelSettingsDialogTest : public ::testing::Test {
 protected:
  void Protocol(uint8_t code) {
    // Both are reset before ApplyProtocol, so fields it leaves alone cannot keep values from an
    // earlier call.
    profile = {};
    settings = {};
    ApplyProtocol(profile, settings, code);
  }
  ProtocolProfile profile;
  ProjectSettings settings;
};

// Combos and spin boxes are counted by accessible name, and buttons by their text. Each listed
// caption must occur exactly once, which catches both a missing name and two controls sharing one.
TEST_F(PanelSettingsDialogTest, EveryControlIsNamedByItsCaption) {
  Protocol(3);
  PanelSettingsDialog dialog(profile, settings);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("设置PV570"));
  // operator[] inserts a zero for an absent caption, so a missing control reads as a count of 0
  // instead of throwing.
  std::map<QString, int> names;
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    if (qobject_cast<QComboBox*>(w) || qobject_cast<NumSpinBox*>(w)) {
      EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
      ++names[w->accessibleName()];
    }
    // QAbstractButton covers the check boxes, the radio buttons and the button box's push buttons,
    // so each is counted by its visible text.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) ++names[b->text()];
  }
  for (const char* caption : {"初始画面号:", "口令:", "屏幕保护:", "关闭背景光", "PLC局号:", "自动变换显示画面,",
                              "报告当前画面号", "使用时钟模块", "确定", "取消"}) {
    EXPECT_EQ(names[QString::fromUtf8(caption)], 1) << caption;
  }
  // The radio button and the screen number beside it; the area and the
  // number of the control register.
  EXPECT_EQ(names[QString::fromUtf8("显示画面")], 2);
  EXPECT_EQ(names[QString::fromUtf8("控制寄存器号:")], 2);
}

TEST_F(PanelSettingsDialogTest, OpensWithTheHiddenAndDisabledControls) {
  Protocol(3);
  PanelSettingsDialog dialog(profile, settings);
  // Showing is needed before the visibility checks below. A never-shown widget reports itself not
  // visible, so the hidden checks would pass whatever the dialog did.
  dialog.show();
  // This is still invisible after show(), so the dialog itself hides it.
  EXPECT_FALSE(Control<QCheckBox>(dialog, "使用时钟模块")->isVisible());
  EXPECT_FALSE(Control<QGroupBox>(dialog, "外围控制")->isVisible());
  EXPECT_FALSE(Control<NumSpinBox>(dialog, "显示画面")->isEnabled());
  EXPECT_FALSE(Control<NumSpinBox>(dialog, "控制寄存器号:")->isEnabled());
  EXPECT_FALSE(Control<QComboBox>(dialog, "控制寄存器号:")->isEnabled());
  EXPECT_FALSE(Control<NumSpinBox>(dialog, "PLC局号:")->isEnabled());
  EXPECT_FALSE(Control<QLabel>(dialog, "(PV570<-PLC)")->isEnabled());
  // No status function is on with default settings, so no register label is shown.
  EXPECT_TRUE(ShownLabels(dialog).isEmpty());
  EXPECT_EQ(Control<QComboBox>(dialog, "屏幕保护:")->currentText(), QString::fromUtf8("3分钟后"));
  EXPECT_TRUE(Control<QRadioButton>(dialog, "关闭背景光")->isChecked());
}

TEST_F(PanelSettingsDialogTest, TickingFunctionsShowsTheirRegisters) {
  // With hex input, typing 64 gives register 100. With both functions ticked, the labels read D100
  // and D102. Once the auto-change function is unticked, the remaining label moves down to D100.
  Protocol(42);  // area "D", registers two apart, typed in hex
  PanelSettingsDialog dialog(profile, settings);
  dialog.show();
  auto* autoBox = Control<QCheckBox>(dialog, "自动变换显示画面,");
  auto* reportBox = Control<QCheckBox>(dialog, "报告当前画面号");
  auto* reg = Control<NumSpinBox>(dialog, "控制寄存器号:");
  // Clicks near the left edge, where the indicator sits, at half the box's height.
  QTest::mouseClick(autoBox, Qt::LeftButton, {}, QPoint(4, autoBox->height() / 2));
  EXPECT_TRUE(reg->isEnabled());
  EXPECT_TRUE(Control<NumSpinBox>(dialog, "PLC局号:")->isEnabled());
  EXPECT_TRUE(Control<QLabel>(dialog, "(PV570<-PLC)")->isEnabled());
  // The register is changed before the report function is ticked. The labels shown afterwards
  // already use the new value.
  TypeOver(reg, "64");
  QTest::mouseClick(reportBox, Qt::LeftButton, {}, QPoint(4, reportBox->height() / 2));
  EXPECT_EQ(ShownLabels(dialog), (QStringList{QStringLiteral("对应D100"), QStringLiteral("对应D102")}));

  QTest::mouseClick(autoBox, Qt::LeftButton, {}, QPoint(4, autoBox->height() / 2));
  EXPECT_EQ(ShownLabels(dialog), QStringList{QStringLiteral("对应D100")});
  QTest::mouseClick(reportBox, Qt::LeftButton, {}, QPoint(4, reportBox->height() / 2));
  EXPECT_TRUE(ShownLabels(dialog).isEmpty());
  // With both functions unticked, the register spin box is disabled again, as it was when the
  // dialog opened.
  EXPECT_FALSE(reg->isEnabled());
}

// For protocol 15 the station spin box stays disabled even with a function ticked. The label takes
// its file prefix from the combo: register 100 reads N7:100 at opening and N10:100 once index 2 is
// chosen.
TEST_F(PanelSettingsDialogTest, Protocol15KeepsItsStationAndNamesRegistersWithAColon) {
  Protocol(15);
  // Set before construction, so the dialog opens with the function already on and no click is
  // needed.
  settings.statusControl = kStatusAutoChangeScreen;
  settings.controlRegister = 100;
  PanelSettingsDialog dialog(profile, settings);
  dialog.show();
  EXPECT_FALSE(Control<NumSpinBox>(dialog, "PLC局号:")->isEnabled());
  EXPECT_TRUE(Control<QComboBox>(dialog, "控制寄存器号:")->isEnabled());
  EXPECT_EQ(ShownLabels(dialog), QStringList{QStringLiteral("对应N7:100")});
  Control<QComboBox>(dialog, "控制寄存器号:")->setCurrentIndex(2);
  EXPECT_EQ(ShownLabels(dialog), QStringList{QStringLiteral("对应N10:100")});
}

TEST_F(PanelSettingsDialogTest, AClockModuleFromTheFileShowsItsRegister) {
  Protocol(3);
  // The clock function comes from the settings although its check box is hidden. Register 40 is
  // still labelled, as 4x40 under protocol 3, and the register spin box is enabled.
  settings.statusControl = kStatusClockModule;
  settings.controlRegister = 40;
  PanelSettingsDialog dialog(profile, settings);
  dialog.show();
  EXPECT_EQ(ShownLabels(dialog), QStringList{QStringLiteral("对应4x40")});
  EXPECT_TRUE(Control<NumSpinBox>(dialog, "控制寄存器号:")->isEnabled());
  EXPECT_FALSE(Control<QCheckBox>(dialog, "使用时钟模块")->isVisible());
}

TEST_F(PanelSettingsDialogTest, TheSaverScreenFollowsTheRadioButtons) {
  Protocol(3);
  PanelSettingsDialog dialog(profile, settings);
  dialog.show();
  auto* screen = Control<NumSpinBox>(dialog, "显示画面");
  QTest::mouseClick(Control<QRadioButton>(dialog, "显示画面"), Qt::LeftButton, {}, QPoint(4, 8));
  EXPECT_TRUE(screen->isEnabled());
  TypeOver(screen, "12");
  QTest::mouseClick(Control<QRadioButton>(dialog, "关闭背景光"), Qt::LeftButton, {}, QPoint(4, 8));
  EXPECT_FALSE(screen->isEnabled());
  // The typed screen number stays in the working copy after its spin box is disabled. The
  // backlight-off button corresponds to action 0.
  EXPECT_EQ(dialog.form().working().saverScreen, 12);
  EXPECT_EQ(dialog.form().working().saverAction, 0);
}

// Toggling through the accessibility interface must trigger the same enabling rules as a mouse
// click. So the dialog reacts to the toggle itself, not to mouse events.
TEST_F(PanelSettingsDialogTest, AScreenReadersTogglesApplyTheRulesAndItsCaptionsReachTheCombos) {
  Protocol(42);
  PanelSettingsDialog dialog(profile, settings);
  dialog.show();
  auto* screen = Control<NumSpinBox>(dialog, "显示画面");
  auto* reg = Control<NumSpinBox>(dialog, "控制寄存器号:");
  ToggleAccessibly(Control<QRadioButton>(dialog, "显示画面"));
  EXPECT_TRUE(screen->isEnabled());
  EXPECT_EQ(dialog.form().working().saverAction, 1);
  ToggleAccessibly(Control<QRadioButton>(dialog, "关闭背景光"));
  EXPECT_FALSE(screen->isEnabled());
  EXPECT_EQ(dialog.form().working().saverAction, 0);
  ToggleAccessibly(Control<QCheckBox>(dialog, "自动变换显示画面,"));
  EXPECT_TRUE(reg->isEnabled());
  // Protocol 42 starts with register 0, so the single label reads D0.
  EXPECT_EQ(ShownLabels(dialog), QStringList{QStringLiteral("对应D0")});

  for (const char* caption : {"控制寄存器号:", "屏幕保护:"}) {
    EXPECT_EQ(AccessibleLabel(Control<QComboBox>(dialog, caption)), QString::fromUtf8(caption));
  }
}

TEST_F(PanelSettingsDialogTest, OkGivesTheValuesAndEscapeNothing) {
  Protocol(3);
  {
    PanelSettingsDialog dialog(profile, settings);
    dialog.show();
    TypeOver(Control<NumSpinBox>(dialog, "初始画面号:"), "5");
    // The password holds four digits: the fifth is refused, so the field
    // shows what OK stores.
    auto* password = Control<NumSpinBox>(dialog, "口令:");
    TypeOver(password, "12345");
    EXPECT_EQ(password->lineEdit()->text(), QStringLiteral("1234"));
    QTest::mouseClick(Control<QPushButton>(dialog, "确定"), Qt::LeftButton);
    // Stops the test before the empty outcome would be dereferenced below.
    ASSERT_TRUE(dialog.outcome());
    EXPECT_EQ(dialog.outcome()->initialScreen, 5);
    EXPECT_EQ(dialog.outcome()->password, 1234);
  }
  PanelSettingsDialog dialog(profile, settings);
  dialog.show();
  TypeOver(Control<NumSpinBox>(dialog, "初始画面号:"), "5");
  QTest::keyClick(&dialog, Qt::Key_Escape);
  // Escape rejects the dialog, and the typed screen number 5 is discarded with it.
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(dialog.outcome());
}

}  // namespace
}  // namespace pv570::test
