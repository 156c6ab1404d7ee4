// SPDX-License-Identifier: GPL-3.0-or-later
// The component pages driven through their real widgets: each change
// reaches the component and the canvas as one undo step, and the page shows
// what the rules made of it.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>
#include <utility>

#include "app/views/CanvasWidget.h"
#include "app/document/EditorDocument.h"
#include "app/binder/TextGridWidget.h"
#include "app/pages/pages_support.h"
#include "app/widgets/NumSpinBox.h"
#include "core/components/CChars.h"
#include "core/components/CDynamic.h"
#include "core/components/CRegister.h"
#include "core/components/CUpLoadPic.h"
#include "core/components/ComponentMessages.h"
#include "core/forms/FormMessages.h"
#include "core/text/Gbk.h"

namespace pv570::test {
namespace {

// Tests compare these grabs for equality to tell whether the drawing changed or came back.
QImage Canvas(PageFixture& f) { return f.w().canvas()->grab().toImage(); }

// The component stores text as GBK bytes, so the expected text is converted before comparing.
std::string Gbk(const char* utf8) { return Utf8ToGbk(utf8).value(); }

TEST(TextPage, FieldsReachTheTextAndUndoTakesThemBack) {
  PageFixture f(3, ComponentKind::Text, {0, 0});
  ASSERT_TRUE(f.page && f.page->isVisible());
  auto* x = Named<NumSpinBox>(f.page, "X:");
  auto* text = Named<QLineEdit>(f.page, "文字串:");
  // A new text component starts with this text at x 0.
  EXPECT_EQ(text->text(), "文字串");
  EXPECT_EQ(x->text(), "0");
  const QImage before = Canvas(f);
  // A baseline, since the fixture's placing is already on the undo stack.
  const int steps = f.steps();

  TypeNumber(x, "100");
  EXPECT_EQ(f.component().x, 100);
  EXPECT_EQ(f.steps(), steps + 1);  // typing into one field is one step
  EXPECT_NE(Canvas(f), before);

  // "倍角": 96 x 32 dots no longer fit at 100, and the page shows where the
  // text went.
  QTest::mouseClick(Named<QCheckBox>(f.page, "倍角"), Qt::LeftButton);
  EXPECT_EQ(f.component().doubleSize, 1);
  EXPECT_EQ(f.component().x, 96);
  // The rule's move reaches the X field too, so the user sees where the text went.
  EXPECT_EQ(x->text(), "96");
  // The first undo takes back the check and the move together, showing both were one step.
  f.Undo();
  EXPECT_EQ(f.component().doubleSize, 0);
  EXPECT_FALSE(Named<QCheckBox>(f.page, "倍角")->isChecked());
  // The second undo takes back the typed 100.
  f.Undo();
  EXPECT_EQ(x->text(), "0");
  // After both undos the canvas is drawn exactly as at the start.
  EXPECT_EQ(Canvas(f), before);

  // Two undone steps are still counted by the stack; pushing a new one discards them, which is why
  // the count below is again steps + 1.
  text->selectAll();
  QTest::keyClicks(text, "AB");
  EXPECT_EQ(f.as<CChars>().text, "AB");
  EXPECT_EQ(f.steps(), steps + 1);
  // "AB" fits at x 0, so nothing moves it.
  EXPECT_EQ(Named<NumSpinBox>(f.page, "X:")->text(), "0");
  f.Undo();
  EXPECT_EQ(f.as<CChars>().text, Gbk("文字串"));
  EXPECT_EQ(text->text(), "文字串");
}

TEST(TextPage, RefusedCharactersAreNamedInTheStatusBar) {
  PageFixture f(3, ComponentKind::Text, {0, 0});
  auto* text = Named<QLineEdit>(f.page, "文字串:");
  const int steps = f.steps();
  // Moves the cursor to the end without selecting, so what is typed is added after the existing
  // text.
  text->end(false);
  // A character with no panel glyph is refused: field and component keep their text and the status
  // bar names it.
  Type(text, QStringLiteral("丂"));
  EXPECT_EQ(text->text(), "文字串");
  EXPECT_EQ(f.as<CChars>().text, Gbk("文字串"));
  EXPECT_EQ(f.status().toStdString(), msg::CharacterNotOnPanel("丂", "0x8140"));
  // 6 bytes and 18 more fill the field; the 25th byte is refused.
  Type(text, QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
  // Only 18 of the 19 letters fit; the "S" is refused.
  EXPECT_EQ(f.as<CChars>().text, Gbk("文字串") + "ABCDEFGHIJKLMNOPQR");
  EXPECT_EQ(f.status().toStdString(), msg::TextFieldFull(24));
  EXPECT_EQ(text->text(), "文字串ABCDEFGHIJKLMNOPQR");
  // The refused characters add no step, and the accepted letters form a single one.
  EXPECT_EQ(f.steps(), steps + 1);
}

TEST(RegisterPage, RulesActThroughTheWidgets) {
  PageFixture f(3, ComponentKind::Register, {0, 0});
  ASSERT_TRUE(f.page && f.page->isVisible());
  const int steps = f.steps();
  const QImage before = Canvas(f);

  // "小数位" 6 over 5 digits raises "位数" to 6 in the same step.
  TypeNumber(Named<NumSpinBox>(f.page, "小数位:"), "6");
  EXPECT_EQ(f.as<CRegister>().decimals, 6);
  EXPECT_EQ(f.as<CRegister>().digits, 6);
  EXPECT_EQ(Named<NumSpinBox>(f.page, "位数:")->text(), "6");
  EXPECT_EQ(f.steps(), steps + 1);
  EXPECT_NE(Canvas(f), before);
  // Undo restores the default of 5 digits along with the decimals.
  f.Undo();
  EXPECT_EQ(Named<NumSpinBox>(f.page, "位数:")->text(), "5");

  // HEX/BCD unchecks and disables "有符号数".
  auto* isSigned = Named<QCheckBox>(f.page, "有符号数");
  // The sign is set first, so switching the mode can be seen clearing it.
  QTest::mouseClick(isSigned, Qt::LeftButton);
  EXPECT_EQ(f.as<CRegister>().signedFlag, 1);
  QTest::mouseClick(Named<QRadioButton>(f.page, "HEX/BCD"), Qt::LeftButton);
  // By this assertion, decimalMode 0 stands for HEX/BCD.
  EXPECT_EQ(f.as<CRegister>().decimalMode, 0);
  EXPECT_EQ(f.as<CRegister>().signedFlag, 0);
  EXPECT_FALSE(isSigned->isChecked());
  EXPECT_FALSE(isSigned->isEnabled());
  // One undo restores the mode, the sign and the check box's enabled state.
  f.Undo();
  EXPECT_TRUE(isSigned->isChecked());
  EXPECT_TRUE(isSigned->isEnabled());
  EXPECT_TRUE(Named<QRadioButton>(f.page, "十进制")->isChecked());

  // Clearing "设  定" clears "加  密"; the read-only area "3x" clears both.
  auto* settable = Named<QCheckBox>(f.page, "设  定");
  auto* password = Named<QCheckBox>(f.page, "加  密");
  // The password box is disabled while the register is not settable.
  EXPECT_FALSE(password->isEnabled());
  QTest::mouseClick(settable, Qt::LeftButton);
  QTest::mouseClick(password, Qt::LeftButton);
  EXPECT_EQ(f.as<CRegister>().passwordProtected, 1);
  // Clearing "设  定" takes "加  密" with it in the same change.
  QTest::mouseClick(settable, Qt::LeftButton);
  EXPECT_EQ(f.as<CRegister>().passwordProtected, 0);
  EXPECT_FALSE(password->isEnabled());
  f.Undo();
  EXPECT_TRUE(password->isChecked());
  auto* area = Named<QComboBox>(f.page, "类型:");
  // One step down moves the area from "4x" to entry 1.
  area->setFocus();
  QTest::keyClick(area, Qt::Key_Down);
  EXPECT_EQ(f.as<CRegister>().areaIndex, 1);
  EXPECT_EQ(f.as<CRegister>().settable, 0);
  EXPECT_FALSE(settable->isEnabled());
  EXPECT_FALSE(password->isChecked());
  f.Undo();
  EXPECT_EQ(area->currentText(), "4x");
  EXPECT_TRUE(settable->isEnabled());
}

TEST(RegisterPage, LimitFieldsFollowTheLimitsAndTheCount) {
  PageFixture f(3, ComponentKind::Register, {0, 0});
  auto* high = Named<NumSpinBox>(f.page, "输入上限:");
  auto* engHigh = Named<NumSpinBox>(f.page, "工程量上限:");
  // The input limits stay disabled until "上下限" is checked.
  EXPECT_FALSE(high->isEnabled());
  QTest::mouseClick(Named<QCheckBox>(f.page, "上下限"), Qt::LeftButton);
  EXPECT_TRUE(high->isEnabled());
  // Engineering limits stay disabled until the data type changes.
  EXPECT_FALSE(engHigh->isEnabled());
  auto* dataMode = Named<QComboBox>(f.page, "数据类型:");
  dataMode->setFocus();
  QTest::keyClick(dataMode, Qt::Key_Down);
  EXPECT_EQ(f.as<CRegister>().dataMode, 1);
  EXPECT_TRUE(engHigh->isEnabled());
  // Two registers make room for a value above 16 bits.
  TypeNumber(Named<NumSpinBox>(f.page, "寄存器个数:"), "2");
  TypeNumber(high, "100000");
  EXPECT_EQ(f.as<CRegister>().inputHigh, 100000);
  TypeNumber(Named<NumSpinBox>(f.page, "寄存器个数:"), "1");
  // Back to one register, 100000 no longer fits and is clamped to 65535, the largest 16-bit value.
  EXPECT_EQ(f.as<CRegister>().inputHigh, 65535);
  EXPECT_EQ(high->text(), "65535");
  f.Undo();
  // Undo brings back both the count and the unclamped limit.
  EXPECT_EQ(high->text(), "100000");
}

TEST(RegisterPage, ProtocolDecidesWhichFieldsShow) {
  struct Case {
    uint8_t protocol;
    bool count, subType, subAddress;
  } cases[] = {{3, true, false, false}, {1, false, false, true}, {31, false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.protocol));
    PageFixture f(c.protocol, ComponentKind::Register, {0, 0});
    EXPECT_EQ(Named<NumSpinBox>(f.page, "寄存器个数:")->isVisible(), c.count);
    EXPECT_EQ(Named<QComboBox>(f.page, "子类型:")->isVisible(), c.subType);
    EXPECT_EQ(Named<NumSpinBox>(f.page, "子地址")->isVisible(), c.subAddress);
  }
}

TEST(DynamicTextPage, GridClickRulesAndStoredCells) {
  PageFixture f(3, ComponentKind::DynamicText, {0, 0});
  ASSERT_TRUE(f.page && f.page->isVisible());
  auto* grid = Named<TextGridWidget>(f.page, "显示文本");
  // The grid always has 64 rows; row 0 starts with value "1".
  EXPECT_EQ(grid->rowCount(), 64);
  EXPECT_EQ(grid->CellText(0, 0), "1");
  const int steps = f.steps();

  // The text of an empty row: its value is edited instead.
  ClickCell(grid, 3, 1);
  ASSERT_TRUE(grid->valueEdit()->isVisible());
  EXPECT_FALSE(grid->textEdit()->isVisible());
  EXPECT_EQ(grid->editRow(), 3);
  // Typing "26" stores both the string and its number, in one step.
  QTest::keyClicks(grid->valueEdit(), "26");
  EXPECT_EQ(f.as<CDynamic>().valueStrings[3], "26");
  EXPECT_EQ(f.as<CDynamic>().values[3], 26);
  EXPECT_EQ(f.steps(), steps + 1);
  EXPECT_TRUE(grid->valueEdit()->isVisible());  // the edit stays open while typing

  // Now that row 3 has a value, clicking its text opens the text edit.
  ClickCell(grid, 3, 1);
  ASSERT_TRUE(grid->textEdit()->isVisible());
  QTest::keyClicks(grid->textEdit(), "RUN");
  EXPECT_EQ(f.as<CDynamic>().texts[3], "RUN");
  EXPECT_EQ(grid->CellText(3, 1), "RUN");
  // The refused character leaves both the component and the edit unchanged.
  Type(grid->textEdit(), QStringLiteral("丂"));
  EXPECT_EQ(f.as<CDynamic>().texts[3], "RUN");
  EXPECT_EQ(grid->textEdit()->text(), "RUN");
  EXPECT_EQ(f.status().toStdString(), msg::CharacterNotOnPanel("丂", "0x8140"));

  // HEX/BCD shows the values in hexadecimal and ends the edit.
  QTest::mouseClick(Named<QRadioButton>(f.page, "HEX/BCD"), Qt::LeftButton);
  // 26 in decimal is 1a in hexadecimal, shown in lower case without a prefix.
  EXPECT_EQ(grid->CellText(3, 0), "1a");
  EXPECT_FALSE(grid->textEdit()->isVisible());
  // Undo returns the display to decimal.
  f.Undo();
  EXPECT_EQ(grid->CellText(3, 0), "26");

  // Emptying a value empties its text.
  ClickCell(grid, 3, 0);
  // Selecting everything and deleting it empties the value.
  grid->valueEdit()->lineEdit()->selectAll();
  QTest::keyClick(grid->valueEdit(), Qt::Key_Backspace);
  EXPECT_EQ(f.as<CDynamic>().valueStrings[3], "");
  EXPECT_EQ(f.as<CDynamic>().texts[3], "");
  EXPECT_EQ(grid->CellText(3, 1), "");
  f.Undo();
  EXPECT_EQ(grid->CellText(3, 1), "RUN");
}

TEST(DynamicTextPage, ScrollingAndEnterEndTheEdit) {
  PageFixture f(3, ComponentKind::DynamicText, {0, 0});
  auto* grid = Named<TextGridWidget>(f.page, "显示文本");
  ClickCell(grid, 0, 1);
  ASSERT_TRUE(grid->textEdit()->isVisible());
  // Moving the scroll bar stands for a scroll by the user.
  grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->value() + 5);
  EXPECT_FALSE(grid->textEdit()->isVisible());
  ClickCell(grid, 10, 0);
  ASSERT_TRUE(grid->valueEdit()->isVisible());
  QTest::keyClick(grid->valueEdit(), Qt::Key_Return);
  EXPECT_FALSE(grid->valueEdit()->isVisible());
  // Enter closes only the cell edit, not the page.
  EXPECT_TRUE(f.page->isVisible());
}

TEST(DynamicTextPage, SignAndAreaReformatTheRows) {
  PageFixture f(1, ComponentKind::DynamicText, {0, 0});  // "B" one byte, "W", "D"
  auto* grid = Named<TextGridWidget>(f.page, "显示文本");
  ClickCell(grid, 1, 0);
  // 200 fits the unsigned one-byte range.
  QTest::keyClicks(grid->valueEdit(), "200");
  QTest::mouseClick(Named<QCheckBox>(f.page, "有符号数"), Qt::LeftButton);
  // Made signed, 200 is clamped to 127, the largest signed one-byte value.
  EXPECT_EQ(f.as<CDynamic>().values[1], 127);
  EXPECT_EQ(grid->CellText(1, 0), "+127") << "a signed row carries its sign";
  f.Undo();
  // Undo restores the unsigned 200.
  EXPECT_EQ(grid->CellText(1, 0), "200");
  // The station of protocol 1 is hexadecimal.
  EXPECT_EQ(Named<NumSpinBox>(f.page, "局号:")->text(), "1");
  TypeNumber(Named<NumSpinBox>(f.page, "局号:"), "f");
  // "f" read as hexadecimal is 15.
  EXPECT_EQ(f.component().station, 15);
}

TEST(PicturePage, PositionMovesThePictureAndTheSizeOnlyShows) {
  PageFixture f(3, ComponentKind::Picture, {0, 0});
  ASSERT_TRUE(f.page && f.page->isVisible());
  // The size fields show the 10 x 12 picture from the fixture and cannot be edited.
  EXPECT_EQ(Named<NumSpinBox>(f.page, "宽:")->text(), "10");
  EXPECT_EQ(Named<NumSpinBox>(f.page, "高:")->text(), "12");
  EXPECT_TRUE(Named<NumSpinBox>(f.page, "宽:")->isReadOnly());
  const QImage before = Canvas(f);
  TypeNumber(Named<NumSpinBox>(f.page, "X:"), "50");
  TypeNumber(Named<NumSpinBox>(f.page, "Y:"), "99");  // 0 .. 52: the 9 is refused
  EXPECT_EQ(f.component().x, 50);
  EXPECT_EQ(f.component().y, 9);
  EXPECT_NE(Canvas(f), before);
  // Two undos take back the Y and the X edits in turn.
  f.Undo();
  f.Undo();
  EXPECT_EQ(f.component().x, 0);
  EXPECT_EQ(Canvas(f), before);
}

TEST(Pages, EveryControlHasAName) {
  for (ComponentKind kind :
       {ComponentKind::Text, ComponentKind::Register, ComponentKind::DynamicText, ComponentKind::Picture}) {
    PageFixture f(3, kind, {0, 0});
    for (QWidget* w : f.page->findChildren<QWidget*>()) {
      // The table's own corner button is part of the grid, which has a name.
      if (qobject_cast<QAbstractItemView*>(w->parent())) continue;
      // Line edits inside a spin box or combo box are their parent's own editor and are covered by
      // the parent's name.
      const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                           qobject_cast<QAbstractSpinBox*>(w) ||
                           (qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w->parent()) &&
                            !qobject_cast<QComboBox*>(w->parent()));
      if (control) {
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
      }
    }
    // Inside the page area.
    EXPECT_LE(f.page->childrenRect().right(), 512);
    EXPECT_LE(f.page->childrenRect().bottom(), 230);
  }
}

}  // namespace
}  // namespace pv570::test

