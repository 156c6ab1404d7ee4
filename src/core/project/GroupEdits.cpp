// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/project/GroupEdits.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/components/CFunction.h"

namespace pv570 {
namespace {

// Resolves ids in the order given and skips ids the screen lacks and ids that repeat, so each
// member appears once.
std::vector<const CBase*> Members(const CMainView& screen, std::span<const ComponentId> ids) {
  std::vector<const CBase*> members;
  for (ComponentId id : ids) {
    const CBase* c = screen.Find(id);
    if (c && std::find(members.begin(), members.end(), c) == members.end()) members.push_back(c);
  }
  return members;
}

// The clone's id is set from the original so that the ReplaceComponent built from it names the
// same component.
std::unique_ptr<CBase> Copy(const CBase& component) {
  auto copy = component.Clone();
  copy->id = component.id;
  return copy;
}

// Where the single-component clamp puts the member after moving it by
// `offset`: the offset it really makes on each axis.
Point ClampedOffset(const CBase& member, Point offset) {
  // Works on a throwaway copy, and the clamp runs only when the moved copy leaves the canvas.
  // Example: a member at x 5 moved by -8 lands at -3; if the clamp puts it at 0, the offset
  // returned on x is -5.
  auto moved = Copy(member);
  moved->x += offset.x;
  moved->y += offset.y;
  if (!moved->IsInsideCanvas()) moved->ClampToCanvas();
  return {moved->x - member.x, moved->y - member.y};
}

// The wanted offset cut towards 0 by one member's room; never past 0, so a
// member already off the LCD holds nothing back nor pushes the group back.
int32_t Cut(int32_t wanted, int32_t room) {
  // Example: wanted 10 with room 4 gives 4, with room 15 gives 10, and with room -2 gives 0.
  if (wanted > 0) return std::clamp(room, 0, wanted);
  if (wanted < 0) return std::clamp(room, wanted, 0);
  return 0;
}

Edit Batch(const CMainView& screen, std::vector<std::unique_ptr<CBase>> changed) {
  EditBatch batch;
  for (auto& c : changed) batch.edits.push_back(ReplaceComponent{screen.id, std::move(c)});
  return batch;
}

// Rounds halves up: 2.5 gives 3 and -2.5 gives -2.
int32_t Round(double v) { return static_cast<int32_t>(std::floor(v + 0.5)); }

}  // namespace

Rect DotBox(const CBase& component) {
  const Rect r = component.CanvasRect();
  // The canvas size is in pixels and is turned into dots before it is added to the position.
  return {component.x, component.y, component.x + PixelsToDots(r.width()), component.y + PixelsToDots(r.height())};
}

Rect GroupDotBox(const CMainView& screen, std::span<const ComponentId> ids) {
  const auto members = Members(screen, ids);
  if (members.empty()) return {};
  // Starts from the first member's own box so the empty default Rect is never merged in.
  Rect box = DotBox(*members.front());
  for (const CBase* c : members) box = box.United(DotBox(*c));
  return box;
}

bool CoveredByAnother(const CMainView& screen, ComponentId id) {
  const CBase* member = screen.Find(id);
  if (!member) return false;
  const Rect box = DotBox(*member);
  for (const auto& c : screen.components) {
    // Stops at the member itself, so only components before it in the list, which are drawn after
    // it, can cover it.
    if (c.get() == member) return false;
    const Rect other = DotBox(*c);
    // The comparisons are strict, so boxes that only touch at an edge do not count as covering.
    if (other.left < box.right && box.left < other.right && other.top < box.bottom && box.top < other.bottom) {
      return true;
    }
  }
  return false;
}

// Each member inside the canvas cuts the offset further, and later members are tested with the
// already cut offset, so the result fits every such member. Example: offset 10 on x, member A can
// take 6 and member B 3, so the cut goes 10, 6, 3. Members already off the canvas are skipped.
Point ClampGroupOffset(const CMainView& screen, std::span<const ComponentId> ids, Point offset) {
  Point cut = offset;
  for (const CBase* member : Members(screen, ids)) {
    if (!member->IsInsideCanvas()) continue;
    const Point room = ClampedOffset(*member, cut);
    cut = {Cut(cut.x, room.x), Cut(cut.y, room.y)};
  }
  return cut;
}

Edit MoveGroup(const CMainView& screen, std::span<const ComponentId> ids, Point offset) {
  const Point cut = ClampGroupOffset(screen, ids, offset);
  std::vector<std::unique_ptr<CBase>> moved;
  for (const CBase* member : Members(screen, ids)) {
    auto c = Copy(*member);
    // No clamp is needed here, because the cut offset already keeps every member that was on the
    // canvas inside it.
    c->x += cut.x;
    c->y += cut.y;
    moved.push_back(std::move(c));
  }
  return Batch(screen, std::move(moved));
}

Edit AlignGroup(const CMainView& screen, std::span<const ComponentId> ids, Alignment alignment) {
  auto members = Members(screen, ids);
  const Rect box = GroupDotBox(screen, ids);
  std::vector<std::unique_ptr<CBase>> placed;
  const bool distribute =
      alignment == Alignment::DistributeHorizontally || alignment == Alignment::DistributeVertically;
  if (distribute) {
    // Members in order along the axis; the first and last stay, the others
    // get equal gaps between their edges.
    const bool across = alignment == Alignment::DistributeHorizontally;
    auto start = [across](const CBase* c) { return across ? c->x : c->y; };
    auto size = [across](const CBase* c) {
      const Rect r = DotBox(*c);
      return across ? r.width() : r.height();
    };
    // The sort is stable, so members starting at the same place keep the order of the ids.
    std::stable_sort(members.begin(), members.end(),
                     [&](const CBase* a, const CBase* b) { return start(a) < start(b); });
    // With fewer than three members there is nothing between the outer two to spread, so an empty
    // batch is returned.
    if (members.size() < 3) return EditBatch{};
    const int32_t lo = start(members.front());
    const int32_t hi = start(members.back()) + size(members.back());
    const int32_t sizes = std::accumulate(members.begin(), members.end(), 0,
                                          [&](int32_t sum, const CBase* c) { return sum + size(c); });
    // The free space divided over the gaps; it may be fractional or negative. Example: x 0 width
    // 10, x 30 width 10 and x 100 width 20 give lo 0, hi 120, sizes 40 and gap 40, so the members
    // land at 0, 50 and 100.
    const double gap = double(hi - lo - sizes) / double(members.size() - 1);
    int32_t before = 0;
    for (size_t i = 0; i < members.size(); ++i) {
      auto c = Copy(*members[i]);
      // Rounding gap * i, rather than adding up rounded gaps, keeps rounding errors from growing
      // along the row.
      const int32_t at = lo + before + Round(gap * double(i));
      (across ? c->x : c->y) = at;
      before += size(members[i]);
      placed.push_back(std::move(c));
    }
  } else {
    for (const CBase* member : members) {
      auto c = Copy(*member);
      const Rect r = DotBox(*member);
      switch (alignment) {
        case Alignment::Left: c->x = box.left; break;
        case Alignment::Right: c->x = box.right - r.width(); break;
        case Alignment::Top: c->y = box.top; break;
        case Alignment::Bottom: c->y = box.bottom - r.height(); break;
        // Example: a box from 0 to 25 and a width of 10 give 7.5, which is rounded to 8.
        case Alignment::HorizontalCentre: c->x = Round((box.left + box.right - r.width()) / 2.0); break;
        case Alignment::VerticalCentre: c->y = Round((box.top + box.bottom - r.height()) / 2.0); break;
        // The distribute cases never reach this switch.
        default: break;
      }
      placed.push_back(std::move(c));
    }
  }
  for (auto& c : placed) {
    // Each placed member is clamped on its own, so a member that would be pushed off the canvas
    // may end up out of line with the others.
    if (!c->IsInsideCanvas()) c->ClampToCanvas();
  }
  return Batch(screen, std::move(placed));
}

Edit TakeOutGroup(const CMainView& screen, std::span<const ComponentId> ids) {
  EditBatch batch;
  for (const CBase* member : Members(screen, ids)) batch.edits.push_back(TakeOutComponent{screen.id, member->id});
  return batch;
}

bool HasGroupFlag(const CBase& component, GroupFlag flag) {
  switch (component.Kind()) {
    case ComponentKind::Text:
    case ComponentKind::Register:
    case ComponentKind::DynamicText: return true;
    // A light's "inverse" is its logic, not how it is drawn.
    case ComponentKind::Light: return flag == GroupFlag::DoubleSize;
    // A hidden key is drawn as its outline only, without either.
    case ComponentKind::FunctionKey: return !static_cast<const CFunction&>(component).hidden;
    default: return false;
  }
}

Edit SetGroupFlag(const CMainView& screen, std::span<const ComponentId> ids, GroupFlag flag, bool on) {
  std::vector<std::unique_ptr<CBase>> changed;
  for (const CBase* member : Members(screen, ids)) {
    if (!HasGroupFlag(*member, flag)) continue;
    auto c = Copy(*member);
    (flag == GroupFlag::DoubleSize ? c->doubleSize : c->inverse) = on ? 1 : 0;
    // Called after the field is changed, so the copy is refreshed with the new value before it
    // replaces the original.
    c->Refresh();
    changed.push_back(std::move(c));
  }
  return Batch(screen, std::move(changed));
}

}  // namespace pv570
