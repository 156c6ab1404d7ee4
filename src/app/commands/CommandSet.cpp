// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/CommandSet.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <variant>
#include <vector>

#include "app/widgets/Artwork.h"

namespace pv570 {
namespace {

// The texts are the main window's, as they always were.
#define WINDOW_TEXT(text) QT_TRANSLATE_NOOP("pv570::MainWindow", text)
// Looks up a text under the same context that WINDOW_TEXT marks it with. QT_TRANSLATE_NOOP only
// records the literal for extraction, so each table text passes through here before it is shown.
QString Translated(const char* text) { return QCoreApplication::translate("pv570::MainWindow", text); }

// One row of kCommands; the constructor turns each row into a QAction stored under its command.
struct CommandEntry {
  Command command;
  const char* text;
  const char* prompt;  // status prompt "\n" tool tip, or nullptr
  std::optional<IconName> icon;
  const char* keys = "";  // shortcuts, ";" between two
  // Only the StatusBar entry and the eight insert tools set this; Update makes the insert tools'
  // checks follow the tool in use.
  bool checkable = false;
};

// Menu texts, status prompts, tool tips, icons and shortcuts of every command.
const CommandEntry kCommands[] = {
    {Command::NewProject, WINDOW_TEXT("新建工程(&N)"), WINDOW_TEXT("创建新工程文档\n新建工程(Ctrl+N)"), IconName::NewProject, "Ctrl+N"},
    {Command::Open, WINDOW_TEXT("打开工程(&O)..."), WINDOW_TEXT("打开一个现有工程文档\n打开工程(Ctrl+O)"), IconName::Open, "Ctrl+O"},
    {Command::Save, WINDOW_TEXT("保存工程(&S)"), WINDOW_TEXT("保存当前工程文档\n保存工程(Ctrl+S)"), IconName::Save, "Ctrl+S"},
    {Command::SaveAs, WINDOW_TEXT("工程另存为(&A)..."), WINDOW_TEXT("将活动文档以一个新文件名保存\n另存为"), std::nullopt},
    {Command::PlcSelection, WINDOW_TEXT("PLC选择(P)..."), nullptr, std::nullopt},
    {Command::ComPort, WINDOW_TEXT("选择通信口(C)..."), nullptr, std::nullopt},
    {Command::Download, WINDOW_TEXT("下载数据(D)"), WINDOW_TEXT("下载画面数据至PV570\n下载数据"), IconName::Download, "Ctrl+D"},
    {Command::ImportOld, WINDOW_TEXT("导入旧工程"), WINDOW_TEXT("导入一个旧工程文档\n导入旧工程"), std::nullopt},
    {Command::Exit, WINDOW_TEXT("退出(&X)"), WINDOW_TEXT("退出应用程序；提示保存文档\n退出"), std::nullopt},
    {Command::Undo, WINDOW_TEXT("撤销(&U)"), WINDOW_TEXT("撤销上一步操作\n撤销(Ctrl+Z)"), std::nullopt, "Ctrl+Z;Alt+Backspace"},
    {Command::Redo, WINDOW_TEXT("重做(&R)"), WINDOW_TEXT("重做撤销的操作\n重做(Ctrl+Y)"), std::nullopt, "Ctrl+Y;Ctrl+Shift+Z"},
    {Command::Cut, WINDOW_TEXT("剪切(&T)"), WINDOW_TEXT("剪切被选对象并将其置于剪贴板上\n剪切(Ctrl+X)"), IconName::Cut, "Ctrl+X;Shift+Del"},
    {Command::Copy, WINDOW_TEXT("复制(&C)"), WINDOW_TEXT("复制被选对象并将其置于剪贴板上\n复制(Ctrl+C)"), IconName::Copy, "Ctrl+C;Ctrl+Ins"},
    {Command::Paste, WINDOW_TEXT("粘贴(&P)"), WINDOW_TEXT("插入剪贴板内容\n粘贴(Ctrl+V)"), IconName::Paste, "Ctrl+V;Shift+Ins"},
    {Command::ToolBar, WINDOW_TEXT("工具栏(&T)"), WINDOW_TEXT("显示或隐藏工具栏\n显隐工具栏"), std::nullopt},
    {Command::StatusBar, WINDOW_TEXT("状态栏(&S)"), WINDOW_TEXT("显示或隐藏状态栏\n显隐状态栏"), std::nullopt, "", true},
    {Command::NewScreen, WINDOW_TEXT("新建画面"), WINDOW_TEXT("创建新画面\n新建画面"), IconName::NewScreen},
    {Command::CopyScreen, WINDOW_TEXT("复制画面(&C)"), WINDOW_TEXT("复制当前画面到新画面\n复制画面"), IconName::CopyScreen},
    {Command::DeleteScreen, WINDOW_TEXT("删除画面(&D)"), WINDOW_TEXT("删除当前画面\n删除画面"), IconName::DeleteScreen},
    // The delete button shows the scissors, as it always did.
    {Command::DeleteComponent, WINDOW_TEXT("删除部件(&P)"), nullptr, IconName::Cut},
    {Command::PanelSettings, WINDOW_TEXT("设置PV570(&S)"), WINDOW_TEXT("设置PV570初始画面号,口令等\n设置PV570"), IconName::PanelSettings},
    {Command::AlarmList, WINDOW_TEXT("报警列表(&L)"), WINDOW_TEXT("设置报警列表内容\n报警列表"), IconName::AlarmList},
    {Command::InsertLight, WINDOW_TEXT("指示灯"), WINDOW_TEXT("指示灯\n指示灯"), IconName::Light, "", true},
    {Command::InsertFunctionKey, WINDOW_TEXT("功能键"), WINDOW_TEXT("功能键\n功能键"), IconName::FunctionKey, "", true},
    {Command::InsertText, WINDOW_TEXT("文本"), WINDOW_TEXT("文本\n文本"), IconName::Text, "", true},
    {Command::InsertDynamicText, WINDOW_TEXT("动态文本"), WINDOW_TEXT("动态文本\n动态文本"), IconName::DynamicText, "", true},
    {Command::InsertRegister, WINDOW_TEXT("寄存器"), WINDOW_TEXT("寄存器\n寄存器"), IconName::Register, "", true},
    {Command::InsertBar, WINDOW_TEXT("棒状图"), WINDOW_TEXT("棒状图\n棒状图"), IconName::Bar, "", true},
    {Command::InsertTrend, WINDOW_TEXT("趋势图"), WINDOW_TEXT("趋势图\n趋势图"), IconName::Trend, "", true},
    {Command::InsertPicture, WINDOW_TEXT("图片"), WINDOW_TEXT("图片\n图片"), IconName::Picture, "", true},
    {Command::About, WINDOW_TEXT("关于 PV570(&A)..."), WINDOW_TEXT("显示程序信息，版本号和版权\n关于"), IconName::About},
    {Command::ScreenProperties, WINDOW_TEXT("画面属性"), WINDOW_TEXT("修改当前画面属性\n画面属性"), IconName::ScreenProperties},
    {Command::SelectAll, WINDOW_TEXT("全选(&A)"), WINDOW_TEXT("选择当前画面上的全部部件\n全选(Ctrl+A)"), std::nullopt, "Ctrl+A"},
    {Command::FindReplace, WINDOW_TEXT("查找/替换(&F)..."), WINDOW_TEXT("在整个工程中查找和替换文字与地址\n查找/替换(Ctrl+F)"), std::nullopt, "Ctrl+F;Ctrl+H"},
    {Command::FindReferences, WINDOW_TEXT("查找引用(&R)"), WINDOW_TEXT("列出读写所选部件的PLC地址的全部部件和设置\n查找引用(Shift+F12)"), std::nullopt, "Shift+F12"},
    {Command::ExportTable, WINDOW_TEXT("导出文字与地址表..."), WINDOW_TEXT("把工程的文字和地址写成一个表格文件(CSV)\n导出文字与地址表"), std::nullopt},
    {Command::ImportTable, WINDOW_TEXT("导入文字与地址表..."), WINDOW_TEXT("从表格文件(CSV)读回改过的文字和地址\n导入文字与地址表"), std::nullopt},
    {Command::ZoomIn, WINDOW_TEXT("放大(&I)"), WINDOW_TEXT("放大画布\n放大(Ctrl++)"), std::nullopt, "Ctrl++;Ctrl+="},
    {Command::ZoomOut, WINDOW_TEXT("缩小(&O)"), WINDOW_TEXT("缩小画布\n缩小(Ctrl+-)"), std::nullopt, "Ctrl+-"},
    {Command::ZoomReset, WINDOW_TEXT("原大(&Z)"), WINDOW_TEXT("画布恢复原来的大小\n原大(Ctrl+0)"), std::nullopt, "Ctrl+0"},
    // The arrow of an edge with Ctrl+Shift pushes the selection to that
    // edge of its box (the arrows alone and with Shift move it).
    {Command::AlignLeft, WINDOW_TEXT("左对齐"), WINDOW_TEXT("所选部件的左边对齐到它们外框的左边\n左对齐(Ctrl+Shift+Left)"), IconName::AlignLeft, "Ctrl+Shift+Left"},
    {Command::AlignRight, WINDOW_TEXT("右对齐"), WINDOW_TEXT("所选部件的右边对齐到它们外框的右边\n右对齐(Ctrl+Shift+Right)"), IconName::AlignRight, "Ctrl+Shift+Right"},
    {Command::AlignTop, WINDOW_TEXT("顶端对齐"), WINDOW_TEXT("所选部件的上边对齐到它们外框的上边\n顶端对齐(Ctrl+Shift+Up)"), IconName::AlignTop, "Ctrl+Shift+Up"},
    {Command::AlignBottom, WINDOW_TEXT("底端对齐"), WINDOW_TEXT("所选部件的下边对齐到它们外框的下边\n底端对齐(Ctrl+Shift+Down)"), IconName::AlignBottom, "Ctrl+Shift+Down"},
    {Command::AlignHorizontalCentre, WINDOW_TEXT("水平居中"), WINDOW_TEXT("所选部件的中心对齐到它们外框的竖直中线\n水平居中(Ctrl+Shift+H)"), IconName::AlignHorizontalCentre, "Ctrl+Shift+H"},
    {Command::AlignVerticalCentre, WINDOW_TEXT("垂直居中"), WINDOW_TEXT("所选部件的中心对齐到它们外框的水平中线\n垂直居中(Ctrl+Shift+V)"), IconName::AlignVerticalCentre, "Ctrl+Shift+V"},
    {Command::DistributeHorizontally, WINDOW_TEXT("水平等距分布"), WINDOW_TEXT("使所选部件左右之间的间隔相等\n水平等距分布"), IconName::DistributeHorizontally},
    {Command::DistributeVertically, WINDOW_TEXT("垂直等距分布"), WINDOW_TEXT("使所选部件上下之间的间隔相等\n垂直等距分布"), IconName::DistributeVertically},
    {Command::AlignToolBar, WINDOW_TEXT("对齐工具栏(&L)"), WINDOW_TEXT("显示或隐藏对齐工具栏\n显隐对齐工具栏"), std::nullopt},
};

// An empty marker type, so that a menu declaration can hold separators among its commands and
// slots.
struct Separator {};
using MenuEntry = std::variant<Command, MenuSlot, Separator>;
// A top-level menu: its title, translated when the menu is built, and its entries in order.
struct MenuDeclaration {
  const char* title;
  std::vector<MenuEntry> entries;
};

// A named instance, so the declarations below read as lines between groups.
const Separator kLine;

// The top-level menus in menu-bar order; a MenuSlot entry is a place that the caller of BuildMenus
// fills.
const MenuDeclaration kMenus[] = {
    {WINDOW_TEXT("文件(&F)"),
     {Command::NewProject, Command::Open, Command::Save, Command::SaveAs, kLine, Command::PlcSelection,
      Command::ComPort, Command::Download, MenuSlot::ForceDriver, MenuSlot::Simulate, kLine, Command::ImportOld,
      MenuSlot::ExportPdf, Command::ExportTable, Command::ImportTable, kLine, MenuSlot::RecentFiles, Command::Exit}},
    {WINDOW_TEXT("编辑(&E)"),
     {Command::Undo, Command::Redo, kLine, Command::Cut, Command::Copy, Command::Paste, kLine, Command::SelectAll,
      kLine, Command::FindReplace, Command::FindReferences}},
    {WINDOW_TEXT("查看(&V)"),
     {Command::ToolBar, Command::AlignToolBar, Command::StatusBar, kLine, Command::ZoomIn, Command::ZoomOut, Command::ZoomReset, kLine,
      MenuSlot::CheckList, MenuSlot::AddressList, MenuSlot::FindDock}},
    {WINDOW_TEXT("工具(&T)"),
     {Command::NewScreen, Command::CopyScreen, Command::DeleteScreen, kLine, Command::DeleteComponent, kLine,
      Command::PanelSettings, Command::AlarmList}},
    {WINDOW_TEXT("部件(&P)"),
     {Command::InsertLight, Command::InsertFunctionKey, kLine, Command::InsertText, Command::InsertDynamicText, kLine,
      Command::InsertRegister, kLine, Command::InsertBar, Command::InsertTrend, kLine, Command::InsertPicture}},
    {WINDOW_TEXT("对齐(&L)"),
     {Command::AlignLeft, Command::AlignRight, Command::AlignTop, Command::AlignBottom, kLine,
      Command::AlignHorizontalCentre, Command::AlignVerticalCentre, kLine, Command::DistributeHorizontally,
      Command::DistributeVertically}},
    {WINDOW_TEXT("帮助(&H)"), {Command::About}},
};

// The tool bar's groups, a separator between two.
const std::vector<std::vector<Command>> kToolBarGroups = {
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

// The alignment tool bar of its own: the main bar has no room left for it at
// the window's starting width.
const std::vector<std::vector<Command>> kAlignBarGroups = {
    {Command::AlignLeft, Command::AlignRight, Command::AlignTop, Command::AlignBottom},
    {Command::AlignHorizontalCentre, Command::AlignVerticalCentre},
    {Command::DistributeHorizontally, Command::DistributeVertically},
};

// Turns a keys string into key sequences: "Ctrl+Z;Alt+Backspace" gives two, and the empty default
// gives an empty list, so setShortcuts leaves the action with no shortcut.
QList<QKeySequence> Shortcuts(const char* keys) {
  QList<QKeySequence> shortcuts;
  // Splitting on ';' keeps "Ctrl++" whole, since '+' is not a separator, and SkipEmptyParts drops
  // the single empty piece an empty string would give.
  for (const QString& key : QString::fromLatin1(keys).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    // PortableText parses the English key names whatever the user's locale is.
    shortcuts << QKeySequence(key, QKeySequence::PortableText);
  }
  return shortcuts;
}

}  // namespace

// Each entry of kCommands becomes one action. The menus and bars built later reuse these same
// objects, so one setEnabled or setChecked reaches every place a command appears.
CommandSet::CommandSet(QMainWindow& window) : QObject(&window), window_(window) {
  for (const CommandEntry& entry : kCommands) {
    auto* a = new QAction(Translated(entry.text), &window);
    if (entry.prompt) {
      // A "status\ntool tip" prompt splits in two: part 0 becomes the status tip and part 1 the
      // tool tip. value() gives an empty string for a missing part, so a prompt without a newline
      // leaves the tool tip empty.
      const QStringList parts = Translated(entry.prompt).split(QLatin1Char('\n'));
      a->setStatusTip(parts.value(0));
      a->setToolTip(parts.value(1));
    }
    if (entry.icon) a->setIcon(CommandIcon(*entry.icon));
    a->setShortcuts(Shortcuts(entry.keys));
    a->setCheckable(entry.checkable);
    // action() and Update both go through this map; AddToolBar later replaces the ToolBar and
    // AlignToolBar entries.
    actions_[entry.command] = a;
  }
  // The status bar starts shown, so its checkable action starts checked; Update never changes it.
  action(Command::StatusBar)->setChecked(true);
}

QAction* CommandSet::action(Command command) const {
  auto it = actions_.find(command);
  // A command with no entry in kCommands gives nullptr.
  return it == actions_.end() ? nullptr : it->second;
}

void CommandSet::On(Command command, std::function<void()> run) {
  // The lambda drops the checked argument of triggered. With this object as the context, the
  // connection ends when the CommandSet is destroyed.
  connect(action(command), &QAction::triggered, this, [run = std::move(run)] { run(); });
}

QToolBar* CommandSet::AddToolBar(const QString& title, const QString& name,
                                 const std::vector<std::vector<Command>>& groups, Command toggleCommand) {
  QToolBar* bar = window_.addToolBar(title);
  // The name keeps the bar's place in a saved window state.
  bar->setObjectName(name);
  bar->setAccessibleName(title);
  // Every button on both bars uses the same fixed icon size of 18 × 17 pixels.
  bar->setIconSize(QSize(18, 17));
  for (size_t g = 0; g < groups.size(); ++g) {
    // A separator goes before every group except the first.
    if (g != 0) bar->addSeparator();
    for (Command c : groups[g]) {
      QAction* a = action(c);
      // A widget holds an action only once, so a command listed twice in the bars, as
      // ScreenProperties is, would otherwise end up as a single button.
      if (bar->actions().contains(a)) {
        // A second button of one command is a disabled copy of the first.
        auto* twin = new QAction(a->icon(), a->text(), this);
        twin->setStatusTip(a->statusTip());
        twin->setToolTip(a->toolTip());
        twin->setEnabled(false);
        a = twin;
      }
      bar->addAction(a);
      if (QWidget* button = bar->widgetForAction(a)) {
        // Screen readers get the tool tip, or the menu text where there is no tool tip.
        button->setAccessibleName(a->toolTip().isEmpty() ? a->text() : a->toolTip());
      }
    }
  }
  // The view menu's entry is the bar's own toggle, with the command's texts.
  QAction* toggle = bar->toggleViewAction();
  // The declared action for the toggle command only supplies the texts. It is then replaced in
  // actions_ by the bar's toggle, so from here on action(toggleCommand) returns the toggle.
  QAction* declared = action(toggleCommand);
  toggle->setText(declared->text());
  toggle->setStatusTip(declared->statusTip());
  toggle->setToolTip(declared->toolTip());
  actions_[toggleCommand] = toggle;
  // The declared action is deleted here, so menus must be built afterwards. BuildMenus then adds
  // the toggle, not this action, to the view menu.
  delete declared;
  return bar;
}

// Must run before BuildMenus, because it swaps the ToolBar and AlignToolBar actions for the bars'
// own toggles, which the view menu lists.
void CommandSet::BuildToolBar() {
  toolBar_ = AddToolBar(Translated(WINDOW_TEXT("工具栏")), QStringLiteral("toolBar"), kToolBarGroups, Command::ToolBar);
  // On a line of its own below the main bar, whole at the window's
  // starting width; the user may move it anywhere.
  window_.addToolBarBreak();
  // The second bar gets its own object name, so a saved window state restores each bar's place
  // separately.
  alignBar_ = AddToolBar(Translated(WINDOW_TEXT("对齐")), QStringLiteral("alignToolBar"), kAlignBarGroups,
                         Command::AlignToolBar);
}

// Menus are added to the menu bar in kMenus order. A command entry adds its shared action, a slot
// hands the menu to fill so that the slot's actions land at that point, and a separator adds a
// line.
void CommandSet::BuildMenus(const std::function<void(MenuSlot, QMenu*)>& fill) {
  for (const MenuDeclaration& declaration : kMenus) {
    QMenu* menu = window_.menuBar()->addMenu(Translated(declaration.title));
    for (const MenuEntry& entry : declaration.entries) {
      if (const auto* command = std::get_if<Command>(&entry)) {
        menu->addAction(action(*command));
      } else if (const auto* slot = std::get_if<MenuSlot>(&entry)) {
        fill(*slot, menu);
      } else {
        menu->addSeparator();
      }
    }
  }
  // The screen list's context menu reuses the DeleteScreen and CopyScreen actions, so they are
  // enabled and disabled together with the main menu entries.
  listMenu_ = new QMenu(Translated(WINDOW_TEXT("功能")), &window_);
  listMenu_->addAction(action(Command::DeleteScreen));
  listMenu_->addAction(action(Command::CopyScreen));
}

// Called whenever the editor's state changes; it overwrites every action's enabled state from the
// one rule in Enabled.
void CommandSet::Update(const CommandState& state, const QString& undoText, const QString& redoText) {
  for (const auto& [command, a] : actions_) {
    // The two bar toggles and the status bar entry are left alone: their checked state follows
    // whether the bar is visible, and Enabled would only fall through to its default for them.
    if (command == Command::ToolBar || command == Command::AlignToolBar || command == Command::StatusBar) continue;
    a->setEnabled(Enabled(command, state));
    // When state.inserting holds a kind, exactly one insert tool is checked. When it is nullopt,
    // none are, since nullopt compares unequal to every kind.
    if (const auto kind = InsertedKind(command)) a->setChecked(state.inserting == kind);
  }
  // The menu text names the step to be undone: an undoText of "X" makes the text "撤销 X(&U)", and
  // an empty one restores the plain text. The &U mnemonic stays in both.
  action(Command::Undo)->setText(undoText.isEmpty() ? Translated(WINDOW_TEXT("撤销(&U)"))
                                                    : Translated(WINDOW_TEXT("撤销 %1(&U)")).arg(undoText));
  action(Command::Redo)->setText(redoText.isEmpty() ? Translated(WINDOW_TEXT("重做(&R)"))
                                                    : Translated(WINDOW_TEXT("重做 %1(&R)")).arg(redoText));
}

}  // namespace pv570
