// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "app/widgets/NumSpinBox.h"

namespace pv570::test {
namespace {

// The values announced since the spy was made.
std::vector<qint64> Announced(const QSignalSpy& spy) {
  std::vector<qint64> values;
  for (const QList<QVariant>& args : spy) values.push_back(args.at(0).toLongLong());
  return values;
}

TEST(NumSpinBox, RangeAndBaseShowWhatTheRulesSayWithoutAnnouncing) {
  NumSpinBox box;
  QSignalSpy spy(&box, &NumSpinBox::valueChanged);
  box.setRange(0, 100);
  box.setValue(250);
  EXPECT_EQ(box.text(), "100");
  EXPECT_EQ(box.lineEdit()->text(), "100");
  box.setRange(5, 5);
  EXPECT_FALSE(box.isEnabled());
  EXPECT_EQ(box.lineEdit()->text(), "5");
  box.setRange(0, 0xFFFF);
  EXPECT_TRUE(box.isEnabled());
  box.setHexMode(true, 0);
  box.setValue(0x1F);
  EXPECT_EQ(box.lineEdit()->text(), "1F");
  EXPECT_TRUE(spy.isEmpty());
}

TEST(NumSpinBox, ArrowsKeysAndWheelStepAndAnnounce) {
  NumSpinBox box;
  box.setRange(0, 100);
  box.setStep(5);
  box.setValue(0);
  box.show();
  QSignalSpy spy(&box, &NumSpinBox::valueChanged);

  QTest::keyClick(&box, Qt::Key_Up);
  QTest::keyClick(&box, Qt::Key_Up);
  QTest::keyClick(&box, Qt::Key_Down);
  const QPoint centre = box.rect().center();
  QWheelEvent wheel(centre, box.mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&box, &wheel);
  EXPECT_EQ(Announced(spy), (std::vector<qint64>{5, 10, 5, 10}));

  // Down from 0 in unsigned mode stays at 0: the wrapped sum is caught.
  box.setValue(0);
  spy.clear();
  box.stepBy(-1);
  EXPECT_EQ(box.lineEdit()->text(), "0");
  EXPECT_TRUE(spy.isEmpty());  // 0 was already the value
}

TEST(NumSpinBox, TypingFollowsTheBoxRules) {
  NumSpinBox box;
  box.setRange(0, 100);
  box.setValue(15);
  box.show();
  QSignalSpy spy(&box, &NumSpinBox::valueChanged);

  // A space is dropped; each valid number is announced while typed.
  box.lineEdit()->selectAll();
  QTest::keyClicks(&box, "1 2");
  EXPECT_EQ(box.lineEdit()->text(), "12");
  EXPECT_EQ(Announced(spy), (std::vector<qint64>{1, 12}));

  // 125 is out of range and not announced; the next key first sets the box
  // to 0 limited to the range, selected, so the digit replaces it.
  QTest::keyClicks(&box, "5");
  EXPECT_EQ(box.lineEdit()->text(), "125");
  EXPECT_EQ(box.validity(), kNumOutOfRange);
  QTest::keyClicks(&box, "9");
  EXPECT_EQ(box.lineEdit()->text(), "9");
  EXPECT_EQ(Announced(spy), (std::vector<qint64>{1, 12, 0, 9}));

  // Enter and leaving the box keep the text as typed.
  QTest::keyClick(&box, Qt::Key_Return);
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(&box, &out);
  EXPECT_EQ(box.lineEdit()->text(), "9");

  // Emptying the box announces 0.
  box.lineEdit()->selectAll();
  QTest::keyClick(&box, Qt::Key_Backspace);
  EXPECT_EQ(box.lineEdit()->text(), "");
  EXPECT_EQ(Announced(spy), (std::vector<qint64>{1, 12, 0, 9, 0}));
}

TEST(NumSpinBox, AKeyThatWouldMakeTheNumberLongerThanTheBoxHoldsIsRefused) {
  const struct {
    bool hex, isSigned;
    double lo, hi;
    const char* typed;
    const char* shown;
  } cases[] = {
      {false, false, 0, 9999, "12345", "1234"},
      {true, false, 0, 0xFFFF, "FFFFF", "FFFF"},
      {false, true, -9999, 9999, "-12345", "-1234"},
  };
  for (const auto& c : cases) {
    NumSpinBox box;
    box.setSignedMode(c.isSigned);
    box.setHexMode(c.hex, 0);
    box.setRange(c.lo, c.hi);
    box.show();
    box.lineEdit()->selectAll();
    QTest::keyClicks(&box, QString::fromLatin1(c.typed));
    EXPECT_EQ(box.lineEdit()->text(), QString::fromLatin1(c.shown)) << c.typed;
    // A digit typed in the middle is refused too.
    box.lineEdit()->setCursorPosition(1);
    QTest::keyClicks(&box, QStringLiteral("5"));
    EXPECT_EQ(box.lineEdit()->text(), QString::fromLatin1(c.shown)) << c.typed;
  }
}

TEST(NumSpinBox, SignedValuesComeOutNegative) {
  NumSpinBox box;
  box.setSignedMode(true);
  box.setRange(-100, 100);
  box.setValue(-3);
  EXPECT_EQ(box.lineEdit()->text(), "-3");
  EXPECT_EQ(box.value(), -3);
  QSignalSpy spy(&box, &NumSpinBox::valueChanged);
  box.stepBy(-1);
  EXPECT_EQ(Announced(spy), (std::vector<qint64>{-4}));
}

}  // namespace
}  // namespace pv570::test
