// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>
#include <QStatusBar>
#include <QUndoStack>
#include <QScrollArea>
#include <QSplitter>
#include <QUrl>
#include <utility>

#include "app/dialogs/AboutDialog.h"
#include "app/views/CanvasWidget.h"
#include "app/document/EditorDocument.h"
#include "app/views/ImageGaugePane.h"
#include "app/files/ProjectFiles.h"
#include "app/files/RecentFilesMenu.h"
#include "app/commands/CommandSet.h"
#include "app/commands/ComponentActions.h"
#include "app/commands/ScreenActions.h"
#include "app/commands/SettingsActions.h"
#include "app/docks/AddressDock.h"
#include "app/docks/CheckDock.h"
#include "app/docks/FindDock.h"
#include "app/commands/TableActions.h"
#include "core/check/AddressList.h"
#include "app/download/DownloadController.h"
#include "app/export/PdfExport.h"
#include "app/import/ImportOldCommand.h"
#include "app/simulate/SimulateController.h"
#include "app/views/PageArea.h"
#include "app/views/PositionPane.h"
#include "app/views/WindowLayout.h"
#include "app/views/ScreenListView.h"
#include "app/views/StatusPanes.h"
#include "app/views/ZoomControl.h"
#include "app/ask/EditorMessages.h"
#include "render/CanvasRenderer.h"

