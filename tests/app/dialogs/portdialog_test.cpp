// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/app_support.h"
#include "app/dialogs/PortDialog.h"
#include "support/datafiles_support.h"

namespace pv570::test {
namespace {

class PortDialogTest : public ::testing::Test {
 protected:
  // Pointing the workspace at the temp folder keeps the remembered port and In.dat out of any real
  // configuration.
  PortDialogTest() { ws.configDir = config.path(); }
  // Takes the first combo found under the dialog.
  QComboBox* Combo(PortDialog& d) { return d.findChild<QComboBox*>(); }
  void Press(PortDialog& d, QDialogButtonBox::StandardButton b) {
    // Clicks the button box's own button, so it goes through the same accept or reject path as a
    // user's click.
    d.findChild<QDialogButtonBox*>()->button(b)->click();
  }
  TempDir config;
  TempDir sys;  // a computer without serial ports
  Workspace ws;
};

TEST_F(PortDialogTest, ShowsItsTextsAndNamesTheCombo) {
  PortDialog dialog(ws, nullptr, sys.path());
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("选择通信口"));
  QStringList labels;
  for (QLabel* l : dialog.findChildren<QLabel*>()) labels << l->text();
  EXPECT_TRUE(labels.contains(QString::fromUtf8("选择计算机的通信口用于下载画面数据...")));
  EXPECT_TRUE(labels.contains(QString::fromUtf8("通信口:")));
  EXPECT_EQ(Combo(dialog)->accessibleName(), QString::fromUtf8("通信口:"));
  // A screen reader finds the combo by its label and the field typed into
  // by its own name.
  EXPECT_EQ(AccessibleLabel(Combo(dialog)), QString::fromUtf8("通信口:"));
  // The combo's line edit is queried separately. The lookup can return null, hence the assertion
  // before it is used.
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Combo(dialog)->lineEdit());
  ASSERT_TRUE(field);
  EXPECT_EQ(field->text(QAccessible::Name), QString::fromUtf8("通信口:"));
}

TEST_F(PortDialogTest, OpensOnTheRememberedDeviceAndOkKeepsATypedOne) {
  // After OK, In.dat's first byte stays 5 and the second becomes 1.
  WriteBytes(config.File("In.dat"), {5, 0});
  ASSERT_TRUE(ws.RememberPort("/dev/pts/9").ok());
  PortDialog dialog(ws, nullptr, sys.path());
  EXPECT_EQ(Combo(dialog)->currentText(), "/dev/pts/9");

  QLineEdit* edit = Combo(dialog)->lineEdit();
  // Selecting all makes the typed device replace the remembered one instead of being appended to
  // it.
  edit->selectAll();
  QTest::keyClicks(edit, "/dev/ttyS1");
  Press(dialog, QDialogButtonBox::Ok);
  EXPECT_EQ(ws.RememberedPort(), "/dev/ttyS1");
  EXPECT_EQ(ReadBytes(config.File("In.dat")), (std::vector<uint8_t>{5, 1}));
}

TEST_F(PortDialogTest, CancelRewritesInDatAndRemembersNothing) {
  PortDialog dialog(ws, nullptr, sys.path());
  QTest::keyClicks(Combo(dialog)->lineEdit(), "/dev/ttyS3");
  Press(dialog, QDialogButtonBox::Cancel);
  EXPECT_FALSE(ws.RememberedPort().has_value());
  // There was no In.dat beforehand. Cancel writes it as 0, 1 and remembers no port.
  EXPECT_EQ(ReadBytes(config.File("In.dat")), (std::vector<uint8_t>{0, 1}));
}

}  // namespace
}  // namespace pv570::test
