// SPDX-License-Identifier: GPL-3.0-or-later
// The check and address list docks: what they show, following the document,
// a finding's double click, sorting, filtering and the CSV export.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "app/views/CanvasWidget.h"
#include "app/document/EditorDocument.h"
#include "app/app_support.h"
#include "app/docks/AddressDock.h"
#include "app/docks/CheckDock.h"
#include "core/check/AddressList.h"
#include "core/check/CheckMessages.h"
#include "core/components/ComponentMessages.h"
#include "core/files/FileMessages.h"

namespace pv570::test {
namespace {

// Screen 2 holds a text and, second in its list, a light past the right edge
// of the canvas; screen 1 a register.
const char* const kProject = R"({"format": "pv570-project", "version": 1, "protocol": 3,
  "screens": [
    {"number": 1, "components": [{"class": "CRegister", "x": 0, "y": 0, "address": 300}]},
    {"number": 2, "upScreen": 1, "components": [
      {"class": "CChars", "x": 0, "y": 0, "text": "A"},
      {"class": "CLight", "x": 180, "y": 0, "address": 7}]}]})";

struct Fixture : EditorFixture {
  Fixture() {
    const std::string path = files.File("p.json");
    std::ofstream(path) << kProject;
    EXPECT_TRUE(w().files().OpenFile(QString::fromStdString(path)));
  }
};

QString Cell(QTableWidget* t, int row, int column) { return t->item(row, column)->text(); }

TEST(CheckDock, DoubleClickShowsTheScreenAndSelectsTheComponent) {
  Fixture f;
  CheckDock* dock = f.w().checkDock();
  dock->toggleViewAction()->trigger();
  ASSERT_TRUE(dock->isVisible());
  QTableWidget* table = dock->table();
  ASSERT_EQ(table->rowCount(), 1);
  EXPECT_EQ(Cell(table, 0, 0), QString::fromUtf8(msg::kSeverityWarning.get()));
  EXPECT_EQ(Cell(table, 0, 1), QString::fromStdString(msg::ComponentPlace(2, 2, 3)));
  EXPECT_EQ(Cell(table, 0, 2), QString::fromUtf8(msg::kOutsideCanvas.get()));
  EXPECT_TRUE(dock->summary()->text().startsWith(QString::fromStdString(msg::CheckSummary(0, 1))));
  ASSERT_EQ(f.project().currentIndex, 0);

  ASSERT_TRUE(QTest::qWaitForWindowExposed(dock));
  const QRect cell = table->visualItemRect(table->item(0, 1));
  ASSERT_TRUE(table->viewport()->rect().contains(cell.center())) << cell.x() << "," << cell.y();
  // A double click is a press, a release and the double click itself.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
  QCoreApplication::processEvents();
  EXPECT_EQ(f.project().currentIndex, 1);
  ASSERT_TRUE(f.w().document().head());
  EXPECT_EQ(f.w().document().head()->Kind(), ComponentKind::Light);
  // Nothing covers the light: showing it is no edit, and its place stays.
  EXPECT_EQ(f.w().document().undoStack().count(), 0);
  EXPECT_FALSE(f.w().document().isModified());
  EXPECT_EQ(Cell(table, 0, 1), QString::fromStdString(msg::ComponentPlace(2, 2, 3)));
}

TEST(AddressDock, SortsFiltersAndExportsWhatItShows) {
  Fixture f;
  AddressDock* dock = f.w().addressDock();
  dock->toggleViewAction()->trigger();
  QSortFilterProxyModel* rows = dock->rows();
  ASSERT_EQ(rows->rowCount(), 2);
  const auto address = [&](int row) { return rows->index(row, 5).data().toString(); };
  // By screen at first; the address column sorts 7 before 300.
  EXPECT_EQ(address(0), "300");
  dock->table()->sortByColumn(5, Qt::AscendingOrder);
  EXPECT_EQ(address(0), "7");
  EXPECT_EQ(address(1), "300");

  Type(dock->filter(), QString::fromUtf8(msg::ComponentKindLabel(3)));
  ASSERT_EQ(rows->rowCount(), 1);
  EXPECT_EQ(address(0), "7");

  const std::string out = f.files.File("addresses.csv");
  f.asker->saveNames.push_back(QString::fromStdString(out));
  dock->exportButton()->click();
  std::ifstream in(out, std::ios::binary);
  const std::string csv{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(csv, CsvRecord(AddressColumns()) + "2,指示灯,\"(180, 0)\",1,0x,7,0,0,1,,读\r\n");

  // A change to the project shows at once.
  dock->filter()->clear();
  const CMainView& screen = f.project().screens[1];
  ASSERT_TRUE(f.w().document().Apply(TakeOutComponent{screen.id, screen.components[1]->id}, QStringLiteral("删除部件")));
  EXPECT_EQ(rows->rowCount(), 1);
  EXPECT_EQ(address(0), "300");
}

// The list exported over the open project's file, by its name or by a
// link to it: refused, the project intact.
TEST(AddressDock, NeverExportsOverTheOpenProject) {
  Fixture f;
  const std::string project = f.files.File("p.json");
  const std::vector<uint8_t> before = ReadBytes(project);
  TempDir links;
  for (const std::string& name : NamesOf(project, links)) {
    f.asker->shown.clear();
    f.asker->saveNames.push_back(QString::fromStdString(name));
    f.w().addressDock()->exportButton()->click();
    ASSERT_EQ(f.asker->shown.size(), 1u) << name;
    EXPECT_EQ(f.asker->LastText().toStdString(), msg::OutputIsOpenProject(name, project));
    EXPECT_EQ(ReadBytes(project), before) << name;
  }
}

}  // namespace
}  // namespace pv570::test