namespace pv570 {
namespace {

// Glyphs when the font files are missing: the canvas then shows the
// components' places with blank characters rather than no window at all.
class BlankGlyphs final : public GlyphSource {
 public:
  // Narrow gives an empty glyph; Wide gives an empty glyph rather than nullopt for every code
  // pair, so no pair is reported as missing.
  NarrowGlyph Narrow(uint8_t) const override { return {}; }
  std::optional<WideGlyph> Wide(uint8_t, uint8_t) const override { return WideGlyph{}; }
};

}  // namespace

// Members start in declaration order. So `workspace_` is complete before the document takes its
// project. After this, `workspace_.project` is moved-from, and the document owns the project.
MainWindow::MainWindow(Workspace workspace, std::shared_ptr<Asker> asker, QWidget* parent)
    : QMainWindow(parent),
      workspace_(std::move(workspace)),
      asker_(asker ? std::move(asker) : std::make_shared<QtAsker>()),
      document_(std::make_unique<EditorDocument>(std::move(workspace_.project))) {
  // `fonts_` is declared before `glyphs_` and outlives it, because FontGlyphs keeps a reference to
  // the stored FontFiles.
  auto fonts = FontFiles::Open(workspace_.dataDir);
  if (fonts) {
    fonts_.emplace(std::move(*fonts));
    glyphs_ = std::make_unique<FontGlyphs>(*fonts_);
  } else {
    glyphs_ = std::make_unique<BlankGlyphs>();
  }
  // The renderer holds the glyph source by reference, so it must be built before BuildForm hands
  // it to the canvas.
  renderer_ = std::make_unique<CanvasRenderer>(*glyphs_);
  // The files, the download and the status parts are made before the form. The connections below
  // and the commands need them.
  files_ = std::make_unique<ProjectFiles>(*document_, workspace_, *asker_, this);
  downloads_ = std::make_unique<DownloadController>(*this, *document_, *asker_, workspace_);
  simulate_ = new SimulateController(*this, *document_, *asker_, workspace_);
  status_ = new StatusPanes(*statusBar(), *document_, workspace_);

  // The order matters. BuildForm makes the canvas, the page area and the action parts that
  // BuildDocks and BuildCommands use. The menu slots filled in BuildCommands add the docks' toggle
  // actions, so the docks must exist first.
  BuildForm();
  BuildDocks();
  BuildCommands();
  setAcceptDrops(true);
  // The form's size is where the window opens and the least it takes; the
  // canvas, the screen list and the page area share what it grows by.
  setMinimumSize(750, 560);
  // The layout is restored after the default size is set, so a saved geometry replaces 750×560. It
  // needs `split_` from BuildForm to restore the split.
  resize(750, 560);
  layout_ = std::make_unique<WindowLayout>(*this, *split_, EditorSettingsFile(workspace_));
  layout_->Restore();

  // Insert mode on the canvas ends before another project replaces the current one.
  connect(files_.get(), &ProjectFiles::aboutToLoad, canvas_, &CanvasWidget::EndInsert);
  connect(files_.get(), &ProjectFiles::loaded, this, &MainWindow::ShowProtocol);
  connect(files_.get(), &ProjectFiles::pathChanged, this, &MainWindow::UpdateCaption);
  connect(files_.get(), &ProjectFiles::message, status_, [this](const QString& text) { status_->Say(text); });
  connect(settings_, &SettingsActions::protocolChanged, this, &MainWindow::ShowProtocol);
  connect(settings_, &SettingsActions::message, status_, &StatusPanes::Say);
  // Table messages and refusals pass 5000 to Say; the other messages use Say's default.
  connect(tables_, &TableActions::message, status_, [this](const QString& text) { status_->Say(text, 5000); });
  connect(downloads_.get(), &DownloadController::panelModel, status_, &StatusPanes::ShowPanelModel);
  connect(downloads_.get(), &DownloadController::protocolShown, status_, &StatusPanes::ShowProtocolText);
  connect(downloads_.get(), &DownloadController::message, status_, [this](const QString& text) { status_->Say(text); });
  connect(pageArea_, &PageArea::refused, status_, [this](const QString& text) { status_->Say(text, 5000); });
  connect(document_.get(), &EditorDocument::refused, status_, [this](const QString& text) { status_->Say(text, 5000); });

  // Content, selection and current-screen changes each recompute which commands are enabled.
  for (auto changed : {&EditorDocument::changed, &EditorDocument::selectionChanged,
                       &EditorDocument::currentScreenChanged}) {
    connect(document_.get(), changed, this, &MainWindow::UpdateActions);
  }
  connect(document_.get(), &EditorDocument::changed, this, &MainWindow::UpdateCaption);
  // cleanChanged refreshes the modified marker in the title when the history reaches or leaves its
  // saved point.
  connect(&document_->undoStack(), &QUndoStack::cleanChanged, this, &MainWindow::UpdateCaption);
  // A step is done before the stack holds it, so the change it announces
  // comes too early for the undo and redo commands.
  connect(&document_->undoStack(), &QUndoStack::indexChanged, this, &MainWindow::UpdateActions);
  // A clipboard change can make Paste possible or impossible.
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &MainWindow::UpdateActions);
  connect(canvas_, &CanvasWidget::insertModeChanged, this, &MainWindow::UpdateActions);
  // Both run once here, because no signal has fired yet to set the title and the enabled commands.
  UpdateCaption();
  UpdateActions();
}

MainWindow::~MainWindow() {
  // The history announces its clearing as it goes, when the window's
  // actions are already gone.
  document_->undoStack().disconnect(this);
  // This disconnects every document signal from this window, so teardown of the document's parts
  // calls no handler of a window being destroyed.
  document_->disconnect(this);
}

