// SPDX-License-Identifier: GPL-3.0-or-later
// A status line longer than the room beside the fixed panes: a path in it
// loses its middle, so what was done and the file's name both show.
#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <gtest/gtest.h>

#include "app/app_support.h"
#include "app/views/ElidedMessage.h"
#include "app/views/StatusPanes.h"

namespace pv570::test {
namespace {

const QString kEllipsis(QChar(0x2026));
const QString kLongPath =
    QStringLiteral("/home/engineer/projects/plant-north/line-3/panels/2026-revision/exports/tables/screens-and-addresses.csv");

TEST(StatusMessage, APathLosesItsMiddleAndTheWordsAroundItStay) {
  const QFontMetrics metrics(QApplication::font());
  const int room = metrics.horizontalAdvance(QStringLiteral("已写出 /home/engineer/…/screens-and-addresses.csv"));
  struct Case {
    QString text;
    QString starts;  // what the shown text begins with
    QString ends;    // and ends with
    bool shortened;
  };
  const Case cases[] = {
      {QStringLiteral("已写出 /tmp/a.csv"), QStringLiteral("已写出 /tmp/a.csv"), QString(), false},
      {QStringLiteral("已写出 ") + kLongPath, QStringLiteral("已写出 /home/"), QStringLiteral("addresses.csv"), true},
      // The path ends at the punctuation after it.
      {QStringLiteral("无法写入“") + kLongPath + QStringLiteral("”: 权限不够"), QStringLiteral("无法写入“/h"),
       QStringLiteral(".csv”: 权限不够"), true},
      // Without a path the end goes.
      {QString(60, QChar(0x5B57)), QString(3, QChar(0x5B57)), kEllipsis, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    const QString shown = FitMessage(c.text, metrics, room);
    EXPECT_LE(metrics.horizontalAdvance(shown), room);
    EXPECT_TRUE(shown.startsWith(c.starts)) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(c.ends)) << shown.toStdString();
    EXPECT_EQ(shown.contains(kEllipsis), c.shortened) << shown.toStdString();
  }
}

TEST(StatusMessage, ALongPathFitsBesideThePanesOfTheWindow) {
  EditorFixture f;
  f.NewProject();
  ShowActive(&f.w());
  QStatusBar* bar = f.w().statusBar();
  const QString said = QStringLiteral("已写出 ") + kLongPath + kLongPath.mid(1);
  f.w().status().Say(said, 5000);
  const QString shown = bar->currentMessage();
  EXPECT_TRUE(shown.startsWith(QStringLiteral("已写出 /home/"))) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(QStringLiteral("addresses.csv"))) << shown.toStdString();
  // The message is written from 6 pixels in and must end before the first
  // pane.
  EXPECT_LE(6 + bar->fontMetrics().horizontalAdvance(shown), f.w().protocolPane()->x());
  EXPECT_EQ(bar->accessibleDescription(), said);
}

}  // namespace
}  // namespace pv570::test
