// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's commands by their numbers, and the one rule that says which
// of them can run (and which insert tool is checked) in a state of the
// editor.

#include <QString>
#include <optional>

#include "core/components/ComponentKind.h"
#include "core/project/GroupEdits.h"

namespace pv570 {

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
  SelectAll = 33000,
  FindReplace,
  FindReferences,
  ExportTable,
  ImportTable,
  ZoomIn,
  ZoomOut,
  ZoomReset,
  AlignLeft,
  AlignRight,
  AlignTop,
  AlignBottom,
  AlignHorizontalCentre,
  AlignVerticalCentre,
  DistributeHorizontally,
  DistributeVertically,
  AlignToolBar,
};

// What the commands' states depend on.
struct CommandState {
  bool open = false;               // a project is open
  bool componentSelected = false;  // the selection holds components
  size_t selectedCount = 0;        // how many
  bool screenHasComponents = false;
  bool alarmListEnabled = false;   // the protocol has an alarm list
  bool canPaste = false;           // components on the clipboard, a screen to take them
  bool canUndo = false;
  bool canRedo = false;
  std::optional<ComponentKind> inserting;  // the insert tool in use
};

// True when the command can run.
bool Enabled(Command command, const CommandState& state);
// The kind an insert command places, or nullopt for other commands.
std::optional<ComponentKind> InsertedKind(Command command);
// The alignment an align or distribute command makes; nullopt for others.
std::optional<Alignment> AlignmentOf(Command command);

}  // namespace pv570