void MainWindow::BuildForm() {
  auto* form = new QWidget(this);
  form->setAccessibleName(tr("编辑区"));
  setCentralWidget(form);
  screenList_ = new ScreenListView(*document_, form);
  screenList_->setMinimumWidth(200);
  canvas_ = new CanvasWidget(*document_, *renderer_, form);
  // The canvas and the page share the right side; the user moves the split
  // between them (a zoomed canvas wants room, a page needs little), and a
  // page with less room than it takes scrolls.
  split_ = new QSplitter(Qt::Vertical, form);
  // Non-collapsible children keep both panes at least at their minimum sizes while the split
  // moves.
  split_->setAccessibleName(tr("画布与属性页"));
  split_->setChildrenCollapsible(false);
  // The canvas area is added first, index 0, and the page frame second, index 1. The stretch
  // factors below give all the extra height to the canvas.
  canvasArea_ = new QScrollArea(split_);
  canvasArea_->setAccessibleName(tr("画布框"));
  canvasArea_->setWidget(canvas_);
  // The canvas keeps its own size (the area is not widget-resizable) and sits centred when it is
  // smaller than the view.
  canvasArea_->setAlignment(Qt::AlignCenter);
  canvasArea_->setMinimumSize(512, 188);
  // The page area gets no parent here; setWidget below reparents it into its frame.
  pageArea_ = new PageArea(*document_);
  pageArea_->setMinimumSize(512, 230);
  auto* pageFrame = new QScrollArea(split_);
  pageFrame->setAccessibleName(tr("属性页框"));
  pageFrame->setFrameShape(QFrame::NoFrame);
  // The page is resizable, so it takes the frame's width and scrolls only vertically once it is
  // taller than the frame.
  pageFrame->setWidgetResizable(true);
  pageFrame->setWidget(pageArea_);
  pageFrame->setMinimumHeight(80);
  split_->addWidget(canvasArea_);
  split_->addWidget(pageFrame);
  split_->setStretchFactor(0, 1);
  split_->setStretchFactor(1, 0);
  // A selection a drag or a key moved out of sight is scrolled back.
  connect(canvas_, &CanvasWidget::selectionMoved, canvasArea_, [this](const QRect& shown) {
    // The margins are half the rect's size plus 8 px. For a 40×20 rect centred at (100,50), the
    // margins are 28 and 18, so the whole rect and 8 px around it come into view.
    canvasArea_->ensureVisible(shown.center().x(), shown.center().y(), shown.width() / 2 + 8, shown.height() / 2 + 8);
  });

  auto* row = new QHBoxLayout(form);
  row->setContentsMargins(10, 10, 10, 10);
  row->setSpacing(10);
  // The screen list keeps its width; all extra width goes to the split.
  row->addWidget(screenList_, 0);
  row->addWidget(split_, 1);

  // The zoom and position panes are added to the status bar and follow the canvas. The action
  // parts get the window to attach their actions and dialogs.
  zoom_ = new ZoomControl(*canvas_, *statusBar(), EditorSettingsFile(workspace_));
  position_ = new PositionPane(*canvas_, *document_, *statusBar());
  components_ = new ComponentActions(*document_, *canvas_, *asker_, *this);
  screens_ = new ScreenActions(*document_, *asker_, *this);
  settings_ = new SettingsActions(*document_, workspace_, *asker_, *this);
  tables_ = new TableActions(*document_, *asker_, *this);
}

void MainWindow::BuildDocks() {
  // Floating only: docked, they would squeeze the fixed form.
  checkDock_ = new CheckDock(*document_, this);
  addressDock_ = new AddressDock(*document_, asker_, this);
  // The casts give the initializer list one element type.
  for (QDockWidget* dock : {static_cast<QDockWidget*>(checkDock_), static_cast<QDockWidget*>(addressDock_)}) {
    dock->setAllowedAreas(Qt::NoDockWidgetArea);
    dock->setFloating(true);
    dock->resize(640, 260);
    dock->hide();
  }
  // Queued, so Reveal runs from the event loop after the dock's own handler has returned, not
  // inside it.
  connect(checkDock_, &CheckDock::findingActivated, this, &MainWindow::Reveal, Qt::QueuedConnection);
  // The find dock opens docked below the form the first time; the user may
  // float it or dock it at the right, and the window remembers where.
  findDock_ = new FindDock(*document_, this);
  findDock_->setAllowedAreas(Qt::BottomDockWidgetArea | Qt::RightDockWidgetArea);
  // Only the find dock is added to the window; the other two stay floating top-level docks.
  addDockWidget(Qt::BottomDockWidgetArea, findDock_);
  findDock_->hide();
  connect(findDock_, &FindDock::hitActivated, this, &MainWindow::Reveal, Qt::QueuedConnection);
  // An address list entry asks the find dock for every use of its area, address and bit.
  connect(addressDock_, &AddressDock::referencesRequested, this, [this](const AddressEntry& entry) {
    findDock_->ShowReferences(entry.area, entry.address, entry.bit);
  });
}

