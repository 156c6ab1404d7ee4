// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <map>

#include "app/dialogs/AlarmListDialog.h"
#include "app/dialogs/dialog_controls.h"
#include "app/widgets/NumSpinBox.h"
#include "core/project/ApplyProtocol.h"
#include "support/workspace_support.h"

namespace pv570::test {
namespace {

// Builds a list for the profile whose other fields keep their constructor defaults and which
// carries the given texts.
CAlarmList List(const ProtocolProfile& profile, std::vector<std::string> texts) {
  CAlarmList list(profile);
  list.texts = std::move(texts);
  return list;
}

// A mouse click on a cell of the grid, as a user would make it.
void ClickCell(QTableWidget* grid, int row, int column) {
  // visualRect is given in viewport coordinates, so the click must be sent to the viewport and not
  // to the table itself.
  const QRect cell = grid->visualRect(grid->model()->index(row, column));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// Rows without an item are read as an empty string, so the trailing blank row can be compared as
// QString().
QStringList Column(QTableWidget* grid, int column) {
  QStringList texts;
  for (int row = 0; row < grid->rowCount(); ++row) {
    texts << (grid->item(row, column) ? grid->item(row, column)->text() : QString());
  }
  return texts;
}

// Every caption is counted and must appear exactly once, which catches both a missing name and a
// name used twice. Buttons are counted by their text, other controls by their accessible name.
TEST(AlarmListDialog, EveryControlIsNamedAndTheGridHasItsColumns) {
  const ProtocolProfile profile = AppliedProfile(1);
  AlarmListDialog dialog(profile, CAlarmList(profile));
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("报警列表"));
  std::map<QString, int> names;
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    if (qobject_cast<QComboBox*>(w) || qobject_cast<NumSpinBox*>(w) || qobject_cast<QTableWidget*>(w) ||
        w == dialog.editor()) {
      EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
      ++names[w->accessibleName()];
    }
    if (auto* b = qobject_cast<QPushButton*>(w)) ++names[b->text()];
  }
  for (const char* caption : {"局号:", "地址:", "类型:", "子地址", "偏移:", "报警列表", "报警内容", "确定", "取消"}) {
    EXPECT_EQ(names[QString::fromUtf8(caption)], 1) << caption;
  }
  QTableWidget* grid = dialog.grid();
  EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), QString::fromUtf8("线圈"));
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QString::fromUtf8("报警内容"));
  // An empty list still shows one blank row to type into.
  EXPECT_EQ(grid->rowCount(), 1);
}

// Protocol 1 shows the sub-address and the offset, protocol 2 the sub-address only, and 3 and 19
// neither. show() is needed because isVisible() is false for every control of a dialog that has
// not been shown.
TEST(AlarmListDialog, FieldsShownPerProtocol) {
  struct Case {
    uint8_t code;
    bool sub, offset;
  } cases[] = {{1, true, true}, {2, true, false}, {3, false, false}, {19, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.code));
    const ProtocolProfile profile = AppliedProfile(c.code);
    AlarmListDialog dialog(profile, CAlarmList(profile));
    dialog.show();
    EXPECT_EQ(Control<NumSpinBox>(dialog, "子地址")->isVisible(), c.sub);
    EXPECT_EQ(Control<NumSpinBox>(dialog, "偏移:")->isVisible(), c.offset);
    EXPECT_EQ(Control<QLabel>(dialog, "偏移:")->isVisible(), c.offset);
  }
}

