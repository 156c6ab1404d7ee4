// SPDX-License-Identifier: GPL-3.0-or-later
// A project made only through the pages saves byte for byte as the project
// its JSON fixture describes.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "app/binder/TextGridWidget.h"
#include "app/pages/pages_support.h"
#include "app/widgets/NumSpinBox.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectJson.h"

namespace pv570::test {
namespace {

// The bytes of the project the fixture describes (settings as in `current`).
std::vector<uint8_t> FixtureBytes(const char* name, const Project& current) {
  // The file is opened without a check of its own, so a missing fixture shows up only as a failed
  // parse below.
  std::ifstream in(std::string(PV570_TEST_FIXTURES) + "/pages/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // Settings the JSON leaves out are filled from the window's project, so the saved bytes and
  // these bytes can differ only in what the page set.
  auto project = ProjectFromJsonText(text.str(), current);
  // EXPECT rather than ASSERT lets the function still return a value; the error text is read only
  // when the parse failed.
  EXPECT_TRUE(project) << (project ? "" : project.error());
  // A failed parse yields an empty vector, which makes the caller's byte comparison fail as well.
  return project ? WriteProject(*project) : std::vector<uint8_t>{};
}

// With no position given, QTest clicks the widget's centre, which toggles a check box the way a
// user's click does.
void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// Moves down `downs` entries from wherever the box stands, so reaching entry `downs` needs the box
// to start at entry 0.
void Choose(QComboBox* box, int downs) {
  // Focus first, so the key events land on the box as they would for a user at the keyboard.
  box->setFocus();
  for (int i = 0; i < downs; ++i) QTest::keyClick(box, Qt::Key_Down);
}

TEST(PagesProject, Text) {
  PageFixture f(3, ComponentKind::Text, {0, 0});
  auto* text = Named<QLineEdit>(f.page, "文字串:");
  // Selecting everything first makes the typed text replace the default text instead of being
  // added to it.
  text->selectAll();
  Type(text, QStringLiteral("温度1"));
  TypeNumber(Named<NumSpinBox>(f.page, "X:"), "40");
  TypeNumber(Named<NumSpinBox>(f.page, "Y:"), "16");
  Click(Named<QCheckBox>(f.page, "倍角"));
  Click(Named<QCheckBox>(f.page, "反相"));
  EXPECT_EQ(f.Bytes(), FixtureBytes("text.json", f.project()));
}

// The order matters: the page keeps the limit fields disabled until "上下限" is checked, and the
// engineering limits need data type 1.
TEST(PagesProject, Register) {
  PageFixture f(3, ComponentKind::Register, {0, 0});
  TypeNumber(Named<NumSpinBox>(f.page, "地址:"), "100");
  TypeNumber(Named<NumSpinBox>(f.page, "局号:"), "5");
  TypeNumber(Named<NumSpinBox>(f.page, "小数位:"), "2");
  Click(Named<QCheckBox>(f.page, "有符号数"));
  // "设  定" must be on before "加  密" is clicked, because the page disables "加  密" while the
  // register is not settable.
  Click(Named<QCheckBox>(f.page, "设  定"));
  Click(Named<QCheckBox>(f.page, "加  密"));
  Click(Named<QCheckBox>(f.page, "上下限"));
  // One step down from entry 0 selects data type 1, which enables the engineering limit fields
  // typed below.
  Choose(Named<QComboBox>(f.page, "数据类型:"), 1);
  TypeNumber(Named<NumSpinBox>(f.page, "输入上限:"), "1000");
  TypeNumber(Named<NumSpinBox>(f.page, "输入下限:"), "-50");
  TypeNumber(Named<NumSpinBox>(f.page, "工程量上限:"), "500");
  TypeNumber(Named<NumSpinBox>(f.page, "工程量下限:"), "0");
  TypeNumber(Named<NumSpinBox>(f.page, "X:"), "8");
  TypeNumber(Named<NumSpinBox>(f.page, "Y:"), "24");
  EXPECT_EQ(f.Bytes(), FixtureBytes("register.json", f.project()));
}

TEST(PagesProject, DynamicText) {
  PageFixture f(3, ComponentKind::DynamicText, {0, 0});
  auto* grid = Named<TextGridWidget>(f.page, "显示文本");
  const struct {
    const char* value;
    const char* text;
  } rows[] = {{"0", "停止"}, {"1", "运行"}, {"2", "故障"}};
  // Each value is typed before its text, because clicking the text of a row with no value opens
  // the value edit instead.
  for (int row = 0; row < 3; ++row) {
    ClickCell(grid, row, 0);
    QTest::keyClicks(grid->valueEdit(), rows[row].value);
    ClickCell(grid, row, 1);
    // Replaces whatever text the row already holds.
    grid->textEdit()->selectAll();
    Type(grid->textEdit(), QString::fromUtf8(rows[row].text));
  }
  TypeNumber(Named<NumSpinBox>(f.page, "地址:"), "101");
  Click(Named<QCheckBox>(f.page, "设定"));
  TypeNumber(Named<NumSpinBox>(f.page, "X:"), "104");
  TypeNumber(Named<NumSpinBox>(f.page, "Y:"), "16");
  EXPECT_EQ(f.Bytes(), FixtureBytes("dynamic.json", f.project()));
}

TEST(PagesProject, Picture) {
  PageFixture f(3, ComponentKind::Picture, {0, 0});
  // The picture the fixture inserted is 10 x 12 dots, so these coordinates keep it on the canvas.
  TypeNumber(Named<NumSpinBox>(f.page, "X:"), "50");
  TypeNumber(Named<NumSpinBox>(f.page, "Y:"), "20");
  EXPECT_EQ(f.Bytes(), FixtureBytes("picture.json", f.project()));
}

}  // namespace
}  // namespace pv570::test
