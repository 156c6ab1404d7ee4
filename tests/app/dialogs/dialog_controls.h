// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding and typing into the controls of a dialog, as a user would.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/widgets/NumSpinBox.h"

namespace pv570::test {

// The control of type T named `name`: by its accessible name, its text or
// its title.
template <typename T>
T* Control(QWidget& root, const char* name) {
  const QString n = QString::fromUtf8(name);
  for (T* w : root.findChildren<T*>()) {
    if (w->accessibleName() == n || w->property("text").toString() == n || w->property("title").toString() == n) {
      return w;
    }
  }
  ADD_FAILURE() << "no control named " << name;
  return nullptr;
}

// Replaces a number box's text by typing `digits` over it.
inline void TypeOver(NumSpinBox* box, const char* digits) {
  box->lineEdit()->selectAll();
  QTest::keyClicks(box, QString::fromLatin1(digits));
}

// Types any characters as key presses (QTest types ASCII only).
inline void TypeChars(QWidget* widget, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

}  // namespace pv570::test
