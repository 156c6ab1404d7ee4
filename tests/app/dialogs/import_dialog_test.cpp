// SPDX-License-Identifier: GPL-3.0-or-later
// "导入旧的工程文件": nothing said until 开始转换, which shows the conversion
// under way and accepts once the bar is full; 取   消 and closing reject.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <utility>

#include "app/dialogs/ImportDialog.h"

namespace pv570::test {
namespace {

// The spy is made before the click so that it cannot miss the finished signal. wait() runs the
// event loop for up to 5 seconds, long enough for the bar to reach its maximum of 10000 and for
// the dialog to accept.
TEST(ImportDialog, StartShowsTheConversionAndAccepts) {
  ImportDialog dialog;
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("导入旧的工程文件"));
  EXPECT_TRUE(dialog.text()->text().isEmpty());
  EXPECT_EQ(dialog.progress()->maximum(), 10000);
  EXPECT_EQ(dialog.startButton()->text(), QStringLiteral("开始转换"));
  EXPECT_EQ(dialog.cancelButton()->text(), QStringLiteral("取   消"));
  QSignalSpy finished(&dialog, &QDialog::finished);
  dialog.startButton()->click();
  EXPECT_EQ(dialog.text()->text(), QStringLiteral("正在转换旧的工程数据..........."));
  ASSERT_TRUE(finished.wait(5000));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.progress()->value(), 10000);
  if (const char* dir = std::getenv("PV570_SCREENSHOT_DIR")) {
    EXPECT_TRUE(dialog.grab().save(QString::fromUtf8(dir) + "/import-dialog.png"));
  }
}

// Each way of leaving gets a new dialog and must end it exactly once with Rejected. The text stays
// empty because the conversion was never started.
TEST(ImportDialog, CancelEscapeAndCloseReject) {
  const std::pair<const char*, std::function<void(ImportDialog&)>> ways[] = {
      {"取   消", [](ImportDialog& d) { d.cancelButton()->click(); }},
      {"Escape", [](ImportDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
      {"closed", [](ImportDialog& d) { d.close(); }},
  };
  for (const auto& [name, act] : ways) {
    ImportDialog dialog;
    dialog.show();
    QSignalSpy finished(&dialog, &QDialog::finished);
    act(dialog);
    ASSERT_EQ(finished.count(), 1) << name;
    EXPECT_EQ(finished.at(0).at(0).toInt(), int(QDialog::Rejected)) << name;
    EXPECT_TRUE(dialog.text()->text().isEmpty()) << name;
  }
}

}  // namespace
}  // namespace pv570::test
