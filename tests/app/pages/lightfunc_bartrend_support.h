// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the page tests of the light, the function key and the graphs share:
// finding a page's controls by the name a screen reader announces, the
// selected component, the canvas as drawn, and the saved project against
// its expected JSON form.

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/views/CanvasWidget.h"
#include "app/app_support.h"
#include "app/pages/ComponentPage.h"
#include "app/widgets/NumSpinBox.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectJson.h"

namespace pv570::test {

// The visible control of type W named `name` on the page.
template <class W>
W* Control(QWidget* page, const QString& name) {
  for (W* w : page->findChildren<W*>()) {
    if (w->accessibleName() == name && w->isVisibleTo(page)) return w;
  }
  ADD_FAILURE() << "no control " << name.toStdString();
  return nullptr;
}

template <class W>
bool HasVisible(QWidget* page, const QString& name) {
  for (W* w : page->findChildren<W*>()) {
    if (w->accessibleName() == name && w->isVisibleTo(page)) return true;
  }
  return false;
}

// The selected component: the head of the current screen.
template <class C>
const C& Selected(EditorFixture& f) {
  return dynamic_cast<const C&>(*f.project().CurrentScreen()->components.front());
}

inline QImage CanvasImage(EditorFixture& f) { return f.w().canvas()->grab().toImage(); }

// Places a component of the kind at the canvas point; it is then selected
// and its page shown.
inline ComponentPage* Place(EditorFixture& f, ComponentKind kind, QPoint at) {
  f.w().components().ToggleInsert(kind);
  Click(f.w().canvas(), at);
  ComponentPage* page = f.w().PageFor(kind);
  EXPECT_TRUE(page && page->isVisible());
  return page;
}

// Chooses the entry of a combo box as a user does with the keyboard.
inline void Choose(QComboBox* box, int index) {
  box->setFocus();
  while (box->currentIndex() < index) QTest::keyClick(box, Qt::Key_Down);
  while (box->currentIndex() > index) QTest::keyClick(box, Qt::Key_Up);
}

// Brings a number box to `target` with its arrows: a value whose first
// digits are below the box's minimum cannot be typed digit by digit.
inline void StepTo(NumSpinBox* box, qint64 target) { box->stepBy(int(target - box->value())); }

// Saves the project through the window and compares the file with the
// project the JSON fixture describes (settings it leaves out are those of
// the window's project).
inline void ExpectSavedAs(EditorFixture& f, const char* fixture) {
  const std::string path = f.files.path() + "/pages.kdp";
  f.asker->saveNames.push_back(QString::fromStdString(path));
  ASSERT_TRUE(f.w().files().SaveAs());
  std::ifstream saved(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
  std::ifstream in(std::string(PV570_TEST_FIXTURES) + "/" + fixture);
  ASSERT_TRUE(in) << fixture;
  std::stringstream text;
  text << in.rdbuf();
  Result<Project> expected = ProjectFromJsonText(text.str(), f.project());
  ASSERT_TRUE(expected.ok()) << expected.error();
  const std::vector<uint8_t> wanted = WriteProject(*expected);
  EXPECT_EQ(bytes, wanted) << "saved:\n" << ProjectToJsonText(f.project()) << "\nexpected:\n" << ProjectToJsonText(*expected);
}

}  // namespace pv570::test
