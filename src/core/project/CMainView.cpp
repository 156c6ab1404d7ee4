// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/project/CMainView.h"

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"
#include "core/components/ComponentFactory.h"

namespace pv570 {

namespace {
// Written as zeros after the up and down screen numbers and skipped on reading. Both sides must
// use the same count.
constexpr size_t kScreenReservedBytes = 20;
// The smallest possible component in a file: a class reference and the base
// record (kind, x, y).
constexpr size_t kMinComponentBytes = 2 + 9;
}  // namespace

CMainView::CMainView(uint16_t number_, std::string description_)
    : number(number_), description(std::move(description_)) {}

// Inserting at the front shifts every other component up by one index, so an index held from
// before the call now points one place off.
CBase& CMainView::AddComponent(std::unique_ptr<CBase> component, Point at) {
  components.insert(components.begin(), std::move(component));
  CBase& c = *components.front();
  c.PlaceAt(at.x, at.y);
  return c;
}

// Index 0 is already the head, and an index past the end is ignored. Example: A, B, C with index 2
// gives C, A, B.
void CMainView::BringToHead(size_t index) {
  if (index == 0 || index >= components.size()) return;
  auto c = std::move(components[index]);
  components.erase(components.begin() + static_cast<std::ptrdiff_t>(index));
  components.insert(components.begin(), std::move(c));
}

// Searching from the head means the topmost of several overlapping components wins.
bool CMainView::SelectAt(Point p) {
  for (size_t i = 0; i < components.size(); ++i) {
    if (components[i]->HitTest(p)) {
      BringToHead(i);
      return true;
    }
  }
  return false;
}

bool CMainView::RemoveHead() {
  if (components.empty()) return false;
  components.erase(components.begin());
  return true;
}

// Appends to the existing components without clearing them; each copy comes from Clone.
void CMainView::CopyFrom(const CMainView& source) {
  description = source.description;
  for (const auto& c : source.components) components.push_back(c->Clone());
}

// The field order must match the reading overload field for field.
void CMainView::Serialize(ArchiveWriter& ar) const {
  ar.U16(number);
  ar.String(description);
  ar.U16(upScreen);
  ar.U16(downScreen);
  ar.Zeros(kScreenReservedBytes);
  ar.Count(components.size());
  for (const auto& c : components) {
    ar.ObjectTag(c->ClassName());
    c->Serialize(ar);
  }
}

void CMainView::Serialize(ArchiveReader& ar, const ProtocolProfile& protocol) {
  number = ar.U16();
  description = ar.String();
  upScreen = ar.U16();
  downScreen = ar.U16();
  ar.Skip(kScreenReservedBytes);
  // Passes 11, the fewest bytes one component can take, along with the count that is read.
  const size_t count = ar.Count(kMinComponentBytes);
  components.clear();
  components.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    // Taken before the tag is read and kept only for the error message.
    const size_t at = ar.position();
    auto className = ar.ObjectTag();
    // A null tag aborts the whole read with an ArchiveError; components read so far stay in the
    // list.
    if (!className) throw ArchiveError("null component in the list of screen " + std::to_string(number));
    auto component = CreateComponentByClass(*className, protocol);
    if (!component) {
      throw ArchiveError("class \"" + *className + "\" at offset " + std::to_string(at) +
                         " is not a component");
    }
    component->Serialize(ar);
    components.push_back(std::move(component));
  }
}

// Linear search from the head, comparing ids only, so the first match wins.
const CBase* CMainView::Find(ComponentId wanted) const {
  for (const auto& c : components) {
    if (c->id == wanted) return c.get();
  }
  return nullptr;
}

}  // namespace pv570
