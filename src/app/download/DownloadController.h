// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's download command ("下载数据(D)", Ctrl+D, the toolbar).
//
// On the GUI thread it compiles the project (DownloadRun: every check of the
// compile is a message box), keeps the values the compile repaired in the
// project as one undo step, asks the limit question (OK ends the command,
// Cancel sends), and opens the port the port dialog chose. The link then
// runs on a worker thread while the progress dialog, modal to the
// application, shows it; the GUI thread never waits on the port. When the
// link has ended the dialog closes and the result is shown: the success
// message (in a box and on the status line), or the messages of the
// failure (nothing after a cancel). A cancel confirmed after the panel
// acknowledged the completion mark is a success: the link reports what the
// panel did.
//
// The driver goes to the panel when it needs it, and always when Ctrl was
// held as the command came (Ctrl+D always holds it) or the menu entry
// "强制下载驱动" is checked.
//
// Stop() (the editor quitting) ends a running link without a message: the
// session stops before its next frame, the worker is joined and the port
// closed before Stop returns.

#include <QObject>
#include <QPointer>
#include <memory>

#include "core/link/LinkSession.h"

class QAction;
class QThread;

namespace pv570 {

class Asker;
class DownloadDialog;
class DownloadRun;
class EditorDocument;
class LinkBridge;
struct Workspace;

class DownloadController final : public QObject {
  Q_OBJECT

 public:
  // Its dialogs and questions are children of `parent`.
  DownloadController(QWidget& parent, EditorDocument& document, Asker& asker, const Workspace& ws);
  ~DownloadController() override;

  // The checkable menu entry that forces the driver on every download.
  QAction* forceDriverAction() const { return forceDriver_; }

  // The command. Returns once the link has started (or the command ended
  // with its message); `ctrlHeld`: Ctrl was down when it came.
  void Start(bool ctrlHeld);
  bool running() const;
  void Stop();

  // The progress dialog while a link runs, else nullptr.
  DownloadDialog* dialog() const;

 signals:
  // A download that started has ended and its messages have been shown.
  void finished();
  // What the panel reported of itself: its hardware type, and the version
  // of the driver it holds (with the project's protocol).
  void panelModel(int hardwareType);
  void protocolShown(const QString& text);
  // The outcome, for the status bar.
  void message(const QString& text);

 private:
  void Warn(const std::string& text);
  void OnLinkEnded();
  void Report();
  // Ends the link's objects; the worker must have returned.
  void Release();

  QWidget& window_;
  EditorDocument& document_;
  Asker& asker_;
  const Workspace& ws_;
  QAction* forceDriver_ = nullptr;

  std::unique_ptr<DownloadRun> run_;
  // Owned by the dialog, which may outlive the link by a turn of the event
  // loop (a cancel question still open).
  QPointer<LinkBridge> bridge_;
  QThread* thread_ = nullptr;
  QPointer<DownloadDialog> dialog_;
  uint8_t protocolCode_ = 0;
  // Written by the worker; read after it has returned.
  LinkOutcome outcome_;
};

}  // namespace pv570