void MainWindow::BuildCommands() {
  commands_ = new CommandSet(*this);
  CommandSet& c = *commands_;
  c.On(Command::NewProject, [this] { files_->NewProject(); });
  c.On(Command::Open, [this] { files_->OpenProject(); });
  c.On(Command::Save, [this] { files_->Save(); });
  c.On(Command::SaveAs, [this] { files_->SaveAs(); });
  c.On(Command::ImportOld, [this] { RunImportOldCommand(*files_, *asker_, this); });
  c.On(Command::Exit, [this] { close(); });
  c.On(Command::PlcSelection, [this] { settings_->ChoosePlc(); });
  c.On(Command::ComPort, [this] { settings_->ChoosePort(); });
  c.On(Command::PanelSettings, [this] { settings_->EditPanelSettings(); });
  c.On(Command::AlarmList, [this] { settings_->EditAlarmList(); });
  // The Ctrl flag is read and reset in one step, so a held Ctrl forces the driver for this one
  // download only.
  c.On(Command::Download, [this] { downloads_->Start(std::exchange(driverForced_, false)); });
  c.On(Command::Undo, [this] { document_->undoStack().undo(); });
  c.On(Command::Redo, [this] { document_->undoStack().redo(); });
  c.On(Command::Cut, [this] { components_->Cut(); });
  c.On(Command::Copy, [this] { components_->Copy(); });
  c.On(Command::Paste, [this] { components_->Paste(); });
  c.On(Command::DeleteComponent, [this] { components_->Delete(); });
  c.On(Command::NewScreen, [this] { screens_->NewScreen(); });
  c.On(Command::CopyScreen, [this] { screens_->CopyScreen(); });
  c.On(Command::DeleteScreen, [this] { screens_->DeleteScreen(); });
  c.On(Command::About, [this] { AboutDialog(this).exec(); });
  c.On(Command::SelectAll, [this] { components_->SelectAll(); });
  c.On(Command::FindReplace, [this] { findDock_->Open(); });
  c.On(Command::FindReferences, [this] { FindReferencesOfSelection(); });
  c.On(Command::ExportTable, [this] { tables_->Export(); });
  c.On(Command::ImportTable, [this] { tables_->Import(); });
  c.On(Command::ZoomIn, [this] { zoom_->ZoomIn(); });
  c.On(Command::ZoomOut, [this] { zoom_->ZoomOut(); });
  c.On(Command::ZoomReset, [this] { zoom_->Reset(); });
  // The loop relies on the alignment commands lying contiguously from AlignLeft to
  // DistributeVertically. AlignmentOf must give a value for each one. The action's text goes to
  // Align with the alignment.
  for (int c0 = int(Command::AlignLeft); c0 <= int(Command::DistributeVertically); ++c0) {
    const auto command = Command(c0);
    c.On(command, [this, command] { components_->Align(*AlignmentOf(command), action(command)->text()); });
  }
  for (Command insert : {Command::InsertLight, Command::InsertFunctionKey, Command::InsertText,
                         Command::InsertDynamicText, Command::InsertRegister, Command::InsertBar,
                         Command::InsertTrend, Command::InsertPicture}) {
    // Each listed command must map to a component kind. The kind is resolved once here and
    // captured by value.
    const ComponentKind kind = *InsertedKind(insert);
    c.On(insert, [this, kind] {
      // A picture is inserted at once through its own path; the other kinds toggle the canvas's
      // insert mode for that kind.
      if (kind == ComponentKind::Picture) {
        components_->InsertPicture();
      } else {
        components_->ToggleInsert(kind);
      }
      UpdateActions();  // a cancelled picture leaves its button unchecked
    });
  }
  // Hiding and showing the status bar follows the check state of its action.
  connect(action(Command::StatusBar), &QAction::toggled, statusBar(), &QWidget::setVisible);

  c.BuildToolBar();
  // BuildMenus calls back for each slot whose actions belong to other parts, and the switch adds
  // them to the menu it is given.
  c.BuildMenus([this](MenuSlot slot, QMenu* menu) {
    switch (slot) {
      case MenuSlot::ForceDriver: menu->addAction(downloads_->forceDriverAction()); break;
      case MenuSlot::Simulate:
        menu->addAction(simulate_->action());
        menu->addAction(simulate_->onlineAction());
        break;
      case MenuSlot::ExportPdf:
        menu->addAction(MakePdfExportAction({*this, *files_, *asker_, [this](const QString& text) {
                                               status_->Say(text, 5000);
                                             }}));
        break;
      case MenuSlot::RecentFiles: new RecentFilesMenu(*menu, *files_); break;
      case MenuSlot::CheckList: menu->addAction(checkDock_->toggleViewAction()); break;
      case MenuSlot::AddressList: menu->addAction(addressDock_->toggleViewAction()); break;
      case MenuSlot::FindDock: menu->addAction(findDock_->toggleViewAction()); break;
    }
  });
  // Insert mode ends before the screen list's context menu opens at the requested point.
  connect(screenList_, &ScreenListView::menuRequested, this, [this](const QPoint& at) {
    canvas_->EndInsert();
    commands_->listMenu()->exec(at);
  });

  // Delete removes the selection: the components, or the screen when the
  // screen is selected. Text fields keep the key for themselves.
  auto* del = new QShortcut(QKeySequence(Qt::Key_Delete), this);
  connect(del, &QShortcut::activated, this, [this] {
    // Without an open project the key does nothing.
    if (!document_->project().open) return;
    if (document_->HasComponentSelection()) {
      components_->Delete();
    } else {
      screens_->DeleteScreen();
    }
  });
  auto* next = new QShortcut(QKeySequence(Qt::Key_F6), this);
  connect(next, &QShortcut::activated, this, [this] { CycleFocus(true); });
  auto* previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), this);
  connect(previous, &QShortcut::activated, this, [this] { CycleFocus(false); });
  // The filter is installed on the whole application, so Ctrl is seen whichever widget has focus.
  qApp->installEventFilter(this);
}

