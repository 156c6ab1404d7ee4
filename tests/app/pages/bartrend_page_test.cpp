// SPDX-License-Identifier: GPL-3.0-or-later
// The bar graph's and the trend graph's page, driven through the widgets.
#include <QCheckBox>
#include <QRadioButton>

#include "app/document/EditorDocument.h"
#include "app/pages/BarTrendPage.h"
#include "app/pages/lightfunc_bartrend_support.h"
#include "app/widgets/NumSpinBox.h"
#include "core/components/CBar.h"
#include "core/components/CTide.h"

namespace pv570::test {
namespace {

// Each step in the table below starts from the bar as first placed, because the step before it is
// undone. The step must push exactly one undo step. When its drawn flag is set, the canvas image
// must differ. After the undo, the project's bytes and the canvas image must match what they were
// before the edit.
TEST(BarTrendPage, BarEditsReachTheBarAndTheCanvasAndUndo) {
  EditorFixture f;
  f.NewProject(5);  // "DM": 2 bytes
  f.w().show();
  QWidget* page = Place(f, ComponentKind::Bar, {90, 9});
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->accessibleName(), QStringLiteral("棒状图属性"));
  // On the bar's page the sampling box "数据采集:" stays hidden; the trend test below finds the same
  // box on the trend page.
  EXPECT_FALSE(HasVisible<NumSpinBox>(page, "数据采集:"));
  QUndoStack& undo = f.w().document().undoStack();
  // The choice already made is no edit.
  const int placed = undo.index();
  // "十进制" is already the checked choice, so the click changes no value and must push no undo step.
  Control<QRadioButton>(page, "十进制")->click();
  EXPECT_EQ(undo.index(), placed);

  struct Step {
    const char* name;
    std::function<void()> edit;
    std::function<void(const CBar&)> check;
    // Set for steps whose change must show on the canvas. The sign and number-base steps only
    // change how the value is read, so they leave the flag off.
    bool drawn;
  } steps[] = {
      {"direction to the other axis",
       [&] { Choose(Control<QComboBox>(page, "方向:"), 3); },
       [&](const CBar& b) {
         // Turning to direction 3 gives the bar a width of 48 and a height of 16. The "宽:" box
         // must show the new width at once, without a reselect.
         EXPECT_EQ(b.width, 48);
         EXPECT_EQ(b.height, 16);
         EXPECT_EQ(Control<NumSpinBox>(page, "宽:")->text(), "48");
       },
       true},
      {"direction on the same axis",
       [&] { Choose(Control<QComboBox>(page, "方向:"), 1); },
       [&](const CBar& b) {
         // After direction 1 the width reads 16, not the 48 that direction 3 gave it.
         EXPECT_EQ(b.direction, 1);
         EXPECT_EQ(b.width, 16);
       },
       true},
      {"height",
       [&] { StepTo(Control<NumSpinBox>(page, "高:"), 30); },
       [&](const CBar& b) { EXPECT_EQ(b.height, 30); },
       true},
      {"signed",
       [&] { Control<QCheckBox>(page, "有符号数")->click(); },
       [&](const CBar& b) {
         // Turning on the sign also sets the full scale to 32767, and the "满额度值:" box shows that
         // value.
         EXPECT_EQ(b.signedFlag, 1);
         EXPECT_EQ(b.fullScale, 32767);
         EXPECT_EQ(Control<NumSpinBox>(page, "满额度值:")->text(), "32767");
       },
       false},
      {"hex/bcd",
       [&] { Control<QRadioButton>(page, "HEX/BCD")->click(); },
       [&](const CBar& b) {
         // Choosing HEX/BCD clears decimalMode and disables the signed box.
         EXPECT_EQ(b.decimalMode, 0);
         EXPECT_FALSE(Control<QCheckBox>(page, "有符号数")->isEnabled());
       },
       false},
  };
  for (Step& s : steps) {
    SCOPED_TRACE(s.name);
    const std::vector<uint8_t> before = f.Bytes();
    const QImage drawn = CanvasImage(f);
    const int count = undo.index();
    s.edit();
    s.check(Selected<CBar>(f));
    // Exactly one step, even when a single edit changes several fields (direction sets both width
    // and height).
    EXPECT_EQ(undo.index(), count + 1);
    if (s.drawn) {
      EXPECT_NE(CanvasImage(f), drawn);
    }
    undo.undo();
    EXPECT_EQ(f.Bytes(), before);
    // The undo must also restore the drawing, not only the bytes.
    EXPECT_EQ(CanvasImage(f), drawn);
  }
}

// A trend's point count is limited by its width. With 90 points typed, narrowing the trend to 40
// lowers the count to 38. One undo then gives back the 90 points and the drawing, so the width and
// the lowered count form a single step.
TEST(BarTrendPage, TrendShowsItsSamplingAndFollowsTheWidth) {
  EditorFixture f;
  f.NewProject(5);
  f.w().show();
  QWidget* page = Place(f, ComponentKind::Trend, {9, 9});
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->accessibleName(), QStringLiteral("趋势图属性"));
  // The trend page hides the bar's "方向:" combo.
  EXPECT_FALSE(HasVisible<QComboBox>(page, "方向:"));
  NumSpinBox* points = Control<NumSpinBox>(page, "数据采集:");
  ASSERT_NE(points, nullptr);
  TypeNumber(points, "90");
  EXPECT_EQ(Selected<CTide>(f).points, 90);
  const QImage drawn = CanvasImage(f);
  StepTo(Control<NumSpinBox>(page, "宽:"), 40);
  EXPECT_EQ(Selected<CTide>(f).width, 40);
  EXPECT_EQ(Selected<CTide>(f).points, 38);
  EXPECT_EQ(points->text(), "38");
  EXPECT_NE(CanvasImage(f), drawn);
  f.w().document().undoStack().undo();
  EXPECT_EQ(Selected<CTide>(f).points, 90);
  EXPECT_EQ(CanvasImage(f), drawn);