namespace pv570::test {
namespace {

// Where a control stands as a person reads the page: its column (the page's
// child holding it), then its line, then its place in the line.
std::tuple<int, int, int> ReadingPlace(QWidget* page, QWidget* control) {
  QWidget* column = control;
  while (column->parentWidget() != page) column = column->parentWidget();
  const QPoint centre = control->mapTo(page, control->rect().center());
  // Controls of one line differ in height by a few pixels.
  return {column->x(), centre.y() / 12, centre.x()};
}

TEST(Pages, TabFollowsReadingOrder) {
  for (const auto& [protocol, kind] : {std::pair{3, ComponentKind::Text}, {3, ComponentKind::Register},
                                       {31, ComponentKind::Register}, {3, ComponentKind::DynamicText},
                                       {3, ComponentKind::Light}, {3, ComponentKind::FunctionKey},
                                       {3, ComponentKind::Bar}, {3, ComponentKind::Trend}}) {
    SCOPED_TRACE(int(kind));
    PageFixture f(uint8_t(protocol), kind, {90, 45});
    std::vector<QWidget*> chain;
    // The walk stops when the chain returns to the page; the 500 cap keeps it bounded if it never
    // does.
    for (QWidget* w = f.page->nextInFocusChain(); w != f.page && chain.size() < 500; w = w->nextInFocusChain()) {
      // Editors inside spin boxes and combo boxes are left out, since their parent already stands
      // in the chain.
      const bool inner = qobject_cast<QAbstractSpinBox*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget());
      if (f.page->isAncestorOf(w) && w->isVisibleTo(f.page) && (w->focusPolicy() & Qt::TabFocus) && !inner) {
        chain.push_back(w);
      }
    }
    // More than three stops are needed for the order check to say anything.
    ASSERT_GT(chain.size(), 3u);
    for (size_t i = 1; i < chain.size(); ++i) {
      // Tuples compare column first, then line, then x, so each tab stop must come strictly later
      // in reading order.
      EXPECT_LT(ReadingPlace(f.page, chain[i - 1]), ReadingPlace(f.page, chain[i]))
          << chain[i - 1]->accessibleName().toStdString() << " before " << chain[i]->accessibleName().toStdString();
    }
  }
}

}  // namespace
}  // namespace pv570::test
