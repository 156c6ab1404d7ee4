// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/Command.h"

namespace pv570 {

// Each of the eight insert commands maps to the component kind it places, and any other command
// gives nullopt; Enabled and CommandSet::Update use this to tell the insert tools apart.
std::optional<ComponentKind> InsertedKind(Command command) {
  switch (command) {
    case Command::InsertLight: return ComponentKind::Light;
    case Command::InsertFunctionKey: return ComponentKind::FunctionKey;
    case Command::InsertText: return ComponentKind::Text;
    case Command::InsertDynamicText: return ComponentKind::DynamicText;
    case Command::InsertRegister: return ComponentKind::Register;
    case Command::InsertBar: return ComponentKind::Bar;
    case Command::InsertTrend: return ComponentKind::Trend;
    case Command::InsertPicture: return ComponentKind::Picture;
    default: return std::nullopt;
  }
}

std::optional<Alignment> AlignmentOf(Command command) {
  switch (command) {
    case Command::AlignLeft: return Alignment::Left;
    case Command::AlignRight: return Alignment::Right;
    case Command::AlignTop: return Alignment::Top;
    case Command::AlignBottom: return Alignment::Bottom;
    case Command::AlignHorizontalCentre: return Alignment::HorizontalCentre;
    case Command::AlignVerticalCentre: return Alignment::VerticalCentre;
    case Command::DistributeHorizontally: return Alignment::DistributeHorizontally;
    case Command::DistributeVertically: return Alignment::DistributeVertically;
    default: return std::nullopt;
  }
}

// The insert and alignment families are tested first through their mapping functions, so the
// switch below never sees them.
bool Enabled(Command command, const CommandState& state) {
  if (InsertedKind(command)) return state.open;
  // Aligning or distributing needs an open project and at least two selected components, so with
  // selectedCount 1 the command is off.
  if (AlignmentOf(command)) return state.open && state.selectedCount >= 2;
  switch (command) {
    case Command::Save:
    case Command::SaveAs:
    case Command::PlcSelection:
    case Command::Download:
    case Command::NewScreen:
    case Command::CopyScreen:
    case Command::DeleteScreen:
    case Command::PanelSettings:
    case Command::FindReplace:
    case Command::ExportTable:
    case Command::ImportTable:
    case Command::ZoomIn:
    case Command::ZoomOut:
    case Command::ZoomReset:
      return state.open;
    case Command::SelectAll:
      return state.open && state.screenHasComponents;
    case Command::AlarmList:
      return state.open && state.alarmListEnabled;
    case Command::DeleteComponent:
    case Command::FindReferences:
    case Command::Cut:
    case Command::Copy:
      return state.open && state.componentSelected;
    case Command::Paste:
      return state.open && state.canPaste;
    // Undo and Redo depend only on the history, not on whether a project is open.
    case Command::Undo:
      return state.canUndo;
    case Command::Redo:
      return state.canRedo;
    // Its dialog is the page below the canvas; the command stays off.
    case Command::ScreenProperties:
      return false;
    // Commands not listed here, such as NewProject, Open, ImportOld, ComPort, About, Exit and the
    // bar toggles, are on in every state, even with no project open.
    default:
      return true;
  }
}

}  // namespace pv570
