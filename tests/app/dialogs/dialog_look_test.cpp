// SPDX-License-Identifier: GPL-3.0-or-later
// Each dialog as a person would see it, in both languages: every caption
// whole, every control inside the dialog, none over another, each with its
// name, and the dialog on a small screen. With PV570_SCREENSHOT_DIR set (run
// under a real X server, e.g. xvfb-run) the images are kept there as PNG
// files to be looked at.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QTableWidget>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>

#include "app/EditorLanguage.h"
#include "app/app_support.h"
#include "app/dialogs/AlarmListDialog.h"
#include "app/dialogs/PanelSettingsDialog.h"
#include "app/dialogs/PlcDialog.h"
#include "app/dialogs/PortDialog.h"
#include "core/project/ApplyProtocol.h"
#include "support/datafiles_support.h"

namespace pv570::test {
namespace {

// Each test runs once per language. SetUp fails the test if the language cannot be switched, and
// TearDown puts Chinese back so that later tests in the same program see the default.
class DialogLook : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override { ASSERT_TRUE(UseEditorLanguage(GetParam())); }
  void TearDown() override { (void)UseEditorLanguage(Language::Chinese); }

  // adjustSize lets the layout pick the dialog's natural size before it is grabbed. The PNG is
  // saved only when the directory variable is set, while the size and tidiness checks always run.
  static void Keep(QWidget& w, const char* name) {
    w.show();
    w.adjustSize();
    const QImage image = w.grab().toImage();
    ASSERT_FALSE(image.isNull());
    // Fixed-size dialogs that show every control fit a small screen.
    EXPECT_LT(image.width(), 800);
    EXPECT_LT(image.height(), 500);
    const QString file = QString::fromUtf8(GetParam() == Language::English ? "en-" : "zh-") + QString::fromUtf8(name);
    if (const char* dir = std::getenv("PV570_SCREENSHOT_DIR")) {
      EXPECT_TRUE(image.save(QString::fromUtf8(dir) + "/" + file + ".png"));
    }
    ExpectTidy(&w, file);
  }
};

// The configuration directory is pointed at an empty temporary one and the executable directory at
// the build output, so the workspace loads the built driver files and no user settings.
TEST_P(DialogLook, PlcDialogWithEveryFieldShown) {
  TempDir config;
  PathEnvironment env;
  env.getEnv = [&](const std::string& n) -> std::optional<std::string> {
    if (n == "PV570_CONFIG_DIR") return config.path();
    return std::nullopt;
  };
  env.executableDir = PV570_BUILD_BIN;
  const Workspace ws = Workspace::Load(std::nullopt, env);
  Project project = StartupProject(2);
  PlcDialog dialog(project, ws);
  Keep(dialog, "plc-dialog-protocol-2");
  const auto& codes = ws.drivers.available;
  for (QComboBox* combo : dialog.findChildren<QComboBox*>()) {
    if (combo->accessibleName() == QCoreApplication::translate("pv570::PlcDialog", "PLC厂家及类型:")) {
      combo->setCurrentIndex(static_cast<int>(std::find(codes.begin(), codes.end(), 21) - codes.begin()));
    }
  }
  Keep(dialog, "plc-dialog-protocol-21");
}

// A default workspace with only a temporary configuration directory is enough for the port dialog.
TEST_P(DialogLook, PortDialog) {
  TempDir config;
  Workspace ws;
  ws.configDir = config.path();
  PortDialog dialog(ws);
  Keep(dialog, "port-dialog");
}

// Protocol 42 with two status bits set shows the fields of both status functions at once.
TEST_P(DialogLook, PanelSettingsWithTwoStatusFunctions) {
  ProtocolProfile profile;
  ProjectSettings settings;
  ApplyProtocol(profile, settings, 42);
  settings.statusControl = kStatusAutoChangeScreen | kStatusReportScreen;
  settings.controlRegister = 100;
  PanelSettingsDialog dialog(profile, settings);
  Keep(dialog, "panel-settings-dialog");
}

// Clicking row 1's text cell and typing puts the edit box in the picture, over a grid that holds
// both ASCII and non-ASCII texts.
TEST_P(DialogLook, AlarmListWithTextsAndTheEditBox) {
  ProtocolProfile profile;
  ProjectSettings settings;
  ApplyProtocol(profile, settings, 2);
  CAlarmList alarms(profile);
  alarms.address = 10;
  alarms.texts = {"Motor 1 \xB9\xFD\xD4\xD8", "", "Pump stopped"};
  AlarmListDialog dialog(profile, alarms);
  dialog.show();
  const QRect cell = dialog.grid()->visualRect(dialog.grid()->model()->index(1, 1));
  QTest::mouseClick(dialog.grid()->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::keyClicks(dialog.editor(), "Door open");
  Keep(dialog, "alarm-list-dialog");
}

// Protocol 1 shows every start-coil field; area, address and offset are given values that are not
// their defaults.
TEST_P(DialogLook, AlarmListWithEveryStartCoilField) {
  ProtocolProfile profile;
  ProjectSettings settings;
  ApplyProtocol(profile, settings, 1);
  CAlarmList alarms(profile);
  alarms.areaIndex = 1;
  alarms.address = 0x1A;
  alarms.bitOffset = 4;
  alarms.texts.assign(12, "Alarm");
  AlarmListDialog dialog(profile, alarms);
  Keep(dialog, "alarm-list-dialog-protocol-1");
}

// Test names end in "English" or "Chinese" instead of a parameter index.
INSTANTIATE_TEST_SUITE_P(BothLanguages, DialogLook, ::testing::Values(Language::Chinese, Language::English),
                         [](const ::testing::TestParamInfo<Language>& each) { return each.param == Language::English ? "English" : "Chinese"; });

}  // namespace
}  // namespace pv570::test
