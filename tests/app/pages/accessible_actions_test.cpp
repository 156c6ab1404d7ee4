// SPDX-License-Identifier: GPL-3.0-or-later
// The pages as a screen reader or UI automation drives them: check boxes
// and radio buttons toggled through their accessible action, with no mouse
// click, apply the same rules as a click; and every combo box is reached by
// a caption.
#include <QAbstractButton>
#include <QComboBox>
#include <map>
#include <string>
#include <vector>

#include "app/pages/pages_support.h"
#include "core/archive/JsonFields.h"

namespace pv570::test {
namespace {

struct ToggleCase {
  uint8_t protocol;
  ComponentKind kind;
  std::vector<const char*> toggles;     // in this order
  std::map<std::string, int> expected;  // component fields afterwards
  std::vector<const char*> locked;      // boxes left unchecked and disabled
};

// A field of the component: as its file holds it, else one of the base
// fields a kind keeps without storing it (a dynamic text's sign).
int FieldOf(const CBase& component, const std::string& name) {
  Json fields;
  component.ToJson(fields);
  if (fields.contains(name)) return fields[name].get<int>();
  if (name == "signedFlag") return component.signedFlag;
  ADD_FAILURE() << "no field " << name;
  return -1;
}

TEST(AccessibleActions, ToggledButtonsApplyThePageRules) {
  const ToggleCase cases[] = {
      {5, ComponentKind::FunctionKey, {"手形", "倍角", "隐形"},
       {{"hidden", 1}, {"hand", 0}, {"doubleSize", 0}}, {"手形", "倍角", "反相"}},
      {5, ComponentKind::FunctionKey, {"反相", "加密"}, {{"inverse", 1}, {"password", 1}}, {}},
      {5, ComponentKind::FunctionKey, {"取反"}, {{"coilOp", 2}}, {}},
      {5, ComponentKind::FunctionKey, {"画面跳转", "报警列表"}, {{"action", 1}, {"jumpTarget", 1}}, {}},
      {5, ComponentKind::FunctionKey, {"设定寄存器"}, {{"action", 2}}, {}},
      {3, ComponentKind::Light, {"倍角"}, {{"doubleSize", 1}}, {}},
      {3, ComponentKind::Register, {"有符号数", "HEX/BCD"}, {{"signedFlag", 0}, {"decimalMode", 0}}, {"有符号数"}},
      {3, ComponentKind::Register, {"HEX/BCD", "十进制", "有符号数"}, {{"signedFlag", 1}, {"decimalMode", 1}}, {}},
      {3, ComponentKind::DynamicText, {"有符号数", "HEX/BCD"}, {{"signedFlag", 0}, {"decimalMode", 0}},
       {"有符号数"}},
      {3, ComponentKind::Bar, {"有符号数", "HEX/BCD"}, {{"signedFlag", 0}, {"decimalMode", 0}}, {"有符号数"}},
      {3, ComponentKind::Trend, {"有符号数"}, {{"signedFlag", 1}}, {}},
  };
  for (const ToggleCase& c : cases) {
    const std::string name = std::string(c.toggles.back()) + " on page of kind " + std::to_string(int(c.kind));
    SCOPED_TRACE(name);
    PageFixture f(c.protocol, c.kind, {90, 45});
    ASSERT_TRUE(f.page && f.page->isVisible());
    for (const char* toggle : c.toggles) ToggleAccessibly(Named<QAbstractButton>(f.page, toggle));
    for (const auto& [field, value] : c.expected) EXPECT_EQ(FieldOf(f.component(), field), value) << field;
    for (const char* box : c.locked) {
      QAbstractButton* button = Named<QAbstractButton>(f.page, box);
      EXPECT_FALSE(button->isChecked()) << box;
      EXPECT_FALSE(button->isEnabled()) << box;
    }
  }
}

TEST(AccessibleActions, CombosWithoutACaptionOfTheirOwnHaveOne) {
  const struct {
    ComponentKind kind;
    const char* combo;
    const char* action;  // a radio button that shows the combo first, or nullptr
  } cases[] = {
      {ComponentKind::Register, "数据类型:", nullptr},
      {ComponentKind::FunctionKey, "格式:", "设定寄存器"},
  };
  for (const auto& c : cases) {
    PageFixture f(5, c.kind, {90, 45});
    if (c.action) ToggleAccessibly(Named<QAbstractButton>(f.page, c.action));
    QComboBox* combo = Named<QComboBox>(f.page, c.combo);
    ASSERT_TRUE(combo);
    EXPECT_TRUE(combo->isVisibleTo(f.page)) << c.combo;
    EXPECT_EQ(AccessibleLabel(combo), QString::fromUtf8(c.combo));
  }
}

}  // namespace
}  // namespace pv570::test
