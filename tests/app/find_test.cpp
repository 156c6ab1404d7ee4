// SPDX-License-Identifier: GPL-3.0-or-later
// Find and replace across the project, references, and the text and address
// table, driven through the editor's dock and menus on the sample project.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/app_support.h"
#include "app/commands/TableActions.h"
#include "app/docks/FindDock.h"
#include "app/document/EditorDocument.h"
#include "core/check/AddressList.h"
#include "support/compile_support.h"

namespace pv570::test {
namespace {

struct SampleInEditor : EditorFixture {
  SampleInEditor() {
    w().document().Reset(DemoProject(), QString());
    start = Bytes();
  }
  FindDock& dock() { return *w().findDock(); }
  QStringList Column(int column) {
    QStringList cells;
    for (int i = 0; i < dock().hits()->topLevelItemCount(); ++i) cells << dock().hits()->topLevelItem(i)->text(column);
    return cells;
  }
  void Find(const QString& text, bool addresses = false) {
    dock().addressMode()->setChecked(addresses);
    dock().findEdit()->setText(text);
    dock().FindNow();
  }
  std::vector<uint8_t> start;
};

TEST(FindDock, FindsInEveryKindOfTextWithCaseAndWholeWord) {
  SampleInEditor f;
  f.w().action(Command::FindReplace)->trigger();
  EXPECT_FALSE(f.dock().isHidden());
  // "运行": a text component and a dynamic text's row.
  f.Find(QStringLiteral("运行"));
  EXPECT_EQ(f.Column(3), (QStringList{QStringLiteral("运行"), QStringLiteral("运行")}));
  EXPECT_EQ(f.Column(0), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
  // A screen's description.
  f.Find(QStringLiteral("趋势"));
  EXPECT_TRUE(f.Column(2).contains(QStringLiteral("描述")) || f.Column(3).contains(QStringLiteral("趋势和状态")));
  f.Find(QStringLiteral("pv570"));
  EXPECT_EQ(f.Column(3).size(), 2);
  f.dock().matchCase()->setChecked(true);
  f.Find(QStringLiteral("pv570"));
  EXPECT_EQ(f.Column(3).size(), 0);
  EXPECT_EQ(f.dock().statusLine()->text(), QStringLiteral("没有找到"));
  f.dock().matchCase()->setChecked(false);
  f.dock().wholeWord()->setChecked(true);
  f.Find(QStringLiteral("Trend"));
  EXPECT_EQ(f.Column(3), QStringList{QStringLiteral("Trend 趋势")});
  f.Find(QStringLiteral("Tren"));
  EXPECT_TRUE(f.Column(3).isEmpty());

  // A double click shows the hit's screen and selects its component.
  f.dock().wholeWord()->setChecked(false);
  f.Find(QStringLiteral("Trend"));
  emit f.dock().hits()->itemActivated(f.dock().hits()->topLevelItem(0), 0);
  QApplication::processEvents();
  EXPECT_EQ(f.project().CurrentScreen()->number, 2);
  ASSERT_TRUE(f.w().document().head());
  EXPECT_EQ(f.w().document().head()->Kind(), ComponentKind::Text);
  // Nothing covers it: showing it is no edit.
  EXPECT_EQ(f.w().document().undoStack().count(), 0);
  EXPECT_FALSE(f.w().document().isModified());
}

// After a replace the list shows what the find finds then, no stale
// preview; the preview's boxes are ticked and unticked all at once.
TEST(FindDock, ReplaceRefreshesTheListAndTicksAll) {
  SampleInEditor f;
  f.Find(QStringLiteral("运行"));
  const int found = f.dock().hits()->topLevelItemCount();
  ASSERT_EQ(found, 2);
  f.dock().replaceEdit()->setText(QStringLiteral("运转"));
  f.dock().PreviewReplace();
  QTreeWidget* list = f.dock().hits();
  ASSERT_EQ(list->topLevelItemCount(), found);
  f.dock().untickAllButton()->click();
  for (int i = 0; i < found; ++i) EXPECT_EQ(list->topLevelItem(i)->checkState(0), Qt::Unchecked) << i;
  f.dock().tickAllButton()->click();
  for (int i = 0; i < found; ++i) EXPECT_EQ(list->topLevelItem(i)->checkState(0), Qt::Checked) << i;
  list->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
  f.dock().applyButton()->click();
  // The one left out is all that "运行" still finds, with no box.
  ASSERT_EQ(list->topLevelItemCount(), 1);
  EXPECT_EQ(list->topLevelItem(0)->data(0, Qt::CheckStateRole), QVariant());
  EXPECT_EQ(list->topLevelItem(0)->text(3), QStringLiteral("运行"));
  EXPECT_FALSE(f.dock().applyButton()->isEnabled());
  EXPECT_FALSE(f.dock().tickAllButton()->isEnabled());
  EXPECT_EQ(f.dock().statusLine()->text(), QStringLiteral("已替换 1 处"));
}

// References list hits only: the last replace's target is not kept, so a
// preview right after them replaces nothing.
TEST(FindDock, ReferencesDoNotKeepTheLastReplaceTarget) {
  SampleInEditor f;
  f.dock().addressMode()->setChecked(true);
  f.dock().findEdit()->setText(QStringLiteral("4x100"));
  f.dock().replaceEdit()->setText(QStringLiteral("4x300"));
  f.dock().ShowReferences("4x", 100, std::nullopt);
  EXPECT_TRUE(f.dock().replaceEdit()->text().isEmpty());
  f.dock().PreviewReplace();
  EXPECT_FALSE(f.dock().applyButton()->isEnabled());
  EXPECT_EQ(f.Bytes(), f.start);
}

TEST(FindDock, AddressRangeReplaceAcrossKindsIsOneStepAndUndoes) {
  SampleInEditor f;
  auto inRange = [&f](uint16_t first, uint16_t last) {
    int n = 0;
    for (const AddressEntry& e : ListAddresses(f.project())) n += e.area == "4x" && e.address >= first && e.address <= last;
    return n;
  };
  const int before = inRange(100, 103);
  ASSERT_GE(before, 5);  // register, bar, trend, dynamic text, key
  f.dock().addressMode()->setChecked(true);
  f.dock().findEdit()->setText(QStringLiteral("4x100..4x103"));
  f.dock().replaceEdit()->setText(QStringLiteral("4x300"));
  f.dock().PreviewReplace();
  QTreeWidget* list = f.dock().hits();
  ASSERT_EQ(list->topLevelItemCount(), before);
  EXPECT_EQ(list->topLevelItem(0)->text(4).left(4), QStringLiteral("4x30"));
  // One change left out by its check box.
  list->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
  const int steps = f.w().document().undoStack().count();
  f.dock().applyButton()->click();
  EXPECT_EQ(f.w().document().undoStack().count(), steps + 1);
  EXPECT_EQ(inRange(100, 103), 1);
  EXPECT_EQ(inRange(300, 303), before - 1);
  f.w().document().undoStack().undo();
  EXPECT_EQ(f.Bytes(), f.start);
}

TEST(FindDock, RefusedReplacesChangeNothing) {
  SampleInEditor f;
  // Past the area's end: refused, naming the place.
  f.dock().addressMode()->setChecked(true);
  f.dock().findEdit()->setText(QStringLiteral("4x100..4x103"));
  f.dock().replaceEdit()->setText(QStringLiteral("4x65534"));
  f.dock().PreviewReplace();
  EXPECT_FALSE(f.dock().applyButton()->isEnabled());
  EXPECT_TRUE(f.dock().statusLine()->text().contains(QStringLiteral("画面")))
      << f.dock().statusLine()->text().toStdString();
  // A character the panel cannot show.
  f.dock().addressMode()->setChecked(false);
  f.dock().findEdit()->setText(QStringLiteral("运行"));
  f.dock().replaceEdit()->setText(QStringLiteral("运行\u263A"));
  f.dock().PreviewReplace();
  EXPECT_FALSE(f.dock().applyButton()->isEnabled());
  EXPECT_FALSE(f.dock().statusLine()->text().isEmpty());
  EXPECT_EQ(f.Bytes(), f.start);
  EXPECT_FALSE(f.w().document().isModified());
}

TEST(FindDock, ReferencesOfTheSelectedComponent) {
  SampleInEditor f;
  // The first screen's register reads 4x100, as do its bar and the trend.
  const CMainView* screen = f.project().CurrentScreen();
  for (const auto& c : screen->components) {
    if (c->Kind() == ComponentKind::Register) f.w().document().Select({c->id});
  }
  ASSERT_TRUE(f.w().action(Command::FindReferences)->isEnabled());
  f.w().action(Command::FindReferences)->trigger();
  EXPECT_TRUE(f.dock().addressMode()->isChecked());
  EXPECT_EQ(f.dock().findEdit()->text(), QStringLiteral("4x100"));
  EXPECT_GE(f.dock().hits()->topLevelItemCount(), 3);
  for (const QString& cell : f.Column(3)) EXPECT_TRUE(cell.startsWith(QStringLiteral("4x100"))) << cell.toStdString();
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(TableActions, ExportImportUnchangedEditedAndRefused) {
  SampleInEditor f;
  const std::string csv = f.files.File("table.csv");
  f.asker->saveNames.push_back(QString::fromStdString(csv));
  f.w().action(Command::ExportTable)->trigger();
  std::string table = ReadText(csv);
  ASSERT_NE(table.find("Trend 趋势"), std::string::npos);

  const int steps = f.w().document().undoStack().count();
  f.asker->openNames.push_back(QString::fromStdString(csv));
  f.w().action(Command::ImportTable)->trigger();
  EXPECT_EQ(f.w().document().undoStack().count(), steps);
  EXPECT_EQ(f.Bytes(), f.start);

  // One text changed: one step.
  table.replace(table.find("Trend 趋势"), std::string("Trend 趋势").size(), "Curve 曲线");
  std::ofstream(csv, std::ios::binary) << table;
  f.asker->openNames.push_back(QString::fromStdString(csv));
  f.w().action(Command::ImportTable)->trigger();
  EXPECT_EQ(f.w().document().undoStack().count(), steps + 1);
  f.w().document().undoStack().undo();
  EXPECT_EQ(f.Bytes(), f.start);

  // A text the panel cannot show: refused with its line, nothing applied.
  table.replace(table.find("Curve 曲线"), std::string("Curve 曲线").size(), "\u263A");
  std::ofstream(csv, std::ios::binary) << table;
  f.asker->openNames.push_back(QString::fromStdString(csv));
  f.w().action(Command::ImportTable)->trigger();
  EXPECT_TRUE(f.asker->LastText().contains(QStringLiteral("第"))) << f.asker->LastText().toStdString();
  EXPECT_EQ(f.Bytes(), f.start);
}

}  // namespace
}  // namespace pv570::test
