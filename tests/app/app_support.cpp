#include "app/app_support.h"

#include <QLineEdit>

#include "app/widgets/NumSpinBox.h"

#include <QAbstractButton>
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

void Send(QWidget* canvas, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(p), canvas->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
  QApplication::sendEvent(canvas, &event);
}

}  // namespace

EditorFixture::EditorFixture() { window = std::make_unique<MainWindow>(TestWorkspace(config.path()), asker); }

void EditorFixture::UseStateDir(const std::string& stateDir) {
  Workspace ws = TestWorkspace(config.path());
  ws.stateDir = stateDir;
  window.reset();
  window = std::make_unique<MainWindow>(std::move(ws), asker);
}

std::unique_ptr<MainWindow> EditorFixture::AnotherWindow(std::shared_ptr<ScriptedAsker> other) {
  return std::make_unique<MainWindow>(TestWorkspace(config.path()), std::move(other));
}

void EditorFixture::NewProject(uint8_t protocol) {
  asker->protocols.push_back(protocol);
  window->files().NewProject();
}

Project& EditorFixture::project() { return window->document().project(); }

std::vector<uint8_t> EditorFixture::Bytes() { return WriteProject(project()); }

std::vector<std::string> NamesOf(const std::string& file, const TempDir& dir) {
  const std::string soft = dir.File("soft link.kdp");
  const std::string hard = dir.File("hard link.kdp");
  std::filesystem::create_symlink(file, soft);
  std::filesystem::create_hard_link(file, hard);
  return {file, soft, hard};
}

void Press(QWidget* canvas, QPoint p, Qt::MouseButton button) {
  Send(canvas, QEvent::MouseButtonPress, p, button, button);
}
void MoveTo(QWidget* canvas, QPoint p, bool leftHeld) {
  Send(canvas, QEvent::MouseMove, p, Qt::NoButton, leftHeld ? Qt::LeftButton : Qt::NoButton);
}
void Release(QWidget* canvas, QPoint p) { Send(canvas, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
void Click(QWidget* canvas, QPoint p) {
  Press(canvas, p);
  Release(canvas, p);
}

void Type(QWidget* widget, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

void TypeNumber(NumSpinBox* box, const char* digits) {
  box->lineEdit()->selectAll();
  QTest::keyClicks(box, QString::fromLatin1(digits));
}

void ShowActive(QWidget* window) {
  window->show();
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

void ToggleAccessibly(QAbstractButton* button) {
  ASSERT_NE(button, nullptr);
  QAccessibleInterface* control = QAccessible::queryAccessibleInterface(button);
  ASSERT_TRUE(control && control->actionInterface()) << button->text().toStdString();
  control->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

QString AccessibleLabel(QWidget* control) {
  QAccessibleInterface* self = QAccessible::queryAccessibleInterface(control);
  if (!self) return {};
  for (const auto& [label, relation] : self->relations(QAccessible::Label)) {
    if (label && qobject_cast<QLabel*>(label->object())) return label->text(QAccessible::Name);
  }
  return {};
}

}  // namespace pv570::test
