// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's commands as the user meets them: one table of texts,
// prompts, icons and shortcuts made into actions, the menus and the tool
// bar laid out from declarations, and the enabled and checked states set
// from one rule (Enabled) whenever the editor's state changes. What a
// command does is connected by whoever assembles the window.

#include <QObject>
#include <functional>
#include <map>
#include <vector>

#include "app/commands/Command.h"

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace pv570 {

// Places in the menus for actions other parts own.
enum class MenuSlot { ForceDriver, Simulate, ExportPdf, RecentFiles, CheckList, AddressList, FindDock };

class CommandSet final : public QObject {
  Q_OBJECT

 public:
  // The actions belong to `window`, so their shortcuts work anywhere in it.
  explicit CommandSet(QMainWindow& window);

  QAction* action(Command command) const;
  // Runs `run` when the command is triggered.
  void On(Command command, std::function<void()> run);

  // The tool bars (the main one, then alignment's own), then the menu bar;
  // `fill` adds the actions of a slot to its menu. The view menu's entry of
  // each tool bar is the bar's own toggle.
  void BuildToolBar();
  void BuildMenus(const std::function<void(MenuSlot, QMenu*)>& fill);
  // The screen list's context menu.
  QMenu* listMenu() const { return listMenu_; }
  QToolBar* toolBar() const { return toolBar_; }
  QToolBar* alignBar() const { return alignBar_; }

  // Sets every command's enabled and checked state from the rule, and the
  // undo and redo texts from the names of their steps.
  void Update(const CommandState& state, const QString& undoText, const QString& redoText);

 private:
  // A tool bar of the groups' commands, a separator between two groups;
  // `toggleCommand` becomes the bar's toggle.
  QToolBar* AddToolBar(const QString& title, const QString& name, const std::vector<std::vector<Command>>& groups,
                       Command toggleCommand);

  QMainWindow& window_;
  std::map<Command, QAction*> actions_;
  QToolBar* toolBar_ = nullptr;
  QToolBar* alignBar_ = nullptr;
  QMenu* listMenu_ = nullptr;
};

}  // namespace pv570
