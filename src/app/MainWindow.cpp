#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QUrl>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

#include "app/AboutDialog.h"
#include "app/Artwork.h"
#include "app/CanvasWidget.h"
#include "app/EditorDocument.h"
#include "app/EditorMessages.h"
#include "app/ScreenPage.h"
#include "app/ImageGaugePane.h"
#include "app/ProjectFiles.h"
#include "app/RecoveryWriter.h"
#include "app/download/DownloadController.h"
#include "app/export/PdfExport.h"
#include "app/import/ImportOldCommand.h"
#include "app/simulate/SimulateController.h"
#include "app/docks/AddressDock.h"
#include "app/docks/CheckDock.h"
#include "app/pages/ComponentPage.h"
#include "app/pages/ComponentPages.h"
#include "core/components/ComponentFactory.h"
#include "core/components/ComponentMessages.h"
#include "core/datafiles/DriverFile.h"
#include "core/files/AtomicFile.h"
#include "core/forms/ComponentClipboard.h"
#include "core/forms/PanelText.h"
#include "core/project/ProjectForms.h"
#include "core/project/ScreenCommands.h"
#include "core/protocol/ProtocolNames.h"
#include "core/text/Gbk.h"
#include "render/PictureImport.h"

namespace pv570 {
namespace {

// Texts of the tables below are translated where they are shown, in the
// window's context.
// Glyphs when the font files are missing: the canvas then shows the
// components' places with blank characters rather than no window at all.
class BlankGlyphs final : public GlyphSource {
 public:
  NarrowGlyph Narrow(uint8_t) const override { return {}; }
  std::optional<WideGlyph> Wide(uint8_t, uint8_t) const override { return WideGlyph{}; }
};

QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
QString FromGbk(const std::string& gbk) { return FromUtf8(GbkToUtf8Lossy(gbk)); }
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

struct CommandEntry {
  Command command;
  const char* text;
  const char* prompt;  // status prompt "\n" tool tip, or nullptr
  std::optional<IconName> icon;
};

// Menu texts, status prompts and tool tips of every command.
const CommandEntry kCommands[] = {
    {Command::NewProject, QT_TRANSLATE_NOOP("pv570::MainWindow", "新建工程(&N)"), QT_TRANSLATE_NOOP("pv570::MainWindow", "创建新工程文档\n新建工程(Ctrl+N)"), IconName::NewProject},
    {Command::Open, QT_TRANSLATE_NOOP("pv570::MainWindow", "打开工程(&O)..."), QT_TRANSLATE_NOOP("pv570::MainWindow", "打开一个现有工程文档\n打开工程(Ctrl+O)"), IconName::Open},
    {Command::Save, QT_TRANSLATE_NOOP("pv570::MainWindow", "保存工程(&S)"), QT_TRANSLATE_NOOP("pv570::MainWindow", "保存当前工程文档\n保存工程(Ctrl+S)"), IconName::Save},
    {Command::SaveAs, QT_TRANSLATE_NOOP("pv570::MainWindow", "工程另存为(&A)..."), QT_TRANSLATE_NOOP("pv570::MainWindow", "将活动文档以一个新文件名保存\n另存为"), std::nullopt},
    {Command::PlcSelection, QT_TRANSLATE_NOOP("pv570::MainWindow", "PLC选择(P)..."), nullptr, std::nullopt},
    {Command::ComPort, QT_TRANSLATE_NOOP("pv570::MainWindow", "选择通信口(C)..."), nullptr, std::nullopt},
    {Command::Download, QT_TRANSLATE_NOOP("pv570::MainWindow", "下载数据(D)"), QT_TRANSLATE_NOOP("pv570::MainWindow", "下载画面数据至PV570\n下载数据"), IconName::Download},
    {Command::ImportOld, QT_TRANSLATE_NOOP("pv570::MainWindow", "导入旧工程"), QT_TRANSLATE_NOOP("pv570::MainWindow", "导入一个旧工程文档\n导入旧工程"), std::nullopt},
    {Command::Exit, QT_TRANSLATE_NOOP("pv570::MainWindow", "退出(&X)"), QT_TRANSLATE_NOOP("pv570::MainWindow", "退出应用程序；提示保存文档\n退出"), std::nullopt},
    {Command::Undo, QT_TRANSLATE_NOOP("pv570::MainWindow", "撤销(&U)"), QT_TRANSLATE_NOOP("pv570::MainWindow", "撤销上一步操作\n撤销(Ctrl+Z)"), std::nullopt},
    {Command::Redo, QT_TRANSLATE_NOOP("pv570::MainWindow", "重做(&R)"), QT_TRANSLATE_NOOP("pv570::MainWindow", "重做撤销的操作\n重做(Ctrl+Y)"), std::nullopt},
    {Command::Cut, QT_TRANSLATE_NOOP("pv570::MainWindow", "剪切(&T)"), QT_TRANSLATE_NOOP("pv570::MainWindow", "剪切被选对象并将其置于剪贴板上\n剪切(Ctrl+X)"), IconName::Cut},
    {Command::Copy, QT_TRANSLATE_NOOP("pv570::MainWindow", "复制(&C)"), QT_TRANSLATE_NOOP("pv570::MainWindow", "复制被选对象并将其置于剪贴板上\n复制(Ctrl+C)"), IconName::Copy},
    {Command::Paste, QT_TRANSLATE_NOOP("pv570::MainWindow", "粘贴(&P)"), QT_TRANSLATE_NOOP("pv570::MainWindow", "插入剪贴板内容\n粘贴(Ctrl+V)"), IconName::Paste},
    {Command::ToolBar, QT_TRANSLATE_NOOP("pv570::MainWindow", "工具栏(&T)"), QT_TRANSLATE_NOOP("pv570::MainWindow", "显示或隐藏工具栏\n显隐工具栏"), std::nullopt},
    {Command::StatusBar, QT_TRANSLATE_NOOP("pv570::MainWindow", "状态栏(&S)"), QT_TRANSLATE_NOOP("pv570::MainWindow", "显示或隐藏状态栏\n显隐状态栏"), std::nullopt},
    {Command::NewScreen, QT_TRANSLATE_NOOP("pv570::MainWindow", "新建画面"), QT_TRANSLATE_NOOP("pv570::MainWindow", "创建新画面\n新建画面"), IconName::NewScreen},
    {Command::CopyScreen, QT_TRANSLATE_NOOP("pv570::MainWindow", "复制画面(&C)"), QT_TRANSLATE_NOOP("pv570::MainWindow", "复制当前画面到新画面\n复制画面"), IconName::CopyScreen},
    {Command::DeleteScreen, QT_TRANSLATE_NOOP("pv570::MainWindow", "删除画面(&D)"), QT_TRANSLATE_NOOP("pv570::MainWindow", "删除当前画面\n删除画面"), IconName::DeleteScreen},
    {Command::DeleteComponent, QT_TRANSLATE_NOOP("pv570::MainWindow", "删除部件(&P)"), nullptr, std::nullopt},
    {Command::PanelSettings, QT_TRANSLATE_NOOP("pv570::MainWindow", "设置PV570(&S)"), QT_TRANSLATE_NOOP("pv570::MainWindow", "设置PV570初始画面号,口令等\n设置PV570"), IconName::PanelSettings},
    {Command::AlarmList, QT_TRANSLATE_NOOP("pv570::MainWindow", "报警列表(&L)"), QT_TRANSLATE_NOOP("pv570::MainWindow", "设置报警列表内容\n报警列表"), IconName::AlarmList},
    {Command::InsertLight, QT_TRANSLATE_NOOP("pv570::MainWindow", "指示灯"), QT_TRANSLATE_NOOP("pv570::MainWindow", "指示灯\n指示灯"), IconName::Light},
    {Command::InsertFunctionKey, QT_TRANSLATE_NOOP("pv570::MainWindow", "功能键"), QT_TRANSLATE_NOOP("pv570::MainWindow", "功能键\n功能键"), IconName::FunctionKey},
    {Command::InsertText, QT_TRANSLATE_NOOP("pv570::MainWindow", "文本"), QT_TRANSLATE_NOOP("pv570::MainWindow", "文本\n文本"), IconName::Text},
    {Command::InsertDynamicText, QT_TRANSLATE_NOOP("pv570::MainWindow", "动态文本"), QT_TRANSLATE_NOOP("pv570::MainWindow", "动态文本\n动态文本"), IconName::DynamicText},
    {Command::InsertRegister, QT_TRANSLATE_NOOP("pv570::MainWindow", "寄存器"), QT_TRANSLATE_NOOP("pv570::MainWindow", "寄存器\n寄存器"), IconName::Register},
    {Command::InsertBar, QT_TRANSLATE_NOOP("pv570::MainWindow", "棒状图"), QT_TRANSLATE_NOOP("pv570::MainWindow", "棒状图\n棒状图"), IconName::Bar},
    {Command::InsertTrend, QT_TRANSLATE_NOOP("pv570::MainWindow", "趋势图"), QT_TRANSLATE_NOOP("pv570::MainWindow", "趋势图\n趋势图"), IconName::Trend},
    {Command::InsertPicture, QT_TRANSLATE_NOOP("pv570::MainWindow", "图片"), QT_TRANSLATE_NOOP("pv570::MainWindow", "图片\n图片"), IconName::Picture},
    {Command::About, QT_TRANSLATE_NOOP("pv570::MainWindow", "关于 PV570(&A)..."), QT_TRANSLATE_NOOP("pv570::MainWindow", "显示程序信息，版本号和版权\n关于"), IconName::About},
    {Command::ScreenProperties, QT_TRANSLATE_NOOP("pv570::MainWindow", "画面属性"), QT_TRANSLATE_NOOP("pv570::MainWindow", "修改当前画面属性\n画面属性"), IconName::ScreenProperties},
};

const std::pair<Command, ComponentKind> kInsertCommands[] = {
    {Command::InsertLight, ComponentKind::Light},         {Command::InsertFunctionKey, ComponentKind::FunctionKey},
    {Command::InsertText, ComponentKind::Text},           {Command::InsertDynamicText, ComponentKind::DynamicText},
    {Command::InsertRegister, ComponentKind::Register},   {Command::InsertBar, ComponentKind::Bar},
    {Command::InsertTrend, ComponentKind::Trend},         {Command::InsertPicture, ComponentKind::Picture},
};

}  // namespace

MainWindow::MainWindow(Workspace workspace, std::shared_ptr<Asker> asker, QWidget* parent)
    : QMainWindow(parent),
      workspace_(std::move(workspace)),
      asker_(asker ? std::move(asker) : std::make_shared<QtAsker>()),
      document_(std::make_unique<EditorDocument>(std::move(workspace_.project))) {
  auto fonts = FontFiles::Open(workspace_.dataDir);
  if (fonts) {
    fonts_.emplace(std::move(*fonts));
    glyphs_ = std::make_unique<FontGlyphs>(*fonts_);
  } else {
    glyphs_ = std::make_unique<BlankGlyphs>();
  }
  renderer_ = std::make_unique<CanvasRenderer>(*glyphs_);
  downloads_ = std::make_unique<DownloadController>(*this, *document_, *asker_, workspace_);
  simulate_ = new SimulateController(*this, *document_, *asker_, workspace_);
  files_ = std::make_unique<ProjectFiles>(*document_, workspace_, *asker_, this);
  connect(files_.get(), &ProjectFiles::aboutToLoad, this, [this] { canvas_->EndInsert(); });
  connect(files_.get(), &ProjectFiles::loaded, this, &MainWindow::OnProjectLoaded);
  connect(files_.get(), &ProjectFiles::pathChanged, this, &MainWindow::UpdateCaption);
  connect(files_.get(), &ProjectFiles::recentChanged, this, &MainWindow::UpdateRecentMenu);
  connect(files_.get(), &ProjectFiles::message, this, [this](const QString& text) { statusBar()->showMessage(text); });

  // Floating only: docked, they would squeeze the fixed form.
  checkDock_ = new CheckDock(*document_, this);
  addressDock_ = new AddressDock(*document_, asker_, this);
  for (QDockWidget* dock : {static_cast<QDockWidget*>(checkDock_), static_cast<QDockWidget*>(addressDock_)}) {
    dock->setAllowedAreas(Qt::NoDockWidgetArea);
    dock->setFloating(true);
    dock->resize(640, 260);
    dock->hide();
  }
  connect(checkDock_, &CheckDock::findingActivated, this, &MainWindow::SelectComponent, Qt::QueuedConnection);

  BuildActions();
  BuildMenus();
  BuildToolBar();
  BuildStatusBar();
  BuildForm();
  setAcceptDrops(true);
  // The window keeps the form's size: nothing in it stretches.
  setFixedSize(750, 560);
  setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);

