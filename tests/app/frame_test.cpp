// SPDX-License-Identifier: GPL-3.0-or-later
// The frame: menus in their order, the status pane, the splash window,
// fixed size and accessible names.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "app/dialogs/AboutDialog.h"
#include "app/views/CanvasWidget.h"
#include "app/document/EditorDocument.h"
#include "app/views/ImageGaugePane.h"
#include "app/pages/ScreenPage.h"
#include "app/app_support.h"
#include "app/views/ScreenListView.h"

namespace pv570::test {
namespace {

// A menu as its items read, "-" for a separator; recent files are hidden.
QStringList Items(QMenu* menu) {
  QStringList items;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) {
      if (a->isVisible()) items << QStringLiteral("-");
    } else if (a->isVisible()) {
      items << a->text();
    }
  }
  return items;
}

// Menu titles are compared with their "&" mnemonics included, and the index of each menu decides
// which item list is checked below.
TEST(Frame, MenusInTheirOrder) {
  EditorFixture f;
  const QList<QAction*> menus = f.w().menuBar()->actions();
  const QStringList titles = {QStringLiteral("文件(&F)"), QStringLiteral("编辑(&E)"), QStringLiteral("查看(&V)"),
                              QStringLiteral("工具(&T)"), QStringLiteral("部件(&P)"), QStringLiteral("对齐(&L)"),
                              QStringLiteral("帮助(&H)")};
  // ASSERT rather than EXPECT, so a missing menu stops the test before menus[i] and menus[5] are
  // read out of range.
  ASSERT_EQ(menus.size(), titles.size());
  for (qsizetype i = 0; i < titles.size(); ++i) EXPECT_EQ(menus[i]->text(), titles[i]);
  // Items are joined with '|' so one comparison checks both the order and the count, separators
  // included. The menus are checked in the order 0, 1, 5, 3, 4.
  EXPECT_EQ(Items(menus[0]->menu()).join(QLatin1Char('|')),
            QStringLiteral("新建工程(&N)|打开工程(&O)...|保存工程(&S)|工程另存为(&A)...|-|PLC选择(P)...|选择通信口(C)...|"
                           "下载数据(D)|强制下载驱动|模拟运行|在线模拟...|-|导入旧工程|导出PDF...|导出文字与地址表...|"
                           "导入文字与地址表...|-|退出(&X)"));
  EXPECT_EQ(Items(menus[1]->menu()).join(QLatin1Char('|')),
            QStringLiteral("撤销(&U)|重做(&R)|-|剪切(&T)|复制(&C)|粘贴(&P)|-|全选(&A)|-|查找/替换(&F)...|查找引用(&R)"));
  EXPECT_EQ(Items(menus[5]->menu()).join(QLatin1Char('|')),
            QStringLiteral("左对齐|右对齐|顶端对齐|底端对齐|-|水平居中|垂直居中|-|水平等距分布|垂直等距分布"));
  EXPECT_EQ(Items(menus[3]->menu()).join(QLatin1Char('|')),
            QStringLiteral("新建画面|复制画面(&C)|删除画面(&D)|-|删除部件(&P)|-|设置PV570(&S)|报警列表(&L)"));
  EXPECT_EQ(Items(menus[4]->menu()).join(QLatin1Char('|')),
            QStringLiteral("指示灯|功能键|-|文本|动态文本|-|寄存器|-|棒状图|趋势图|-|图片"));
  QAction* open = f.w().action(Command::Open);
  EXPECT_EQ(open->statusTip(), QStringLiteral("打开一个现有工程文档"));
  EXPECT_EQ(open->toolTip(), QStringLiteral("打开工程(Ctrl+O)"));
  EXPECT_EQ(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
  // Only the number of Redo shortcuts is checked, not which keys they are.
  EXPECT_EQ(f.w().action(Command::Redo)->shortcuts().size(), 2);
}

TEST(Frame, CaptionAndNames) {
  EditorFixture f;
  EXPECT_EQ(f.w().windowTitle(), QStringLiteral("PV570画面设置工具"));
  EXPECT_EQ(f.w().canvas()->accessibleName(), QStringLiteral("画布"));
  EXPECT_EQ(f.w().screenList()->accessibleName(), QStringLiteral("画面列表"));
  // The canvas has a fixed pixel size, compared exactly.
  EXPECT_EQ(f.w().canvas()->size(), QSize(432, 144));
  // Every focusable widget under the window must carry an accessible name, so a screen reader has
  // something to announce.
  for (QWidget* child : f.w().findChildren<QWidget*>()) {
    // Menus and widgets that never take focus are left out of the name check.
    if (child->focusPolicy() == Qt::NoFocus || child->inherits("QMenu")) continue;
    if (!child->parentWidget() || child->parentWidget()->inherits("QAbstractSpinBox") ||
        child->parentWidget()->inherits("QAbstractScrollArea") || child->inherits("QHeaderView")) {
      continue;  // parts of a control, named by the control
    }
    // The class name in the failure message shows which widget lacks a name.
    EXPECT_FALSE(child->accessibleName().isEmpty()) << child->metaObject()->className();
  }
}

TEST(Frame, F6GoesRoundListCanvasAndPageAndCtrlIsRemembered) {
  EditorFixture f;
  f.NewProject();
  f.w().show();
  // Key clicks only move focus once the window is active, so the test stops here if activation
  // never comes.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f.w()));
  f.w().screenList()->setFocus();
  QTest::keyClick(&f.w(), Qt::Key_F6);
  EXPECT_TRUE(f.w().canvas()->hasFocus());
  QTest::keyClick(&f.w(), Qt::Key_F6);
  // Focus lands on some control inside the page, not on the page itself, so ancestry is checked
  // instead of hasFocus.
  EXPECT_TRUE(f.w().screenPage()->isAncestorOf(QApplication::focusWidget()));
  QTest::keyClick(&f.w(), Qt::Key_F6);
  EXPECT_TRUE(f.w().screenList()->hasFocus());
  // Shift+F6 goes the other way round: from the list back to the page.
  QTest::keyClick(&f.w(), Qt::Key_F6, Qt::ShiftModifier);
  EXPECT_TRUE(f.w().screenPage()->isAncestorOf(QApplication::focusWidget()));

  EXPECT_FALSE(f.w().driverForced());
  // The forced-driver flag follows the Ctrl key while it is held: pressing sets it and releasing
  // clears it.
  QTest::keyPress(f.w().canvas(), Qt::Key_Control);
  EXPECT_TRUE(f.w().driverForced());
  QTest::keyRelease(f.w().canvas(), Qt::Key_Control);
  EXPECT_FALSE(f.w().driverForced());
}

TEST(Frame, PanelModelInTheProtocolPane) {
  EditorFixture f;
  // Types 2 and 4 have their own text. Types 0, 3 and 5 all show "PV570 V4".
  const std::pair<int, const char*> cases[] = {{2, "PV570 V4.5"}, {4, "PV590 V1"}, {0, "PV570 V4"},
                                               {3, "PV570 V4"},   {5, "PV570 V4"}};
  for (const auto& [type, text] : cases) {
    f.w().status().ShowPanelModel(type);
    // Streaming the type labels a failing case with the panel type that caused it.
    EXPECT_EQ(f.w().protocolPane()->text(), QString::fromUtf8(text)) << type;
  }
}

TEST(Frame, AScreenReaderHearsTheStatusPanesTextsUnderTheirNames) {
  EditorFixture f;
  f.NewProject();
  // Measuring fills the gauge pane's text, which the loop below requires to be non-empty.
  f.w().gaugePane()->Measure();
  f.w().statusBar()->showMessage(QStringLiteral("已保存"));
  const struct {
    QWidget* pane;
    QString name;
    QString text;
  } panes[] = {
      {f.w().statusBar(), QStringLiteral("状态栏"), QStringLiteral("已保存")},
      {f.w().protocolPane(), QStringLiteral("协议"), f.w().protocolPane()->text()},
      {f.w().gaugePane(), QStringLiteral("画面数据容量"), f.w().gaugePane()->text()},
  };
  for (const auto& p : panes) {
    // Each pane must report its fixed name as Name and its current shown text as Description.
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(p.pane);
    ASSERT_TRUE(pane);
    EXPECT_FALSE(p.text.isEmpty()) << p.name.toStdString();
    EXPECT_EQ(pane->text(QAccessible::Name), p.name);
    EXPECT_EQ(pane->text(QAccessible::Description), p.text) << p.name.toStdString();
  }
  // A text set later is heard as it stands.
  f.w().status().ShowPanelModel(4);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(f.w().protocolPane())->text(QAccessible::Description),
            QStringLiteral("PV590 V1"));
  // With no message, the status bar's description reads "就绪" rather than an empty text.
  f.w().statusBar()->clearMessage();
  EXPECT_EQ(QAccessible::queryAccessibleInterface(f.w().statusBar())->text(QAccessible::Description),
            QStringLiteral("就绪"));
}

