// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_support.h"

#include <QLineEdit>

#include "app/widgets/NumSpinBox.h"
#include "core/files/AtomicFile.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

#include "app/views/CanvasWidget.h"
#include "app/document/EditorDocument.h"
#include "core/project/ProjectFile.h"
#include "support/workspace_support.h"

namespace pv570::test {
namespace {

void Send(QWidget* canvas, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // The global position is mapped from the canvas point. sendEvent delivers at once, so the canvas
  // has handled the event when this returns.
  QMouseEvent event(type, QPointF(p), canvas->mapToGlobal(QPointF(p)), button, held, modifiers);
  QApplication::sendEvent(canvas, &event);
}

}  // namespace

EditorFixture::EditorFixture() { window = std::make_unique<MainWindow>(TestWorkspace(config.path()), asker); }

void EditorFixture::UseStateDir(const std::string& stateDir) {
  Workspace ws = TestWorkspace(config.path());
  // Only the state folder differs from the constructor's workspace.
  ws.stateDir = stateDir;
  // The old window is destroyed before the new one is built, so the two never exist at the same
  // time.
  window.reset();
  window = std::make_unique<MainWindow>(std::move(ws), asker);
}

std::unique_ptr<MainWindow> EditorFixture::AnotherWindow(std::shared_ptr<ScriptedAsker> other) {
  return std::make_unique<MainWindow>(TestWorkspace(config.path()), std::move(other));
}

void EditorFixture::NewProject(uint8_t protocol) {
  // The protocol is queued before New project runs, so ChoosePlc finds it when the dialog is asked
  // for.
  asker->protocols.push_back(protocol);
  window->files().NewProject();
}

Project& EditorFixture::project() { return window->document().project(); }

std::vector<uint8_t> EditorFixture::Bytes() { return WriteProject(project()); }

std::vector<std::string> NamesOf(const std::string& file, const TempDir& dir) {
  const std::string soft = dir.File("soft link.kdp");
  const std::string hard = dir.File("hard link.kdp");
  // Both links are made under fixed names in `dir`, so a second call with the same folder fails
  // because the names already exist.
  std::filesystem::create_symlink(file, soft);
  std::filesystem::create_hard_link(file, hard);
  return {file, soft, hard};
}

void Press(QWidget* canvas, QPoint p, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  // The pressed button is also the only button held, as in a real press.
  Send(canvas, QEvent::MouseButtonPress, p, button, button, modifiers);
}
void MoveTo(QWidget* canvas, QPoint p, bool leftHeld) {
  Send(canvas, QEvent::MouseMove, p, Qt::NoButton, leftHeld ? Qt::LeftButton : Qt::NoButton);
}
// A release always lets go of the left button and leaves nothing held.
void Release(QWidget* canvas, QPoint p) { Send(canvas, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
// No move event comes between the press and the release, so the canvas sees no drag.
void Click(QWidget* canvas, QPoint p, Qt::KeyboardModifiers modifiers) {
  Press(canvas, p, Qt::LeftButton, modifiers);
  Release(canvas, p);
}

void Type(QWidget* widget, const QString& text) {
  for (QChar c : text) {
    // Key_unknown with the character as the event text makes the widget take the text as typed,
    // whatever the character is.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

void TypeNumber(NumSpinBox* box, const char* digits) {
  // Selecting all first makes the typed digits replace the old value rather than add to it.
  box->lineEdit()->selectAll();
  QTest::keyClicks(box, QString::fromLatin1(digits));
}

void ShowActive(QWidget* window) {
  window->show();
  window->activateWindow();
  // EXPECT rather than ASSERT: a window that never becomes active is reported, but the test goes
  // on.
  EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

void ToggleAccessibly(QAbstractButton* button) {
  // In this void helper an ASSERT failure only leaves the helper; the calling test continues.
  ASSERT_NE(button, nullptr);
  QAccessibleInterface* control = QAccessible::queryAccessibleInterface(button);
  ASSERT_TRUE(control && control->actionInterface()) << button->text().toStdString();
  control->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

QString AccessibleLabel(QWidget* control) {
  QAccessibleInterface* self = QAccessible::queryAccessibleInterface(control);
  if (!self) return {};
  // The first Label relation whose object is a QLabel wins; label relations to other kinds of
  // object are skipped.
  for (const auto& [label, relation] : self->relations(QAccessible::Label)) {
    if (label && qobject_cast<QLabel*>(label->object())) return label->text(QAccessible::Name);
  }
  return {};
}

}  // namespace pv570::test

namespace pv570::test {
namespace {

// What a person reads or uses: captions, buttons, fields, tables, frames.
bool IsControl(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
         qobject_cast<const QGroupBox*>(w);
}

// Controls a person names: everything but captions and frames.
bool TakesInput(const QWidget* w) { return IsControl(w) && !qobject_cast<const QLabel*>(w) && !qobject_cast<const QGroupBox*>(w); }

// The caption a control shows, and the room its text needs.
QString CaptionOf(const QWidget* w) {
  // A label that shows a pixmap has no caption, so it is not checked for being cut off.
  if (auto* label = qobject_cast<const QLabel*>(w)) return label->pixmap().isNull() ? label->text() : QString();
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  if (auto* group = qobject_cast<const QGroupBox*>(w)) return group->title();
  return {};
}

QSize CaptionNeeds(const QWidget* w) {
  if (auto* group = qobject_cast<const QGroupBox*>(w)) {
    // Only the title's width is checked, with 16 pixels of room; the height of 0 always passes.
    return {group->fontMetrics().horizontalAdvance(group->title()) + 16, 0};
  }
  // A word-wrapped label may be narrower than its one-line text, so its minimum size is used
  // instead of sizeHint.
  if (auto* label = qobject_cast<const QLabel*>(w); label && label->wordWrap()) return label->minimumSizeHint();
  return w->sizeHint();
}

}  // namespace

void ExpectTidy(QWidget* root, const QString& what) {
  const std::string where = what.toStdString();
  const QRect room = root->rect();
  // Controls inside other controls (a spin box's edit, a table's in-place
  // editor) belong to them.
  std::vector<QWidget*> controls;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    // Widgets hidden relative to root are skipped even when root itself is not shown.
    if (!w->isVisibleTo(root) || !IsControl(w)) continue;
    bool inner = false;
    for (QWidget* up = w->parentWidget(); up && up != root; up = up->parentWidget()) {
      // A control counts as inner when any ancestor below root is a control other than a group
      // box. Controls placed inside a group box are still checked on their own.
      inner = inner || (IsControl(up) && !qobject_cast<QGroupBox*>(up));
    }
    if (!inner) controls.push_back(w);
  }
  // A page with no visible controls at all is itself a failure.
  EXPECT_FALSE(controls.empty()) << where;
  for (QWidget* w : controls) {
    const std::string name = (w->metaObject()->className() + QStringLiteral(" '") +
                              (CaptionOf(w).isEmpty() ? w->accessibleName() : CaptionOf(w)) + "'")
                                 .toStdString();
    // The rectangle in root's coordinates, comparable with room and with the other controls.
    const QRect at(w->mapTo(root, QPoint(0, 0)), w->size());
    EXPECT_TRUE(room.contains(at)) << where << ": " << name << " at " << at.x() << "," << at.y() << " "
                                   << at.width() << "x" << at.height() << " leaves " << room.width() << "x"
                                   << room.height();
    if (!CaptionOf(w).isEmpty()) {
      const QSize need = CaptionNeeds(w);
      EXPECT_LE(need.width(), w->width()) << where << ": " << name << " is cut off";
      EXPECT_LE(need.height(), w->height()) << where << ": " << name << " is cut off";
    }
    // Captions and frames are skipped: labels and group boxes need no accessible name.
    if (TakesInput(w)) {
      // As a screen reader asks: the accessible name, a button's text, the
      // label that names the control.
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
      EXPECT_TRUE(accessible && !accessible->text(QAccessible::Name).isEmpty())
          << where << ": " << name << " has no name";
    }
  }
  // Each pair is compared once, because j starts after i.
  for (size_t i = 0; i < controls.size(); ++i) {
    for (size_t j = i + 1; j < controls.size(); ++j) {
      QWidget* a = controls[i];
      QWidget* b = controls[j];
      // A frame and the controls inside it overlap by design, so ancestor pairs are not compared.
      if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
      const QRect ra(a->mapTo(root, QPoint(0, 0)), a->size());
      const QRect rb(b->mapTo(root, QPoint(0, 0)), b->size());
      EXPECT_FALSE(ra.intersects(rb)) << where << ": '" << (CaptionOf(a) + a->accessibleName()).toStdString()
                                      << "' and '" << (CaptionOf(b) + b->accessibleName()).toStdString()
                                      << "' overlap";
    }
  }
}

std::vector<uint8_t> ReadOrEmpty(const std::string& path) {
  auto bytes = ReadWholeFile(path);
  // A file that cannot be read gives the same empty vector as an empty file.
  return bytes.ok() ? *bytes : std::vector<uint8_t>{};
}

}  // namespace pv570::test