  connect(document_.get(), &EditorDocument::changed, this, &MainWindow::OnDocumentChanged);
  connect(document_.get(), &EditorDocument::refused, this,
          [this](const QString& message) { statusBar()->showMessage(message, 5000); });
  connect(&document_->undoStack(), &QUndoStack::cleanChanged, this, &MainWindow::UpdateCaption);
  // A step is done before the stack holds it, so the change it announces
  // comes too early for the undo and redo commands.
  connect(&document_->undoStack(), &QUndoStack::indexChanged, this, &MainWindow::UpdateActions);
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &MainWindow::UpdateActions);
  SyncScreenList(true);
  UpdateCaption();
  UpdateActions();
  UpdatePages();
  UpdateRecentMenu();
}

MainWindow::~MainWindow() {
  // The history announces its clearing as it goes, when the window's
  // actions are already gone.
  document_->undoStack().disconnect(this);
}

QAction* MainWindow::action(Command command) const {
  auto it = actions_.find(command);
  return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::BuildActions() {
  for (const CommandEntry& entry : kCommands) {
    auto* a = new QAction(tr(entry.text), this);
    if (entry.prompt) {
      const QStringList parts = tr(entry.prompt).split(QLatin1Char('\n'));
      a->setStatusTip(parts.value(0));
      a->setToolTip(parts.value(1));
    }
    if (entry.icon) a->setIcon(CommandIcon(*entry.icon));
    actions_[entry.command] = a;
  }
  action(Command::NewProject)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  action(Command::Open)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  action(Command::Save)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  action(Command::Download)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  action(Command::Copy)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
  action(Command::Paste)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
  action(Command::Cut)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)});
  action(Command::Undo)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)});
  action(Command::Redo)->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

  connect(action(Command::NewProject), &QAction::triggered, files_.get(), &ProjectFiles::NewProject);
  connect(action(Command::Open), &QAction::triggered, files_.get(), &ProjectFiles::OpenProject);
  connect(action(Command::Save), &QAction::triggered, files_.get(), &ProjectFiles::Save);
  connect(action(Command::SaveAs), &QAction::triggered, files_.get(), &ProjectFiles::SaveAs);
  connect(action(Command::PlcSelection), &QAction::triggered, this, &MainWindow::ChoosePlc);
  connect(action(Command::ComPort), &QAction::triggered, this, &MainWindow::ChoosePort);
  connect(action(Command::PanelSettings), &QAction::triggered, this, &MainWindow::EditPanelSettings);
  connect(action(Command::AlarmList), &QAction::triggered, this, &MainWindow::EditAlarmList);
  connect(action(Command::Exit), &QAction::triggered, this, &QWidget::close);
  connect(action(Command::Download), &QAction::triggered, this, [this] {
    const bool ctrlHeld = std::exchange(driverForced_, false);
    downloads_->Start(ctrlHeld);
  });
  connect(action(Command::ImportOld), &QAction::triggered, this, [this] { RunImportOldCommand(*files_, *asker_, this); });
  connect(action(Command::Undo), &QAction::triggered, &document_->undoStack(), &QUndoStack::undo);
  connect(action(Command::Redo), &QAction::triggered, &document_->undoStack(), &QUndoStack::redo);
  connect(action(Command::Cut), &QAction::triggered, this, &MainWindow::CutComponent);
  connect(action(Command::Copy), &QAction::triggered, this, &MainWindow::CopyComponent);
  connect(action(Command::Paste), &QAction::triggered, this, &MainWindow::PasteComponent);
  connect(action(Command::NewScreen), &QAction::triggered, this, &MainWindow::NewScreen);
  connect(action(Command::CopyScreen), &QAction::triggered, this, &MainWindow::CopyScreen);
  connect(action(Command::DeleteScreen), &QAction::triggered, this, &MainWindow::DeleteScreen);
  connect(action(Command::DeleteComponent), &QAction::triggered, this, &MainWindow::DeleteComponent);
  connect(action(Command::About), &QAction::triggered, this, &MainWindow::ShowAbout);
  for (const auto& [command, kind] : kInsertCommands) {
    QAction* a = action(command);
    a->setCheckable(true);
    if (kind == ComponentKind::Picture) {
      connect(a, &QAction::triggered, this, &MainWindow::InsertPicture);
    } else {
      connect(a, &QAction::triggered, this, [this, k = kind] { ToggleInsert(k); });
    }
  }
  auto* statusToggle = action(Command::StatusBar);
  statusToggle->setCheckable(true);
  statusToggle->setChecked(true);
  connect(statusToggle, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });

  // Delete removes the selection: the component, or the screen when the
  // screen is selected. Text fields keep the key for themselves.
  auto* next = new QShortcut(QKeySequence(Qt::Key_F6), this);
  connect(next, &QShortcut::activated, this, [this] { CycleFocus(true); });
  auto* previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), this);
  connect(previous, &QShortcut::activated, this, [this] { CycleFocus(false); });
  qApp->installEventFilter(this);

  auto* del = new QShortcut(QKeySequence(Qt::Key_Delete), this);
  connect(del, &QShortcut::activated, this, [this] {
    if (!document_->project().open) return;
    if (canvas_->listFocus()) {
      DeleteScreen();
    } else {
      DeleteComponent();
    }
  });
}