QAction* MainWindow::action(Command command) const { return commands_->action(command); }
ScreenPage* MainWindow::screenPage() const { return pageArea_->screenPage(); }
ComponentPage* MainWindow::PageFor(ComponentKind kind) { return pageArea_->PageFor(kind); }
QLabel* MainWindow::protocolPane() const { return status_->protocolPane(); }
ImageGaugePane* MainWindow::gaugePane() const { return status_->gaugePane(); }
bool MainWindow::OpenFileWithPrompt(const QString& path) { return files_->OpenFileWithPrompt(path); }
void MainWindow::OfferRecovery() { files_->OfferRecovery(); }

void MainWindow::UpdateActions() {
  const Project& project = document_->project();
  CommandState state;
  state.open = project.open;
  state.componentSelected = document_->HasComponentSelection();
  state.selectedCount = document_->selection().size();
  // With no current screen, both this and canPaste are false.
  state.screenHasComponents = project.CurrentScreen() && !project.CurrentScreen()->components.empty();
  state.alarmListEnabled = project.open && project.profile().alarmListEnabled;
  state.canPaste = project.CurrentScreen() && ComponentActions::ClipboardHoldsComponents();
  state.canUndo = document_->undoStack().canUndo();
  state.canRedo = document_->undoStack().canRedo();
  // The canvas's insert kind lets the insert commands show which one is active.
  state.inserting = canvas_->insertKind();
  commands_->Update(state, document_->undoStack().undoText(), document_->undoStack().redoText());
}

