#pragma once
// The editor's "模拟运行": the project compiled as a download compiles it
// (the data folder's fonts and driver, every check of the compile), and the
// image run in the virtual panel window, with no serial link and nothing
// written (the project, In.dat and the port stay as they are). A compile
// error is the compiler's message in a message box.
//
// The window is not modal and stays one per editor: running again puts the
// new image into it and keeps the PLC values entered, so a project can be
// edited and tried again with the same values.

#include <QObject>
#include <QPointer>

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

  // The menu entry; enabled while a project is open.
  QAction* action() const { return action_; }
  void Start();
  // The window while it is open, else nullptr.
  VirtualPanelWindow* panelWindow() const;

 private:
  void UpdateEnabled();

  QWidget& window_;
  EditorDocument& document_;
  Asker& asker_;
  const Workspace& ws_;
  QAction* action_ = nullptr;
  QPointer<VirtualPanelWindow> panel_;
};

}  // namespace pv570