void MainWindow::BuildMenus() {
  fileMenu_ = menuBar()->addMenu(tr("文件(&F)"));
  fileMenu_->addAction(action(Command::NewProject));
  fileMenu_->addAction(action(Command::Open));
  fileMenu_->addAction(action(Command::Save));
  fileMenu_->addAction(action(Command::SaveAs));
  fileMenu_->addSeparator();
  fileMenu_->addAction(action(Command::PlcSelection));
  fileMenu_->addAction(action(Command::ComPort));
  fileMenu_->addAction(action(Command::Download));
  fileMenu_->addAction(downloads_->forceDriverAction());
  fileMenu_->addAction(simulate_->action());
  fileMenu_->addSeparator();
  fileMenu_->addAction(action(Command::ImportOld));
  fileMenu_->addAction(MakePdfExportAction(*this, *asker_));
  fileMenu_->addSeparator();
  for (int i = 0; i < ProjectFiles::kMaxRecentFiles; ++i) {
    auto* a = new QAction(this);
    a->setVisible(false);
    connect(a, &QAction::triggered, this, [this, a] { OpenFileWithPrompt(a->data().toString()); });
    recentActions_.push_back(a);
    fileMenu_->addAction(a);
  }
  recentSeparator_ = fileMenu_->addSeparator();
  fileMenu_->addAction(action(Command::Exit));

  QMenu* edit = menuBar()->addMenu(tr("编辑(&E)"));
  edit->addAction(action(Command::Undo));
  edit->addAction(action(Command::Redo));
  edit->addSeparator();
  edit->addAction(action(Command::Cut));
  edit->addAction(action(Command::Copy));
  edit->addAction(action(Command::Paste));

  QMenu* view = menuBar()->addMenu(tr("查看(&V)"));
  view->addAction(action(Command::ToolBar));
  view->addAction(action(Command::StatusBar));
  view->addSeparator();
  view->addAction(checkDock_->toggleViewAction());
  view->addAction(addressDock_->toggleViewAction());

  QMenu* tools = menuBar()->addMenu(tr("工具(&T)"));
  tools->addAction(action(Command::NewScreen));
  tools->addAction(action(Command::CopyScreen));
  tools->addAction(action(Command::DeleteScreen));
  tools->addSeparator();
  tools->addAction(action(Command::DeleteComponent));
  tools->addSeparator();
  tools->addAction(action(Command::PanelSettings));
  tools->addAction(action(Command::AlarmList));

  QMenu* parts = menuBar()->addMenu(tr("部件(&P)"));
  parts->addAction(action(Command::InsertLight));
  parts->addAction(action(Command::InsertFunctionKey));
  parts->addSeparator();
  parts->addAction(action(Command::InsertText));
  parts->addAction(action(Command::InsertDynamicText));
  parts->addSeparator();
  parts->addAction(action(Command::InsertRegister));
  parts->addSeparator();
  parts->addAction(action(Command::InsertBar));
  parts->addAction(action(Command::InsertTrend));
  parts->addSeparator();
  parts->addAction(action(Command::InsertPicture));

  QMenu* help = menuBar()->addMenu(tr("帮助(&H)"));
  help->addAction(action(Command::About));

  listMenu_ = new QMenu(tr("功能"), this);
  listMenu_->addAction(action(Command::DeleteScreen));
  listMenu_->addAction(action(Command::CopyScreen));
}