void MainWindow::FindReferencesOfSelection() {
  // Only the head of the selection is looked up; with no head nothing happens.
  const CBase* head = document_->head();
  if (!head) return;
  // The first address entry owned by that component is shown in the find dock. If the component
  // has none, the status bar says so.
  for (const AddressEntry& entry : ListAddresses(document_->project())) {
    if (entry.owner != AddressEntry::Owner::Component || entry.componentId != head->id) continue;
    findDock_->ShowReferences(entry.area, entry.address, entry.bit);
    return;
  }
  status_->Say(tr("所选部件没有PLC地址"), 5000);
}

void MainWindow::UpdateCaption() {
  const QString app = QString::fromUtf8(msg::kAppTitle.get());
  if (!document_->project().open) {
    setWindowTitle(app);
  } else {
    const QString name = document_->path().isEmpty() ? tr("无标题") : document_->path();
    // Qt replaces "[*]" with its modified marker while the window is marked modified. For example
    // "a.pv[*] - Title" shows as "a.pv* - Title" after an edit. With no project open the title has
    // no placeholder, so no marker shows.
    setWindowTitle(name + QStringLiteral("[*] - ") + app);
  }
  setWindowModified(document_->isModified());
}

void MainWindow::ShowProtocol() {
  // An empty string from the status panes means the protocol was shown without trouble; any other
  // text is reported in a warning box.
  if (const std::string error = status_->ShowProtocol(); !error.empty()) {
    asker_->Inform(this, QMessageBox::Warning, QStringLiteral("PV570"), QString::fromStdString(error));
  }
}

void MainWindow::Reveal(uint32_t screenId, uint32_t componentId) {
  const auto row = document_->project().ScreenPosition(screenId);
  // Without the screen, nothing changes.
  if (!row) return;  // gone since the check ran
  document_->SetCurrentScreen(*row);
  // A component id of 0 means the finding concerns the screen alone.
  if (componentId != 0) document_->ChooseComponent(componentId);
}

void MainWindow::CycleFocus(bool forward) {
  // The ring's order decides where the focus goes: screen list, canvas, first page control.
  QWidget* const ring[] = {screenList_, canvas_, pageArea_->FirstControl()};
  int at = 0;
  for (int i = 0; i < 3; ++i) {
    // `at` stays 0 when the focus is in none of them. The page area check below also places focus
    // on any page control, not only under the first control, at 2.
    if (ring[i] == focusWidget() || ring[i]->isAncestorOf(focusWidget())) at = i;
  }
  if (pageArea_->isAncestorOf(focusWidget())) at = 2;
  // Adding 2 modulo 3 steps back by one. With the focus in the canvas (at 1), forward goes to the
  // page (2) and backward to the screen list (0).
  ring[(at + (forward ? 1 : 2)) % 3]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Pressing Ctrl sets the flag and releasing it clears it. The event is never consumed.
    if (key->key() == Qt::Key_Control) driverForced_ = event->type() == QEvent::KeyPress;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A running download is stopped before the save prompt. Closing may still be cancelled
  // afterwards.
  downloads_->Stop();
  // The layout is saved only when the files part allows the close; otherwise the event is ignored
  // and the window stays open.
  if (files_->Close()) {
    layout_->Save();
    event->accept();
  } else {
    event->ignore();
  }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Any drag carrying URLs is accepted here; the drop itself picks the file.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  // Only the first local file is opened; remote URLs are skipped. A drop with no local file is not
  // accepted.
  for (const QUrl& url : event->mimeData()->urls()) {
    if (!url.isLocalFile()) continue;
    event->acceptProposedAction();
    OpenFileWithPrompt(url.toLocalFile());
    return;
  }
}

}  // namespace pv570
