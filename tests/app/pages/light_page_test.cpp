// SPDX-License-Identifier: GPL-3.0-or-later
// The indicator light's page, driven through its widgets.
#include <QCheckBox>

#include "app/document/EditorDocument.h"
#include "app/pages/LightPage.h"
#include "app/pages/lightfunc_bartrend_support.h"
#include "app/widgets/NumSpinBox.h"
#include "core/components/CLight.h"

namespace pv570::test {
namespace {

// Every step here changes the drawing, so there is no drawn flag. Each edit must push exactly one
// undo step, and undoing it must restore the bytes and the canvas.
TEST(LightPage, EachEditReachesTheLightAndTheCanvasAndUndoes) {
  EditorFixture f;
  f.NewProject(1);  // "B" 1 byte, "W" 2, "D" 4; hexadecimal addresses; the offset shown
  f.w().show();
  QWidget* page = Place(f, ComponentKind::Light, {90, 45});
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->accessibleName(), QStringLiteral("指示灯属性"));
  QUndoStack& undo = f.w().document().undoStack();
  // A click at widget pixel (90, 45) places the light at dot x 40.
  EXPECT_EQ(Selected<CLight>(f).x, 40);

  // Each step: an edit through the widgets, what the light then holds, and
  // that undo takes the light and the canvas back.
  struct Step {
    const char* name;
    std::function<void()> edit;
    std::function<void(const CLight&)> check;
  } steps[] = {
      {"position",
       [&] { TypeNumber(Control<NumSpinBox>(page, "X:"), "100"); },
       [&](const CLight& l) { EXPECT_EQ(l.x, 100); }},
      {"double size",
       [&] { Control<QCheckBox>(page, "倍角")->click(); },
       [&](const CLight& l) {
         // Double size widens the light's canvas box to 72. X reads 40 because the position step
         // was undone before this one.
         EXPECT_EQ(l.doubleSize, 1);
         EXPECT_EQ(l.CanvasRect().width(), 72);
         EXPECT_EQ(Control<NumSpinBox>(page, "X:")->text(), "40");
       }},
      {"logic",
       [&] { Choose(Control<QComboBox>(page, "逻辑:"), 1); },
       [&](const CLight& l) { EXPECT_EQ(l.inverse, 1); }},
      {"shape",
       [&] { Choose(Control<QComboBox>(page, "种类:"), 1); },
       [&](const CLight& l) { EXPECT_EQ(l.face, 1); }},
  };
  // Each step starts from the light as placed.
  for (Step& s : steps) {
    SCOPED_TRACE(s.name);
    const std::vector<uint8_t> before = f.Bytes();
    const QImage drawn = CanvasImage(f);
    const int count = undo.index();
    s.edit();
    s.check(Selected<CLight>(f));
    EXPECT_EQ(undo.index(), count + 1);
    EXPECT_NE(CanvasImage(f), drawn);
    undo.undo();
    EXPECT_EQ(f.Bytes(), before);
    EXPECT_EQ(CanvasImage(f), drawn);
  }
}

// The area chosen sets how far the bit offset may go. Under "B" an offset of 9 is refused, so the
// stored offset stays 0. After switching to "D", "1F" is accepted and stored as 31. The address is
// typed in hexadecimal too.
TEST(LightPage, AreaSetsTheOffsetRangeAndTheAddressIsHexadecimal) {
  EditorFixture f;
  f.NewProject(1);
  f.w().show();
  QWidget* page = Place(f, ComponentKind::Light, {90, 45});
  ASSERT_NE(page, nullptr);
  NumSpinBox* offset = Control<NumSpinBox>(page, "偏移:");
  ASSERT_NE(offset, nullptr);
  TypeNumber(offset, "9");  // past the 8 bits of "B": refused by the box
  EXPECT_EQ(Selected<CLight>(f).bitOffset, 0);
  Choose(Control<QComboBox>(page, "类型:"), 2);  // "D"
  EXPECT_EQ(Selected<CLight>(f).areaIndex, 2);
  TypeNumber(offset, "1F");
  EXPECT_EQ(Selected<CLight>(f).bitOffset, 31);
  TypeNumber(Control<NumSpinBox>(page, "地址:"), "1A");
  EXPECT_EQ(Selected<CLight>(f).address, 0x1A);
  // Undos come off in reverse order: first the address, then the offset, which also resets the
  // offset box's text. The third undo gives back area 0.
  f.w().document().undoStack().undo();
  f.w().document().undoStack().undo();
  EXPECT_EQ(Selected<CLight>(f).bitOffset, 0);
  EXPECT_EQ(offset->text(), "0");
  f.w().document().undoStack().undo();
  EXPECT_EQ(Selected<CLight>(f).areaIndex, 0);
  // Protocol 1 has no sub-type combo.
  EXPECT_FALSE(HasVisible<QComboBox>(page, "子类型:"));
}

// Under protocol 31 the sub-type list depends on the area. Choosing entry 11 fills subAddress 56
// and paramType 16.
TEST(LightPage, ProtocolThirtyOneSubTypeNamesTheParameter) {
  EditorFixture f;
  f.NewProject(31);
  f.w().show();
  QWidget* page = Place(f, ComponentKind::Light, {90, 45});
  ASSERT_NE(page, nullptr);
  QComboBox* subType = Control<QComboBox>(page, "子类型:");
  ASSERT_NE(subType, nullptr);
  EXPECT_EQ(subType->count(), 13);  // the bits a light may read of "RC"
  Choose(subType, 11);              // "Status"
  EXPECT_EQ(Selected<CLight>(f).subAddress, 56);
  EXPECT_EQ(Selected<CLight>(f).paramType, 16);
  // Switching to "AI" shrinks the list to 3 and leaves paramWord at 0x0301.
  Choose(Control<QComboBox>(page, "类型:"), 1);  // "AI"
  EXPECT_EQ(subType->count(), 3);
  EXPECT_EQ(subType->currentIndex(), -1);  // the list has no entry 11
  EXPECT_EQ(Selected<CLight>(f).paramWord, 0x0301);
  // One undo brings back the 13-entry list with entry 11 chosen, so the area change and the
  // sub-type reset form a single step.
  f.w().document().undoStack().undo();
  EXPECT_EQ(subType->count(), 13);
  EXPECT_EQ(subType->currentIndex(), 11);
}

// The position, size, shape, area, address and station edits must save as
// "pages/light_edited.json". Protocol 3 shows no sub-address box.
TEST(LightPage, SavedProjectIsTheOneItsFormDescribes) {
  EditorFixture f;
  f.NewProject(3);
  f.w().show();
  QWidget* page = Place(f, ComponentKind::Light, {90, 45});
  ASSERT_NE(page, nullptr);
  TypeNumber(Control<NumSpinBox>(page, "Y:"), "8");
  Control<QCheckBox>(page, "倍角")->click();
  Choose(Control<QComboBox>(page, "种类:"), 1);
  Choose(Control<QComboBox>(page, "类型:"), 1);  // "1x"
  TypeNumber(Control<NumSpinBox>(page, "地址:"), "250");
  TypeNumber(Control<NumSpinBox>(page, "局号:"), "17");
  EXPECT_FALSE(HasVisible<NumSpinBox>(page, "子地址"));
  ExpectSavedAs(f, "pages/light_edited.json");
}

}  // namespace
}  // namespace pv570::test