void MainWindow::BuildToolBar() {
  toolBar_ = addToolBar(tr("工具栏"));
  toolBar_->setObjectName(QStringLiteral("toolBar"));
  toolBar_->setAccessibleName(tr("工具栏"));
  toolBar_->setIconSize(QSize(18, 17));
  const std::vector<std::vector<Command>> groups = {
      {Command::NewProject, Command::Open, Command::Save},
      {Command::DeleteComponent, Command::Copy, Command::Paste},
      {Command::About},
      {Command::InsertLight, Command::InsertFunctionKey, Command::InsertText, Command::InsertDynamicText,
       Command::InsertRegister},
      {Command::InsertBar, Command::InsertTrend, Command::InsertPicture},
      {Command::NewScreen, Command::CopyScreen, Command::DeleteScreen},
      {Command::PanelSettings, Command::AlarmList, Command::Download},
      {Command::ScreenProperties, Command::ScreenProperties},
  };
  // The delete button shows the scissors, as it always did.
  action(Command::DeleteComponent)->setIcon(CommandIcon(IconName::Cut));
  for (size_t g = 0; g < groups.size(); ++g) {
    if (g != 0) toolBar_->addSeparator();
    for (Command c : groups[g]) {
      QAction* a = action(c);
      if (c == Command::ScreenProperties && g == groups.size() - 1 && toolBar_->actions().contains(a)) {
        // The second button of the pair is a copy of the first.
        auto* twin = new QAction(a->icon(), a->text(), this);
        twin->setStatusTip(a->statusTip());
        twin->setToolTip(a->toolTip());
        twin->setEnabled(false);
        a = twin;
      }
      toolBar_->addAction(a);
      if (QWidget* button = toolBar_->widgetForAction(a)) {
        button->setAccessibleName(a->toolTip().isEmpty() ? a->text() : a->toolTip());
      }
    }
  }
  QAction* toggle = toolBar_->toggleViewAction();
  toggle->setText(action(Command::ToolBar)->text());
  toggle->setStatusTip(action(Command::ToolBar)->statusTip());
  toggle->setToolTip(action(Command::ToolBar)->toolTip());
  // The menu item is the tool bar's own toggle.
  for (QAction* menuAction : menuBar()->actions()) {
    if (QMenu* m = menuAction->menu(); m && m->actions().contains(action(Command::ToolBar))) {
      m->insertAction(action(Command::ToolBar), toggle);
      m->removeAction(action(Command::ToolBar));
    }
  }
  actions_[Command::ToolBar] = toggle;
}