TEST(Frame, TheScreenListNeverScrollsSideways) {
  EditorFixture f;
  f.NewProject();
  // The list is shown so its viewport has a real width to compare the columns against.
  f.w().show();
  ScreenListView* list = f.w().screenList();
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
  // The two columns together fill the viewport exactly, so nothing is left to scroll sideways.
  EXPECT_EQ(list->columnWidth(0) + list->columnWidth(1), list->viewport()->width());
}

TEST(Frame, SplashClosesOnAKeyOrByItself) {
  // QPointer turns null if the window deletes itself, so each check accepts either a deleted or a
  // hidden window.
  QPointer<SplashWindow> pressed = new SplashWindow;
  pressed->show();
  QTest::keyClick(pressed.data(), Qt::Key_Space);
  EXPECT_TRUE(!pressed || !pressed->isVisible());

  QPointer<SplashWindow> waited = new SplashWindow;
  waited->show();
  // Waits up to 3000 ms for the splash to close without any input.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !waited || !waited->isVisible(); }, 3000));
}

TEST(Frame, NonProjectOnTheCommandLineLeavesTheProgramWithoutAProject) {
  EditorFixture f;
  // A two-byte file that is not a project but has the project extension.
  WriteBytes(f.files.File("notes.kdp"), {'n', 'o'});
  EXPECT_FALSE(f.w().OpenFileWithPrompt(QString::fromStdString(f.files.File("notes.kdp"))));
  // The asker records the warning text instead of showing a box, so the prompt can be compared.
  EXPECT_EQ(f.asker->LastText(), QStringLiteral("请确认是否为kdp文件!"));
  EXPECT_FALSE(f.w().document().project().open);
  // With no project open, the protocol pane shows its "无协议" text.
  EXPECT_EQ(f.w().protocolPane()->text(), QStringLiteral("无协议"));
}

}  // namespace
}  // namespace pv570::test
