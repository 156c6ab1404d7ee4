// SPDX-License-Identifier: GPL-3.0-or-later
// The function key's page and its two sub-pages, driven through the widgets.
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include "app/document/EditorDocument.h"
#include "app/pages/FunctionKeyPage.h"
#include "app/pages/lightfunc_bartrend_support.h"
#include "app/widgets/NumSpinBox.h"
#include "core/components/CFunction.h"

namespace pv570::test {
namespace {

// The key starts with the coil sub-page shown and the jump sub-page hidden. Some steps click
// several widgets, and some of their checks click again, so a step may push more than one undo
// step. The loop therefore undoes until the index is back where the step began.
TEST(FunctionKeyPage, EachEditReachesTheKeyAndTheCanvasAndUndoes) {
  EditorFixture f;
  f.NewProject(5);
  f.w().show();
  auto* page = static_cast<FunctionKeyPage*>(Place(f, ComponentKind::FunctionKey, {90, 45}));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->accessibleName(), QStringLiteral("功能键属性"));
  // Coil handling is shown at first, so the key is placed with a coil action.
  EXPECT_TRUE(page->coilPage()->isVisibleTo(page));
  EXPECT_FALSE(page->jumpPage()->isVisibleTo(page));
  QUndoStack& undo = f.w().document().undoStack();