void MainWindow::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setAccessibleName(tr("状态栏"));
  // The panes tell a screen reader their texts as well as their names.
  protocolPane_ = new ReadoutLabel(tr("协议"), bar);
  protocolPane_->setText(tr("无协议"));
  protocolPane_->setFixedWidth(150);
  bar->addPermanentWidget(protocolPane_);
  gaugePane_ = new ImageGaugePane(workspace_.dataDir, document_->project(), bar);
  bar->addPermanentWidget(gaugePane_);
  // No lock-key panes: an X11 or Wayland client cannot read the state of
  // Caps, Num and Scroll Lock portably, and a pane that may be wrong is
  // worse than none.
  connect(bar, &QStatusBar::messageChanged, this, [bar](const QString& text) {
    if (text.isEmpty()) {
      bar->showMessage(tr("就绪"));
    } else {
      bar->setAccessibleDescription(text);
    }
  });
  bar->showMessage(tr("就绪"));
}

void MainWindow::BuildForm() {
  auto* form = new QWidget(this);
  form->setAccessibleName(tr("编辑区"));
  setCentralWidget(form);

  screenList_ = new QTableWidget(0, 2, form);
  screenList_->setGeometry(10, 20, 200, 428);
  screenList_->setAccessibleName(tr("画面列表"));
  screenList_->setHorizontalHeaderLabels({tr("画面"), tr("描述")});
  // The description takes what the number leaves, so the list never
  // scrolls sideways.
  screenList_->setColumnWidth(0, 40);
  screenList_->horizontalHeader()->setStretchLastSection(true);
  screenList_->verticalHeader()->hide();
  screenList_->verticalHeader()->setDefaultSectionSize(18);
  screenList_->horizontalHeader()->setHighlightSections(false);
  screenList_->setShowGrid(true);
  screenList_->setSelectionBehavior(QAbstractItemView::SelectRows);
  screenList_->setSelectionMode(QAbstractItemView::SingleSelection);
  screenList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  screenList_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(screenList_, &QTableWidget::currentCellChanged, this, [this](int row) {
    if (!syncingList_) SelectScreenRow(row);
  });
  connect(screenList_, &QTableWidget::cellClicked, this, [this](int row) { SelectScreenRow(row); });
  connect(screenList_, &QWidget::customContextMenuRequested, this, &MainWindow::ShowListMenu);

  auto* canvasFrame = new QGroupBox(form);
  canvasFrame->setGeometry(220, 20, 512, 188);
  canvasFrame->setAccessibleName(tr("画布框"));
  canvas_ = new CanvasWidget(*document_, *renderer_, form);
  canvas_->move(260, 40);
  connect(canvas_, &CanvasWidget::insertModeChanged, this, &MainWindow::UpdateActions);
  connect(canvas_, &CanvasWidget::selectionChanged, this, [this] {
    UpdateActions();
    UpdatePages();
  });

  pageArea_ = new QGroupBox(form);
  pageArea_->setGeometry(220, 218, 512, 230);
  pageArea_->setAccessibleName(tr("属性页"));
  pageArea_->setFlat(true);
  screenPage_ = new ScreenPage(*document_, pageArea_);
  screenPage_->setGeometry(0, 0, 512, 230);
  componentPage_ = new QLabel(pageArea_);
  componentPage_->setGeometry(0, 0, 512, 230);
  componentPage_->setAlignment(Qt::AlignCenter);
  componentPage_->setAccessibleName(tr("部件属性"));
}

void MainWindow::OnDocumentChanged() {
  // A step undone may have taken the selected component away.
  const CMainView* screen = document_->project().CurrentScreen();
  if (!canvas_->listFocus() && (!screen || screen->components.empty())) canvas_->setListFocus(true);
  SyncScreenList(false);
  UpdateActions();
  UpdatePages();
  UpdateCaption();
  gaugePane_->Schedule();
}

