// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual panel window's table of values: points named as the pages
// name them, values refused beyond their register's width, and the values
// file with the shown address beside its fields.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableWidget>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/project/ProjectJson.h"
#include "core/simulator/SimulatorMessages.h"
#include "panel/VirtualPanelWindow.h"
#include "panel_app.h"
#include "panel_support.h"
#include "support/compile_support.h"

namespace pv570::test {
namespace {

// The project declares an unsigned one-word register at 10, a signed one at 11, a two-register
// register at 20, and a light at bit address 1, which gives the table one width of each kind.
constexpr const char* kTableProject = R"({
  "format": "pv570-project", "version": 1, "protocol": 3,
  "screens": [
    {"number": 1, "upScreen": 0, "downScreen": 0, "components": [
      {"class": "CRegister", "x": 0, "y": 0, "address": 10},
      {"class": "CRegister", "x": 0, "y": 16, "address": 11, "signedFlag": 1},
      {"class": "CRegister", "x": 0, "y": 32, "address": 20, "regCount": 2, "digits": 10},
      {"class": "CLight", "x": 96, "y": 0, "address": 1}
    ]}
  ]
})";

// Holds station 1, area 2, the given address, sub-address 0, no bit and bit offset 0. These are
// the fields the values file writes for it.
PlcPoint TableWord(int address) { return {1, 2, address, 0, false, 0}; }

// Each fixture compiles the project and shows it in a new window, and it collects every warning
// the window gives in `warnings` in place of a dialog.
struct TableFixture {
  // The application comes first: the window is a widget.
  QApplication& app = PanelApp();
  VirtualPanelWindow window;
  std::vector<std::string> warnings;

  TableFixture() {
    auto project = ProjectFromJsonText(kTableProject, NewProject());
    EXPECT_TRUE(project.ok()) << project.error();
    EXPECT_TRUE(window.ShowImage(CompileOk(*project).bytes, QStringLiteral("table")).ok());
    // The warner captures `this`, so the fixture must stay where it was built and must never be
    // copied.
    window.SetWarner([this](const QString& text) { warnings.push_back(text.toStdString()); });
  }
  QTableWidget& table() const { return *window.valuesTable(); }
  QTableWidgetItem* Cell(const PlcPoint& point, int column) const {
    // RowOf gives a negative row for a point that is not in the table, and the check below flags
    // that.
    const int row = window.RowOf(point);
    EXPECT_GE(row, 0);
    return table().item(row, column);
  }
  // The value is always in the last column, whatever columns come before it.
  QTableWidgetItem* ValueCell(const PlcPoint& point) const { return Cell(point, table().columnCount() - 1); }
};

TEST(PanelValuesTable, NamesEachPointAsThePagesDo) {
  TableFixture f;
  QStringList headers;
  for (int c = 0; c < f.table().columnCount(); ++c) headers << f.table().horizontalHeaderItem(c)->text();
  EXPECT_EQ(headers, (QStringList{"站号", "地址", "种类", "用于", "读取于", "数值"}));
  // Column 4 is the time of reading, and it stays hidden while the window is not online.
  EXPECT_TRUE(f.table().isColumnHidden(4)) << "the time of reading is for online";
  struct Row {
    PlcPoint point;
    QString address, kind;
  };
  // Area 2 shows as 4x and the bit point in area 0 as 0x; regCount 2 makes word 20 a 32-bit value.
  const Row rows[] = {{TableWord(10), "4x10", "16位"},
                      {TableWord(11), "4x11", "16位"},
                      {TableWord(20), "4x20", "32位"},
                      {PlcPoint{1, 0, 1, 0, true, 0}, "0x1", "位"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.address.toStdString());
    EXPECT_EQ(f.Cell(r.point, 1)->text(), r.address);
    EXPECT_EQ(f.Cell(r.point, 2)->text(), r.kind);
    EXPECT_EQ(f.Cell(r.point, 0)->text(), QStringLiteral("1"));
  }
  EXPECT_EQ(f.Cell(TableWord(10), 3)->text(), QStringLiteral("1号画面的寄存器"));
  EXPECT_EQ(f.Cell(PlcPoint{1, 0, 1, 0, true, 0}, 3)->text(), QStringLiteral("1号画面的指示灯"));
  // The tooltip keeps the image's own codes for whoever compares with a dump.
  EXPECT_TRUE(f.Cell(TableWord(20), 1)->toolTip().contains(QStringLiteral("区域代码2, 地址20")))
      << f.Cell(TableWord(20), 1)->toolTip().toStdString();
}

TEST(PanelValuesTable, RefusesWhatTheRegisterCannotHoldWithItsRange) {
  struct Case {
    PlcPoint point;
    const char* typed;
    int64_t held;  // the value after it
    bool refused;
    int64_t least = 0, most = 0;
  };
  // A refused entry leaves the value at 0, puts "0" back in the cell and gives one warning with
  // the register's range. For example, "65536" on unsigned word 10 is refused with 0 to 65535,
  // while "0x10000" on 32-bit word 20 is read as 65536.
  const Case cases[] = {
      {TableWord(10), "65535", 65535, false},
      {TableWord(10), "65536", 0, true, 0, 65535},
      {TableWord(10), "-1", 0, true, 0, 65535},
      {TableWord(11), "-32768", -32768, false},
      {TableWord(11), "32768", 0, true, -32768, 32767},
      {TableWord(20), "0x10000", 65536, false},
      {TableWord(20), "4294967295", 4294967295, false},
      {TableWord(20), "4294967296", 0, true, 0, 4294967295},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // A new fixture for each case gives every case zeroed values and an empty warning list.
    TableFixture f;
    // Setting the cell's text alone, with no editor opened, must be enough to reach the window's
    // handling of an entry.
    f.ValueCell(c.point)->setText(QString::fromLatin1(c.typed));
    EXPECT_EQ(f.window.values().Get(c.point), c.held);
    EXPECT_EQ(f.ValueCell(c.point)->text(), QString::number(c.held));
    const std::vector<std::string> expected =
        c.refused ? std::vector{msg::PlcValueOutOfRange(c.typed, c.least, c.most)} : std::vector<std::string>{};
    EXPECT_EQ(f.warnings, expected);
  }
}

TEST(PanelValuesTable, TheValuesFileNamesEachAddressAndReadsBack) {
  TableFixture f;
  f.window.SetValue(TableWord(10), 1234);
  ScratchDir dir;
  const QString path = QString::fromStdString(dir.path() + "/values.json");
  ASSERT_TRUE(f.window.SaveValues(path).ok());
  std::ifstream in(path.toStdString());
  std::stringstream text;
  text << in.rdbuf();
  // The match is on the exact text, indentation included, so any change to the file's layout fails
  // this check.
  EXPECT_NE(text.str().find(R"({
      "name": "4x10",
      "station": 1,
      "area": 2,
      "address": 10,
      "subAddress": 0,
      "bit": false,
      "bitOffset": 0,
      "value": 1234
    })"),
            std::string::npos)
      << text.str();

  // A second, fresh window loading the file must end up with exactly the same set of values.
  TableFixture other;
  ASSERT_TRUE(other.window.LoadValues(path).ok());
  EXPECT_EQ(other.window.values().all(), f.window.values().all());
}

}  // namespace
}  // namespace pv570::test
