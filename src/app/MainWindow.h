#pragma once
// The editor's main window (the frame of the one document): menus, toolbar,
// status bar and the fixed form with the screen list, the canvas and the
// page area. One per process. Commands that ask the user go through an
// Asker, so tests answer them.

#include <QMainWindow>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Asker.h"
#include "core/components/ComponentKind.h"
#include "core/project/ProjectEdit.h"
#include "core/datafiles/FontFiles.h"
#include "core/workspace/Workspace.h"
#include "render/CanvasRenderer.h"

class QLabel;
class QGroupBox;
class QTableWidget;
class QToolBar;
class QMenu;

namespace pv570 {

class AddressDock;
class CanvasWidget;
class CheckDock;
class ComponentPage;
class DownloadController;
class ImageGaugePane;
class ProjectFiles;
class RecoveryWriter;
class EditorDocument;
class ScreenPage;
class SimulateController;

// The commands of the menus and the toolbar, by their numbers.
enum class Command {
  NewProject = 32771,
  Open = 57601,
  Save = 57603,
  SaveAs = 57604,
  PlcSelection = 32784,
  ComPort = 32782,
  Download = 32783,
  ImportOld = 32806,
  Exit = 57665,
  Undo = 57643,
  Redo = 57644,
  Cut = 57635,
  Copy = 57634,
  Paste = 57637,
  ToolBar = 59392,
  StatusBar = 59393,
  NewScreen = 32781,
  CopyScreen = 32798,
  DeleteScreen = 32799,
  DeleteComponent = 32773,
  PanelSettings = 32792,
  AlarmList = 32796,
  InsertLight = 32772,
  InsertFunctionKey = 32774,
  InsertText = 32777,
  InsertDynamicText = 32780,
  InsertRegister = 32779,
  InsertBar = 32790,
  InsertTrend = 32791,
  InsertPicture = 32793,
  About = 57664,
  ScreenProperties = 32800,
};

// The MIME type of a component on the clipboard: its JSON form.
inline constexpr const char* kComponentMimeType = "application/x-pv570-component";

class MainWindow final : public QMainWindow {
  Q_OBJECT

 public:
  // `asker` answers the modal questions; nullptr: the real dialogs.
  explicit MainWindow(Workspace workspace, std::shared_ptr<Asker> asker = nullptr, QWidget* parent = nullptr);
  ~MainWindow() override;

  EditorDocument& document() { return *document_; }
  CanvasWidget* canvas() const { return canvas_; }
  QTableWidget* screenList() const { return screenList_; }
  ScreenPage* screenPage() const { return screenPage_; }
  // The page of the kind (made when first asked for); nullptr when the kind
  // has none.
  ComponentPage* PageFor(ComponentKind kind);
  QAction* action(Command command) const;
  QLabel* protocolPane() const { return protocolPane_; }
  ImageGaugePane* gaugePane() const { return gaugePane_; }
  const Workspace& workspace() const { return workspace_; }
  QStringList recentFiles() const;

  // The commands, as the menus run them.
  void NewProject();
  void OpenProject();
  // Opens the file (command line, drop, recent list) after the save prompt.
  bool OpenFileWithPrompt(const QString& path);
  // Opens the file without asking to save; false when refused or unreadable,
  // leaving the open project, its path and its history as they were.
  bool OpenFile(const QString& path);
  bool Save();
  bool SaveAs();
  // The save prompt: true when the project may be closed.
  bool MaybeSave();
  void DeleteComponent();
  void CopyComponent();
  void CutComponent();
  void PasteComponent();
  void NewScreen();
  void CopyScreen();
  void DeleteScreen();
  void SelectScreenRow(int row);
  void ToggleInsert(ComponentKind kind);
  void InsertPicture();
  void ChoosePlc();
  void ChoosePort();
  void EditPanelSettings();
  void EditAlarmList();
  // F6 and Shift+F6: the focus goes round the screen list, the canvas and
  // the page area.
  void CycleFocus(bool forward);
  // Ctrl held down anywhere in the editor asks the next download to send
  // the driver even when the panel has it.
  bool driverForced() const { return driverForced_; }
  void ShowAbout();
  // Offers back the projects of editors that ended without saving (their
  // recovery copies).
  void OfferRecovery();
  RecoveryWriter& recovery();
  ProjectFiles& files() { return *files_; }
  // The panel model reported by a download, in pane 1.
  void ShowPanelModel(int hardwareType);
  DownloadController& downloads() { return *downloads_; }
  // The check and address list docks (查看 menu); a finding's double click
  // shows its screen and selects its component (0: the screen alone).
  CheckDock* checkDock() const { return checkDock_; }
  AddressDock* addressDock() const { return addressDock_; }
  void SelectComponent(uint32_t screenId, uint32_t componentId);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildActions();
  void BuildMenus();
  void BuildToolBar();
  void BuildStatusBar();
  void BuildForm();
  void OnDocumentChanged();
  void UpdateActions();
  void UpdateCaption();
  void UpdatePages();
  void SyncScreenList(bool rebuild);
  void OnProjectLoaded();
  void ShowProtocol();
  void UpdateRecentMenu();
  void ShowListMenu(const QPoint& pos);
  // Applies a screen command's edit, or says why the core refused it.
  void ApplyScreenEdit(Result<Edit> edit, const QString& text);
  // The text in GBK when the panel can show every character; else the
  // message naming the first one that it cannot.
  std::optional<std::string> PanelText(const QString& text);
  void Inform(QMessageBox::Icon icon, const QString& caption, const std::string& text);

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
  SimulateController* simulate_ = nullptr;  // "模拟运行", a child of the window

  std::map<Command, QAction*> actions_;
  std::vector<QAction*> recentActions_;
  QMenu* fileMenu_ = nullptr;
  QAction* recentSeparator_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QLabel* protocolPane_ = nullptr;
  ImageGaugePane* gaugePane_ = nullptr;
  QTableWidget* screenList_ = nullptr;
  CanvasWidget* canvas_ = nullptr;
  QGroupBox* pageArea_ = nullptr;
  bool driverForced_ = false;
  ScreenPage* screenPage_ = nullptr;
  QLabel* componentPage_ = nullptr;
  std::map<ComponentKind, ComponentPage*> pages_;
  QMenu* listMenu_ = nullptr;
  CheckDock* checkDock_ = nullptr;
  AddressDock* addressDock_ = nullptr;
  std::vector<std::pair<uint16_t, std::string>> rows_;  // what the list shows
  bool syncingList_ = false;
};

}  // namespace pv570