  // Selecting a bar turns the page into the bar's.
  QWidget* barPage = Place(f, ComponentKind::Bar, {300, 9});
  // Placing a bar while the trend is selected turns the page into the bar's page.
  EXPECT_EQ(barPage->accessibleName(), QStringLiteral("棒状图属性"));
}

// Each widget edit lands in the bar. The saved project must equal the stored
// "pages/bar_edited.json".
TEST(BarTrendPage, SavedBarIsTheOneItsFormDescribes) {
  EditorFixture f;
  f.NewProject(3);
  f.w().show();
  QWidget* page = Place(f, ComponentKind::Bar, {90, 9});
  ASSERT_NE(page, nullptr);
  Choose(Control<QComboBox>(page, "方向:"), 2);
  StepTo(Control<NumSpinBox>(page, "宽:"), 100);
  Choose(Control<QComboBox>(page, "类型:"), 1);  // "3x"
  TypeNumber(Control<NumSpinBox>(page, "地址:"), "7");
  TypeNumber(Control<NumSpinBox>(page, "寄存器个数:"), "2");
  TypeNumber(Control<NumSpinBox>(page, "零额度值:"), "100");
  // This full scale goes beyond the 2147483647 that a signed 32-bit int holds.
  TypeNumber(Control<NumSpinBox>(page, "满额度值:"), "4000000000");
  ExpectSavedAs(f, "pages/bar_edited.json");
}

// These widget edits reach the trend. The saved project must equal "pages/trend_edited.json".
TEST(BarTrendPage, SavedTrendIsTheOneItsFormDescribes) {
  EditorFixture f;
  f.NewProject(3);
  f.w().show();
  QWidget* page = Place(f, ComponentKind::Trend, {9, 9});
  ASSERT_NE(page, nullptr);
  TypeNumber(Control<NumSpinBox>(page, "采样间隔:"), "300");
  TypeNumber(Control<NumSpinBox>(page, "数据采集:"), "50");
  // The sign is turned on before the negative zero scale is typed.
  Control<QCheckBox>(page, "有符号数")->click();
  TypeNumber(Control<NumSpinBox>(page, "零额度值:"), "-500");
  StepTo(Control<NumSpinBox>(page, "高:"), 40);
  ExpectSavedAs(f, "pages/trend_edited.json");
}

}  // namespace
}  // namespace pv570::test