void MainWindow::UpdateCaption() {
  const QString app = QString::fromUtf8(msg::kAppTitle.get());
  if (!document_->project().open) {
    setWindowTitle(app);
  } else {
    const QString name = document_->path().isEmpty() ? tr("无标题") : document_->path();
    setWindowTitle(name + QStringLiteral("[*] - ") + app);
  }
  setWindowModified(document_->isModified());
}

void MainWindow::UpdateActions() {
  const Project& project = document_->project();
  const bool open = project.open;
  const bool selected = open && canvas_->componentSelected();
  for (Command c : {Command::PlcSelection, Command::NewScreen, Command::CopyScreen, Command::DeleteScreen,
                    Command::Save, Command::SaveAs}) {
    action(c)->setEnabled(open);
  }
  action(Command::PanelSettings)->setEnabled(open);
  action(Command::AlarmList)->setEnabled(open && project.profile().alarmListEnabled);
  action(Command::DeleteComponent)->setEnabled(selected);
  action(Command::Cut)->setEnabled(selected);
  action(Command::Copy)->setEnabled(selected);
  const QMimeData* mime = QApplication::clipboard()->mimeData();
  action(Command::Paste)->setEnabled(open && project.CurrentScreen() && mime &&
                                     mime->hasFormat(QString::fromLatin1(kComponentMimeType)));
  action(Command::Undo)->setEnabled(document_->undoStack().canUndo());
  action(Command::Redo)->setEnabled(document_->undoStack().canRedo());
  const QString undoText = document_->undoStack().undoText();
  const QString redoText = document_->undoStack().redoText();
  action(Command::Undo)->setText(undoText.isEmpty() ? tr("撤销(&U)") : tr("撤销 %1(&U)").arg(undoText));
  action(Command::Redo)->setText(redoText.isEmpty() ? tr("重做(&R)") : tr("重做 %1(&R)").arg(redoText));
  // Commands whose dialogs this window does not have yet stay disabled.
  action(Command::Download)->setEnabled(open);
  for (Command c : {Command::ScreenProperties}) {
    action(c)->setEnabled(false);
  }
  const auto inserting = canvas_->insertKind();
  for (const auto& [command, kind] : kInsertCommands) {
    action(command)->setEnabled(open);
    action(command)->setChecked(inserting == kind);
  }
}

void MainWindow::UpdatePages() {
  const bool open = document_->project().open;
  const bool component = canvas_->componentSelected();
  const CBase* head = component ? document_->project().CurrentScreen()->components.front().get() : nullptr;
  ComponentPage* page = head ? PageFor(head->Kind()) : nullptr;
  screenPage_->setVisible(open && !component);
  for (const auto& [kind, each] : pages_) {
    if (each && each != page) each->hide();
  }
  componentPage_->setVisible(head && !page);
  if (open && !component) screenPage_->Fill();
  if (page) {
    page->Fill(*head);
    page->show();
  } else if (head) {
    componentPage_->setText(QString::fromUtf8(msg::ComponentKindLabel(int(head->Kind()))) +
                            QStringLiteral(": x %1, y %2").arg(head->x).arg(head->y));
  }
}

ComponentPage* MainWindow::PageFor(ComponentKind kind) {
  auto [at, made] = pages_.try_emplace(kind, nullptr);
  if (made) {
    at->second = MakeComponentPage(kind, *document_, pageArea_);
    if (at->second) at->second->setGeometry(0, 0, 512, 230);
    if (at->second) {
      connect(at->second, &ComponentPage::refused, this,
              [this](const QString& message) { statusBar()->showMessage(message, 5000); });
    }
  }
  return at->second;
}

void MainWindow::SyncScreenList(bool rebuild) {
  const Project& project = document_->project();
  syncingList_ = true;
  if (rebuild || rows_.size() != project.screens.size()) {
    rows_.clear();
    screenList_->setRowCount(0);
    screenList_->setRowCount(int(project.screens.size()));
    rows_.resize(project.screens.size(), {0, std::string("\x01")});
  }
  for (size_t i = 0; i < project.screens.size(); ++i) {
    const CMainView& s = project.screens[i];
    auto& row = rows_[i];
    if (row.first == s.number && row.second == s.description && screenList_->item(int(i), 0)) continue;
    row = {s.number, s.description};
    auto* number = new QTableWidgetItem(QStringLiteral(" %1").arg(s.number));
    auto* description = new QTableWidgetItem(FromGbk(s.description));
    screenList_->setItem(int(i), 0, number);
    screenList_->setItem(int(i), 1, description);
  }
  if (project.CurrentScreen()) {
    screenList_->setCurrentCell(project.currentIndex, 0);
    screenList_->selectRow(project.currentIndex);
  }
  syncingList_ = false;
}

void MainWindow::SelectScreenRow(int row) {
  Project& project = document_->project();
  if (row < 0 || size_t(row) >= project.screens.size()) {
    // A click beside the rows keeps the current screen.
    SyncScreenList(false);
    return;
  }
  // Choosing the screen to edit is not a change of the project.
  project.currentIndex = uint16_t(row);
  canvas_->setListFocus(true);
  canvas_->update();
  UpdateActions();
  UpdatePages();
}

