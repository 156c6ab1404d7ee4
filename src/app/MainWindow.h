// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's main window: the frame of the one document. It assembles
// the parts that each do one job (the file life, the commands with their
// menus and tool bar, the screen list, the canvas, the page area, the
// status panes, the docks, the download and the virtual panel) and says
// nothing else. Data flows one way: from the document to the views.

#include <QMainWindow>
#include <memory>
#include <optional>

#include "app/ask/Asker.h"
#include "app/commands/Command.h"
#include "core/components/ComponentKind.h"
#include "core/datafiles/FontFiles.h"
#include "core/workspace/Workspace.h"

class QLabel;
class QScrollArea;
class QSplitter;

namespace pv570 {

class AddressDock;
class CanvasRenderer;
class CanvasWidget;
class CheckDock;
class CommandSet;
class ComponentActions;
class ComponentPage;
class DownloadController;
class FindDock;
class TableActions;
class EditorDocument;
class GlyphSource;
class ImageGaugePane;
class PageArea;
class PositionPane;
class ProjectFiles;
class ScreenActions;
class ScreenListView;
class ScreenPage;
class SettingsActions;
class SimulateController;
class StatusPanes;
class WindowLayout;
class ZoomControl;

class MainWindow final : public QMainWindow {
  Q_OBJECT

 public:
  // `asker` answers the modal questions; nullptr: the real dialogs.
  explicit MainWindow(Workspace workspace, std::shared_ptr<Asker> asker = nullptr, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The parts.
  EditorDocument& document() { return *document_; }
  ProjectFiles& files() { return *files_; }
  ComponentActions& components() { return *components_; }
  ScreenActions& screens() { return *screens_; }
  SettingsActions& settings() { return *settings_; }
  DownloadController& downloads() { return *downloads_; }
  StatusPanes& status() { return *status_; }
  const Workspace& workspace() const { return workspace_; }
  QAction* action(Command command) const;
  CanvasWidget* canvas() const { return canvas_; }
  ScreenListView* screenList() const { return screenList_; }
  PageArea* pageArea() const { return pageArea_; }
  // The split between the canvas (above) and the page area.
  QSplitter* split() const { return split_; }
  QScrollArea* canvasArea() const { return canvasArea_; }
  PositionPane* positionPane() const { return position_; }
  ZoomControl* zoom() const { return zoom_; }
  FindDock* findDock() const { return findDock_; }
  TableActions& tables() { return *tables_; }
  ScreenPage* screenPage() const;
  ComponentPage* PageFor(ComponentKind kind);
  QLabel* protocolPane() const;
  ImageGaugePane* gaugePane() const;
  CheckDock* checkDock() const { return checkDock_; }
  AddressDock* addressDock() const { return addressDock_; }

  // Opens a file (command line, drop) after the save prompt; offers back
  // the projects of editors that ended without saving.
  bool OpenFileWithPrompt(const QString& path);
  void OfferRecovery();
  // Ctrl held down anywhere in the editor asks the next download to send
  // the driver even when the panel has it.
  bool driverForced() const { return driverForced_; }
  // F6 and Shift+F6: the focus goes round the screen list, the canvas and
  // the page area.
  void CycleFocus(bool forward);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildCommands();
  void BuildForm();
  void BuildDocks();
  void FindReferencesOfSelection();
  void UpdateActions();
  void UpdateCaption();
  void ShowProtocol();
  // A finding's double click: its screen, and its component selected.
  void Reveal(uint32_t screenId, uint32_t componentId);

  Workspace workspace_;
  std::shared_ptr<Asker> asker_;
  std::unique_ptr<EditorDocument> document_;
  // Gone before the document: it lets go of the history first.
  std::unique_ptr<ProjectFiles> files_;
  std::optional<FontFiles> fonts_;
  std::unique_ptr<GlyphSource> glyphs_;
  std::unique_ptr<CanvasRenderer> renderer_;
  // Ends a running download before the window's widgets go.
  std::unique_ptr<DownloadController> downloads_;
  SimulateController* simulate_ = nullptr;
  CommandSet* commands_ = nullptr;
  ComponentActions* components_ = nullptr;
  ScreenActions* screens_ = nullptr;
  SettingsActions* settings_ = nullptr;
  StatusPanes* status_ = nullptr;
  ScreenListView* screenList_ = nullptr;
  CanvasWidget* canvas_ = nullptr;
  PageArea* pageArea_ = nullptr;
  QSplitter* split_ = nullptr;
  QScrollArea* canvasArea_ = nullptr;
  PositionPane* position_ = nullptr;
  std::unique_ptr<WindowLayout> layout_;
  ZoomControl* zoom_ = nullptr;
  FindDock* findDock_ = nullptr;
  TableActions* tables_ = nullptr;
  CheckDock* checkDock_ = nullptr;
  AddressDock* addressDock_ = nullptr;
  bool driverForced_ = false;
};

}  // namespace pv570
