// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's "模拟运行": the project compiled as a download compiles it
// (the data folder's fonts and driver, every check of the compile), and the
// image run in the virtual panel window, with no serial link and nothing
// written (the project, In.dat and the port stay as they are). A compile
// error is the compiler's message in a message box.
//
// The window is not modal and stays one per editor: running again puts the
// new image into it and keeps the PLC values entered, so a project can be
// edited and tried again with the same values. "在线模拟..." runs it against
// a real PLC over Modbus instead (a new window each time, so that one link
// is never left polling; the old online window and its link close before
// the new link opens); the link chosen is kept in the editor's settings.

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <vector>

class QAction;

namespace pv570 {

class Asker;
class EditorDocument;
class VirtualPanelWindow;
struct Workspace;

class SimulateController final : public QObject {
  Q_OBJECT

 public:
  // The window is a child of `window`, so it closes with the editor.
  SimulateController(QWidget& window, EditorDocument& document, Asker& asker, const Workspace& ws);

  // The menu entries; enabled while a project is open.
  QAction* action() const { return action_; }
  QAction* onlineAction() const { return onlineAction_; }
  void Start();
  // 在线模拟...: asks for the link (the last one offered), then runs the
  // image in the window against the PLC over Modbus.
  void StartOnline();
  // The window while it is open, else nullptr.
  VirtualPanelWindow* panelWindow() const;

 private:
  void UpdateEnabled();
  // The image as a download compiles it; empty (after saying why) when the
  // project does not compile.
  std::vector<uint8_t> Compile(const QString& caption);
  // The window, made afresh when `fresh` (a link is not taken over by the
  // next run).
  VirtualPanelWindow& Window(bool fresh);
  QString Origin() const;

  QWidget& window_;
  EditorDocument& document_;
  Asker& asker_;
  const Workspace& ws_;
  QAction* action_ = nullptr;
  QAction* onlineAction_ = nullptr;
  bool online_ = false;  // the window runs against a PLC
  QPointer<VirtualPanelWindow> panel_;
};

}  // namespace pv570