void MainWindow::SelectComponent(uint32_t screenId, uint32_t componentId) {
  Project& project = document_->project();
  const auto row = project.ScreenPosition(screenId);
  if (!row) return;  // gone since the check ran
  SelectScreenRow(int(*row));
  SyncScreenList(false);
  const CMainView& screen = project.screens[*row];
  for (size_t i = 0; i < screen.components.size(); ++i) {
    if (componentId == 0 || screen.components[i]->id != componentId) continue;
    if (i != 0) (void)document_->Apply(MoveComponent{screenId, componentId, 0}, tr("选择部件"));
    canvas_->setListFocus(false);
    break;
  }
  canvas_->update();
  UpdateActions();
  UpdatePages();
}

void MainWindow::ShowListMenu(const QPoint& pos) {
  canvas_->EndInsert();
  listMenu_->exec(screenList_->viewport()->mapToGlobal(pos) + QPoint(0, 1));
}

void MainWindow::Inform(QMessageBox::Icon icon, const QString& caption, const std::string& text) {
  asker_->Inform(this, icon, caption, FromUtf8(text));
}

std::optional<std::string> MainWindow::PanelText(const QString& text) {
  auto gbk = PanelTextFromUtf8(text.toStdString(), std::string::npos);
  if (!gbk) {
    Inform(QMessageBox::Warning, QStringLiteral("PV570"), gbk.error());
    return std::nullopt;
  }
  return std::move(*gbk);
}

// Project commands: the file life's, under the names the menus and tests know.

bool MainWindow::MaybeSave() { return files_->MaybeSave(); }
void MainWindow::NewProject() { files_->NewProject(); }
void MainWindow::OpenProject() { files_->OpenProject(); }
bool MainWindow::OpenFileWithPrompt(const QString& path) { return files_->OpenFileWithPrompt(path); }
bool MainWindow::OpenFile(const QString& path) { return files_->OpenFile(path); }
bool MainWindow::Save() { return files_->Save(); }
bool MainWindow::SaveAs() { return files_->SaveAs(); }
void MainWindow::OfferRecovery() { files_->OfferRecovery(); }
RecoveryWriter& MainWindow::recovery() { return files_->recovery(); }
QStringList MainWindow::recentFiles() const { return files_->recentFiles(); }

void MainWindow::OnProjectLoaded() {
  canvas_->setListFocus(true);
  SyncScreenList(true);
  ShowProtocol();
  OnDocumentChanged();
}

void MainWindow::ShowProtocol() {
  const uint8_t code = document_->project().protocolCode();
  auto driver = LoadDriver(workspace_.dataDir, kDriverFileName, code);
  if (!driver) {
    protocolPane_->setText(tr("无协议"));
    Inform(QMessageBox::Warning, QStringLiteral("PV570"), driver.error());
    return;
  }
  // The protocol in use becomes the one remembered for the next start.
  (void)workspace_.RememberDriver(*driver);
  workspace_.drivers.selectedPosition = driver->position;
  workspace_.drivers.currentCode = code;
  const auto name = ProtocolShownName(code);
  protocolPane_->setText(FromUtf8(std::string(name)) + QStringLiteral(".%1").arg(driver->version));
}

void MainWindow::UpdateRecentMenu() {
  const QStringList& recent = files_->recentFiles();
  for (int i = 0; i < ProjectFiles::kMaxRecentFiles; ++i) {
    QAction* a = recentActions_[size_t(i)];
    if (i < recent.size()) {
      a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(recent[i]));
      a->setData(recent[i]);
      a->setVisible(true);
    } else {
      a->setVisible(false);
    }
  }
  recentSeparator_->setVisible(!recent.isEmpty());
}

void MainWindow::ChoosePlc() {
  const Project& project = document_->project();
  if (!project.open) return;
  const auto choice = asker_->ChoosePlc(this, project, workspace_);
  if (!choice || !choice->Changes(project)) return;
  if (document_->Apply(choice->ToEdit(), tr("PLC选择"))) ShowProtocol();
}

void MainWindow::CycleFocus(bool forward) {
  QWidget* page = pageArea_;
  for (QWidget* child : pageArea_->findChildren<QWidget*>()) {
    if (child->isVisibleTo(this) && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus)) {
      page = child;
      break;
    }
  }
  QWidget* const ring[] = {screenList_, canvas_, page};
  int at = 0;
  for (int i = 0; i < 3; ++i) {
    QWidget* w = ring[i];
    if (w == focusWidget() || (w && w->isAncestorOf(focusWidget()))) at = i;
  }
  if (pageArea_->isAncestorOf(focusWidget())) at = 2;
  ring[(at + (forward ? 1 : 2)) % 3]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Control) driverForced_ = event->type() == QEvent::KeyPress;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::ChoosePort() {
  if (auto device = asker_->ChoosePort(this, workspace_)) {
    statusBar()->showMessage(QString::fromStdString(*device), 3000);
  }
}

void MainWindow::EditPanelSettings() {
  const Project& project = document_->project();
  if (!project.open) return;
  // OK marks the project modified even when nothing was changed.
  if (auto settings = asker_->EditPanelSettings(this, project)) {
    (void)document_->ApplyAlways(ChangeSettings{*settings}, tr("设置PV570"));
  }
}

void MainWindow::EditAlarmList() {
  const Project& project = document_->project();
  if (!project.open || !project.profile().alarmListEnabled) return;
  CAlarmList after = asker_->EditAlarmList(this, project);
  (void)document_->Apply(ReplaceAlarmList{std::move(after)}, tr("报警列表"));
}

// Components.

void MainWindow::ToggleInsert(ComponentKind kind) {
  if (!document_->project().open) return;
  if (canvas_->insertKind() == kind) {
    canvas_->EndInsert();
  } else {
    canvas_->StartInsert(kind);
  }
  UpdateActions();
}

