// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CMainView: one screen of the project with its components. The head of the
// component list (index 0) is the topmost component (the one last brought
// on top); the list order is the file order and the download order.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/components/CBase.h"

namespace pv570 {

class ArchiveReader;
class ArchiveWriter;

// A screen's identity within its project, as ComponentId for components.
using ScreenId = uint32_t;

class CMainView {
 public:
  CMainView() = default;
  CMainView(uint16_t number, std::string description);
  CMainView(CMainView&&) noexcept = default;
  CMainView& operator=(CMainView&&) noexcept = default;

  ScreenId id = 0;  // not saved
  uint16_t number = 0;
  std::string description;  // GBK
  uint16_t upScreen = 0;
  uint16_t downScreen = 0;
  std::vector<std::unique_ptr<CBase>> components;

  // Inserts a new component at the head and places it at the canvas point
  // (taken to the nearest dot and clamped into the canvas). Returns the
  // component.
  CBase& AddComponent(std::unique_ptr<CBase> component, Point at);
  // Moves the component at `index` to the head; the others keep their order.
  void BringToHead(size_t index);
  // Walks from the head; the first component hit is brought to the head.
  // Returns false when nothing is hit.
  bool SelectAt(Point p);
  CBase* Head() { return components.empty() ? nullptr : components.front().get(); }
  // The component with the identity, or nullptr.
  const CBase* Find(ComponentId wanted) const;
  // Removes and deletes the head (the selected component). False when empty.
  bool RemoveHead();
  void DeleteAll() { components.clear(); }
  // The description and a copy of every component of `source`, appended in
  // list order (number and up/down targets are not copied).
  void CopyFrom(const CMainView& source);

  // The screen record after its object tag.
  void Serialize(ArchiveWriter& ar) const;
  // Reads the record; components are created with the defaults of `protocol`.
  void Serialize(ArchiveReader& ar, const ProtocolProfile& protocol);
};

}  // namespace pv570