// The grid keeps one blank row after the last text: with "A" there are two rows, and typing "B"
// into row 1 adds a third row and gives row 1 its coil label M0.1. Clicking the coil column opens
// the editor over the text column of the same row.
TEST(AlarmListDialog, TypingIntoTheGridStoresEachTextAndEnterMovesOn) {
  const ProtocolProfile profile = AppliedProfile(2);
  AlarmListDialog dialog(profile, List(profile, {"A"}));
  dialog.show();
  QTableWidget* grid = dialog.grid();
  QLineEdit* editor = dialog.editor();
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(Column(grid, 0), (QStringList{QStringLiteral("M0.0"), QString()}));

  ClickCell(grid, 1, 0);
  ASSERT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->geometry(), grid->visualRect(grid->model()->index(1, 1)));
  QTest::keyClicks(editor, QStringLiteral("B"));
  EXPECT_EQ(Column(grid, 1), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QString()}));
  EXPECT_EQ(Column(grid, 0), (QStringList{QStringLiteral("M0.0"), QStringLiteral("M0.1"), QString()}));

  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());  // Enter does not close the dialog
  EXPECT_EQ(dialog.form().editRow(), 2);
  EXPECT_EQ(editor->geometry(), grid->visualRect(grid->model()->index(2, 1)));
  EXPECT_EQ(editor->text(), QString());
  TypeChars(editor, QStringLiteral("温度"));
  QTest::keyClick(editor, Qt::Key_Enter);
  EXPECT_EQ(dialog.form().editRow(), 3);

  ClickCell(grid, 0, 1);
  EXPECT_EQ(editor->text(), QStringLiteral("A"));
  QTest::keyClick(editor, Qt::Key_Backspace);
  EXPECT_EQ(Column(grid, 1).first(), QString());

  QTest::mouseClick(Control<QPushButton>(dialog, "确定"), Qt::LeftButton);
  ASSERT_TRUE(dialog.outcome());
  // The first text was cleared with Backspace, and the Chinese text is kept as the byte string
  // written here rather than as UTF-8.
  EXPECT_EQ(dialog.outcome()->texts, (std::vector<std::string>{"", "B", "\xCE\xC2\xB6\xC8"}));
}

// The refused character is dropped as it is typed, and 200 typed characters are cut at
// kMaxTextBytes in the stored text.
TEST(AlarmListDialog, CharactersThePanelCannotShowAreRefusedAsTyped) {
  const ProtocolProfile profile = AppliedProfile(3);
  AlarmListDialog dialog(profile, CAlarmList(profile));
  dialog.show();
  ClickCell(dialog.grid(), 0, 1);
  TypeChars(dialog.editor(), QStringLiteral("a丂b"));
  EXPECT_EQ(dialog.editor()->text(), QStringLiteral("ab"));
  EXPECT_EQ(dialog.form().working().texts, (std::vector<std::string>{"ab"}));
  TypeChars(dialog.editor(), QString(200, QLatin1Char('x')));
  EXPECT_EQ(dialog.form().working().texts.at(0).size(), CAlarmList::kMaxTextBytes);
}

// A 32-bit area holds the 20 texts plus a blank row, 21 rows in all. An 8-bit area keeps 8 rows
// with no blank row, since no coil is left; an offset of 6 leaves only bits 6 and 7, so 2 rows
// remain and the last is still bit 07.
TEST(AlarmListDialog, ChoosingANarrowerAreaRemovesRowsThatNoLongerFit) {
  const ProtocolProfile profile = AppliedProfile(1);
  CAlarmList list(profile);
  list.areaIndex = 2;  // "D": 32 bits
  list.texts.assign(20, "t");
  AlarmListDialog dialog(profile, list);
  dialog.show();
  EXPECT_EQ(dialog.grid()->rowCount(), 21);
  Control<QComboBox>(dialog, "类型:")->setCurrentIndex(0);  // "B": 8
  EXPECT_EQ(dialog.grid()->rowCount(), 8);
  EXPECT_EQ(dialog.grid()->item(7, 0)->text(), QStringLiteral("0000 00 07"));
  TypeOver(Control<NumSpinBox>(dialog, "偏移:"), "6");
  EXPECT_EQ(dialog.grid()->rowCount(), 2);
  EXPECT_EQ(dialog.grid()->item(1, 0)->text(), QStringLiteral("0000 00 07"));
}

// Escape in the cell editor closes the whole dialog, and an outcome is still produced: the texts
// go back to those passed in, while the station number typed before keeps its new value.
TEST(AlarmListDialog, EscapeBringsBackTheTextsAndKeepsTheStartCoil) {
  const ProtocolProfile profile = AppliedProfile(3);
  AlarmListDialog dialog(profile, List(profile, {"a", "b"}));
  dialog.show();
  TypeOver(Control<NumSpinBox>(dialog, "局号:"), "9");
  ClickCell(dialog.grid(), 1, 1);
  QTest::keyClicks(dialog.editor(), QStringLiteral("c"));
  QTest::keyClick(dialog.editor(), Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  ASSERT_TRUE(dialog.outcome());
  EXPECT_EQ(dialog.outcome()->texts, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(dialog.outcome()->station, 9);
}

}  // namespace
}  // namespace pv570::test