void MainWindow::InsertPicture() {
  if (!document_->project().open) return;
  if (canvas_->insertKind() == ComponentKind::Picture) {
    canvas_->EndInsert();
    UpdateActions();
    return;
  }
  canvas_->EndInsert();
  UpdateActions();
  const QString path = asker_->OpenFileName(this, QString::fromUtf8(msg::kBitmapCaption.get()), QStringLiteral("bmp(*.bmp)"));
  if (path.isEmpty()) return;
  auto picture = ImportPicture(LocalPath(path), document_->project().profile(), Point{0, 0});
  if (!picture) {
    Inform(QMessageBox::Warning, QString::fromUtf8(msg::kBitmapCaption.get()), picture.error());
    return;
  }
  canvas_->StartPictureInsert(std::move(*picture));
  UpdateActions();
}

void MainWindow::DeleteComponent() {
  if (!canvas_->componentSelected()) return;
  CMainView* screen = document_->project().CurrentScreen();
  canvas_->setListFocus(true);
  (void)document_->Apply(TakeOutComponent{screen->id, screen->components.front()->id}, tr("删除部件"));
}

void MainWindow::CopyComponent() {
  if (!canvas_->componentSelected()) return;
  const QByteArray bytes =
      QByteArray::fromStdString(ComponentToClipboard(*document_->project().CurrentScreen()->components.front()));
  auto* mime = new QMimeData;
  mime->setData(QString::fromLatin1(kComponentMimeType), bytes);
  mime->setText(QString::fromUtf8(bytes));
  QApplication::clipboard()->setMimeData(mime);
  UpdateActions();
}

void MainWindow::CutComponent() {
  if (!canvas_->componentSelected()) return;
  CopyComponent();
  DeleteComponent();
}

void MainWindow::PasteComponent() {
  Project& project = document_->project();
  CMainView* screen = project.CurrentScreen();
  const QMimeData* mime = QApplication::clipboard()->mimeData();
  if (!project.open || !screen || !mime || !mime->hasFormat(QString::fromLatin1(kComponentMimeType))) return;
  const QByteArray bytes = mime->data(QString::fromLatin1(kComponentMimeType));
  auto pasted = ComponentFromClipboard(std::string_view(bytes.constData(), size_t(bytes.size())), project.profile());
  if (!pasted) {
    Inform(QMessageBox::Warning, QStringLiteral("PV570"), pasted.error());
    return;
  }
  // Another program's data under our type, or a damaged copy: nothing to
  // paste.
  std::unique_ptr<CBase> component = std::move(pasted).value();
  if (!component) return;
  component->id = project.NewId();
  canvas_->EndInsert();
  if (document_->Apply(InsertComponent{screen->id, 0, std::move(component)}, tr("粘贴部件"))) {
    canvas_->setListFocus(false);
  }
  UpdateActions();
  UpdatePages();
}

// Screens.

void MainWindow::NewScreen() {
  Project& project = document_->project();
  if (!project.open) return;
  const CMainView* current = project.CurrentScreen();
  const uint16_t initial = current ? uint16_t(current->number + 1) : uint16_t(1);
  auto answer = asker_->AskNewScreen(this, initial, [this](uint16_t n) {
    return document_->project().FindScreenAnywhere(n);
  });
  if (!answer || answer->number == 0 || project.FindScreenAnywhere(answer->number)) return;
  auto description = PanelText(answer->description);
  if (!description) return;
  ApplyScreenEdit(NewScreenEdit(project, answer->number, std::move(*description)), tr("新建画面"));
}

void MainWindow::CopyScreen() {
  Project& project = document_->project();
  const CMainView* source = project.CurrentScreen();
  if (!project.open || !source) return;
  const auto target = asker_->AskCopyTarget(this, source->number);
  if (!target || *target == source->number) return;
  if (project.FindScreenAnywhere(*target) &&
      !asker_->Confirm(this, QString::fromUtf8(msg::kScreenExistsCaption.get()),
                       FromUtf8(msg::ScreenExistsReplace(*target)))) {
    return;
  }
  ApplyScreenEdit(CopyScreenEdit(project, *target), tr("复制画面"));
}

void MainWindow::DeleteScreen() {
  Project& project = document_->project();
  const CMainView* current = project.CurrentScreen();
  if (!project.open || !current) return;
  if (!asker_->Confirm(this, QString::fromUtf8(msg::kDeleteScreenCaption.get()),
                       FromUtf8(msg::ConfirmDeleteScreen(current->number)))) {
    return;
  }
  ApplyScreenEdit(DeleteScreenEdit(project), tr("删除画面"));
}

void MainWindow::ApplyScreenEdit(Result<Edit> edit, const QString& text) {
  if (!edit) {
    Inform(QMessageBox::Warning, QStringLiteral("PV570"), edit.error());
    return;
  }
  canvas_->setListFocus(true);
  (void)document_->Apply(std::move(*edit), text);
}

// Frame.

void MainWindow::ShowAbout() {
  AboutDialog about(this);
  about.exec();
}

void MainWindow::ShowPanelModel(int hardwareType) {
  protocolPane_->setText(hardwareType == 2   ? QStringLiteral("PV570 V4.5")
                         : hardwareType == 4 ? QStringLiteral("PV590 V1")
                                             : QStringLiteral("PV570 V4"));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  downloads_->Stop();
  if (files_->Close()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  for (const QUrl& url : event->mimeData()->urls()) {
    if (!url.isLocalFile()) continue;
    event->acceptProposedAction();
    OpenFileWithPrompt(url.toLocalFile());
    return;
  }
}

}  // namespace pv570
