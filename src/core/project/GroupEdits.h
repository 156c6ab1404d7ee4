// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Edits of several components of one screen at once: moving, aligning,
// distributing, removing and setting a shared field. Each builds one batch
// (one undo step) of ReplaceComponent or TakeOutComponent operations.
// Members are named by id; an id the screen does not hold is left out.
//
// Positions are whole dots. A move keeps the members where they are to one
// another: its offset is cut, per axis, to what the member nearest that
// edge can take without leaving the LCD (each member by the same clamp a
// single drag uses). Aligning and distributing place each member on its
// own, then clamp it to the LCD.

#include <span>
#include <vector>

#include "core/components/CBase.h"
#include "core/components/Geometry.h"
#include "core/project/CMainView.h"
#include "core/project/ProjectEdit.h"

namespace pv570 {

// The component's box on the LCD in dots: its position and its canvas size
// taken to dots.
Rect DotBox(const CBase& component);
// The box around every member; an empty rectangle when none is on the screen.
Rect GroupDotBox(const CMainView& screen, std::span<const ComponentId> ids);
// True when a component nearer the head (drawn after it) shares a dot with
// it: only then does bringing it to the head change what the panel shows.
bool CoveredByAnother(const CMainView& screen, ComponentId id);

// The offset (dots) a move of the members by `offset` really makes: each
// axis cut towards 0 until no member that was on the LCD leaves it.
Point ClampGroupOffset(const CMainView& screen, std::span<const ComponentId> ids, Point offset);
// Moves every member by the clamped offset.
Edit MoveGroup(const CMainView& screen, std::span<const ComponentId> ids, Point offset);

enum class Alignment {
  Left, Right, Top, Bottom,         // edges on the box's edge
  HorizontalCentre, VerticalCentre,  // centres on the box's centre line
  DistributeHorizontally,            // equal gaps between edges, the outer
  DistributeVertically,              // members staying where they are
};
// The members aligned to (or spread over) the box around them all.
Edit AlignGroup(const CMainView& screen, std::span<const ComponentId> ids, Alignment alignment);

// Removes every member.
Edit TakeOutGroup(const CMainView& screen, std::span<const ComponentId> ids);

// The fields the group page sets on every member at once.
enum class GroupFlag { DoubleSize, Inverse };
// True when the component's page shows the field: texts, registers,
// dynamic texts and keys that are not hidden have both, lights double size.
bool HasGroupFlag(const CBase& component, GroupFlag flag);
// Sets the field on every member that has it, clamping a member that grew
// past the LCD's edge.
Edit SetGroupFlag(const CMainView& screen, std::span<const ComponentId> ids, GroupFlag flag, bool on);

}  // namespace pv570