  struct Step {
    const char* name;
    std::function<void()> edit;
    std::function<void(const CFunction&)> check;
    bool drawn;  // the canvas changes
  } steps[] = {
      {"hand",
       [&] { Control<QCheckBox>(page, "手形")->click(); },
       [&](const CFunction& k) { EXPECT_EQ(k.CanvasRect().width(), 72); },
       true},
      {"hidden clears the hand",
       [&] {
         // Hand and double size are turned on before hidden is set. Hidden must clear them,
         // leaving width 36 against the 72 that hand alone gives.
         Control<QCheckBox>(page, "手形")->click();
         Control<QCheckBox>(page, "倍角")->click();
         Control<QCheckBox>(page, "隐形")->click();
       },
       [&](const CFunction& k) {
         EXPECT_EQ(k.hidden, 1);
         EXPECT_EQ(k.hand, 0);
         EXPECT_EQ(k.doubleSize, 0);
         EXPECT_EQ(k.CanvasRect().width(), 36);
         // Hidden also locks these boxes, unchecked and disabled, including "反相".
         for (const char* name : {"手形", "倍角", "反相"}) {
           QCheckBox* box = Control<QCheckBox>(page, name);
           EXPECT_FALSE(box->isChecked()) << name;
           EXPECT_FALSE(box->isEnabled()) << name;
         }
       },
       true},
      {"key",
       [&] { Choose(Control<QComboBox>(page, "键:"), 6); },
       [&](const CFunction& k) { EXPECT_EQ(k.face, 6); },
       true},
      {"screen jump",
       [&] {
         // Choosing a screen jump sets action 1, swaps the coil sub-page for the jump sub-page,
         // and takes the target typed next.
         Control<QRadioButton>(page, "画面跳转")->click();
         TypeNumber(Control<NumSpinBox>(page, "跳转至:"), "300");
       },
       [&](const CFunction& k) {
         EXPECT_EQ(k.action, 1);
         EXPECT_EQ(k.screenNo, 300);
         EXPECT_TRUE(page->jumpPage()->isVisibleTo(page));
         EXPECT_FALSE(page->coilPage()->isVisibleTo(page));
         EXPECT_FALSE(HasVisible<QRadioButton>(page, "时间/日期"));
         // This click runs inside the check and pushes one more step. Choosing "报警列表" disables the
         // target box.
         Control<QRadioButton>(page, "报警列表")->click();
         EXPECT_FALSE(Control<NumSpinBox>(page, "跳转至:")->isEnabled());
       },
       false},
      {"set register",
       [&] {
         // With action 2 and format 2, the parameter box takes the negative value -2. The coil
         // choices and the sub-address box stay hidden.
         Control<QRadioButton>(page, "设定寄存器")->click();
         Choose(Control<QComboBox>(page, "格式:"), 2);
         TypeNumber(Control<NumSpinBox>(page, "参数:"), "-2");
       },
       [&](const CFunction& k) {
         EXPECT_EQ(k.action, 2);
         EXPECT_EQ(k.valueFormat, 2);
         EXPECT_EQ(k.value, -2);
         EXPECT_FALSE(HasVisible<QRadioButton>(page, "设定为ON"));
         EXPECT_FALSE(HasVisible<NumSpinBox>(page, "子地址"));
       },
       false},
      {"coil action",
       [&] { Control<QRadioButton>(page, "瞬时ON")->click(); },
       [&](const CFunction& k) {
         // "瞬时ON" is stored as coilOp 3. The parameter box belongs to the register action, so it
         // is hidden here.
         EXPECT_EQ(k.coilOp, 3);
         EXPECT_FALSE(HasVisible<NumSpinBox>(page, "参数:"));
       },
       false},
  };
  for (Step& s : steps) {
    SCOPED_TRACE(s.name);
    const std::vector<uint8_t> before = f.Bytes();
    const QImage drawn = CanvasImage(f);
    const int count = undo.index();
    s.edit();
    s.check(Selected<CFunction>(f));
    // Greater rather than equal, since a step may push several undo steps.
    EXPECT_GT(undo.index(), count);
    if (s.drawn) {
      EXPECT_NE(CanvasImage(f), drawn);
    }
    while (undo.index() > count) undo.undo();
    EXPECT_EQ(f.Bytes(), before);
    EXPECT_EQ(CanvasImage(f), drawn);
  }
  // After every undo, the lock that hidden set and the jump sub-page's swap are both gone again.
  EXPECT_TRUE(Control<QCheckBox>(page, "手形")->isEnabled());
  EXPECT_TRUE(page->coilPage()->isVisibleTo(page));
}

// Under protocol 1 the "设定线圈" choice is disabled, so a new key starts on a screen jump with its
// sub-page shown.
TEST(FunctionKeyPage, ProtocolOneOffersNoSetCoil) {
  EditorFixture f;
  f.NewProject(1);
  f.w().show();
  auto* page = static_cast<FunctionKeyPage*>(Place(f, ComponentKind::FunctionKey, {90, 45}));
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(Control<QRadioButton>(page, "设定线圈")->isEnabled());
  EXPECT_TRUE(Control<QRadioButton>(page, "画面跳转")->isChecked());
  EXPECT_TRUE(page->jumpPage()->isVisibleTo(page));
  Control<QRadioButton>(page, "设定寄存器")->click();
  EXPECT_EQ(Selected<CFunction>(f).action, 2);
  EXPECT_EQ(Control<NumSpinBox>(page, "地址:")->text(), "0");
  // Addresses are hexadecimal under protocol 1, so "FF" stores 255.
  TypeNumber(Control<NumSpinBox>(page, "地址:"), "FF");
  EXPECT_EQ(Selected<CFunction>(f).address, 255);
}

// The widget edits, including the register action's type, address and format, must save as
// "pages/function_key_edited.json".
TEST(FunctionKeyPage, SavedProjectIsTheOneItsFormDescribes) {
  EditorFixture f;
  f.NewProject(3);
  f.w().show();
  QWidget* page = Place(f, ComponentKind::FunctionKey, {90, 45});
  ASSERT_NE(page, nullptr);
  TypeNumber(Control<NumSpinBox>(page, "X:"), "60");
  Control<QCheckBox>(page, "反相")->click();
  Control<QCheckBox>(page, "加密")->click();
  Choose(Control<QComboBox>(page, "键:"), 19);
  Control<QRadioButton>(page, "设定寄存器")->click();
  Choose(Control<QComboBox>(page, "类型:"), 1);  // "3x"
  TypeNumber(Control<NumSpinBox>(page, "地址:"), "300");
  Choose(Control<QComboBox>(page, "格式:"), 1);  // "HEX"
  // With the HEX format the parameter box takes hexadecimal digits, so "BEEF" is 0xBEEF, that is
  // 48879.
  TypeNumber(Control<NumSpinBox>(page, "参数:"), "BEEF");
  ExpectSavedAs(f, "pages/function_key_edited.json");
}

}  // namespace
}  // namespace pv570::test
