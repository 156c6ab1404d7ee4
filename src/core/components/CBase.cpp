// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/components/CBase.h"

#include <algorithm>
#include <array>

#include "core/archive/JsonFields.h"


namespace pv570 {

// Only address and station take the protocol's new-component values; every other field keeps its
// in-class default.
CBase::CBase(const ProtocolProfile& protocol) : address(protocol.newAddress), station(protocol.newStation) {}

Status CBase::FromJson(const Json& j, const std::string& path) {
  // Faults from ReadJson and the untaken keys refused by Finish all land in this state, whose
  // status is returned.
  JsonIn state;
  JsonObjectIn in(state, j, path);
  ReadJson(in);
  in.Finish();
  return state.status();
}

void CBase::BuildRecord(DownloadRecord& out, RecordContext& /*context*/) const {
  out.record.assign(out.recordLength, 0);
  // A zero recordLength leaves an empty record, so x and y are written only when there is room;
  // each keeps just its low byte.
  if (out.record.size() >= 2) {
    out.record[0] = static_cast<uint8_t>(x);
    out.record[1] = static_cast<uint8_t>(y);
  }
}

void CBase::AppendDirectoryEntry(const DownloadRecord& built, std::vector<uint8_t>& image,
                                 uint16_t& runningAddress) const {
  image.push_back(kind);
  image.push_back(static_cast<uint8_t>(runningAddress >> 8));
  image.push_back(static_cast<uint8_t>(runningAddress));
  // Example: running 0x0120 and a record length of 20 give the entry bytes kind, 0x01, 0x20 and
  // leave running at 0x0134.
  runningAddress = static_cast<uint16_t>(runningAddress + built.recordLength);
}

bool CBase::IsInsideCanvas() const {
  const Rect r = CanvasRect();
  return r.left >= 0 && r.top >= 0 && r.right <= kCanvasWidth && r.bottom <= kCanvasHeight;
}

void CBase::ClampToCanvas() {
  // Right and bottom first: a component larger than the canvas then keeps
  // its left and top edges on it rather than being pushed off them.
  const Rect r = CanvasRect();
  if (r.right > kCanvasWidth) x = PixelsToDots(kCanvasWidth - r.width());
  if (r.bottom > kCanvasHeight) y = PixelsToDots(kCanvasHeight - r.height());
  // Measured again because moving the right or bottom edge back may have pushed left or top below
  // zero.
  const Rect moved = CanvasRect();
  if (moved.left < 0) x = 0;
  if (moved.top < 0) y = 0;
}

Rect CBase::DragBy(Point mouse, Point& anchor) {
  const Rect before = CanvasRect();
  const int32_t dx = mouse.x - anchor.x;
  const int32_t dy = mouse.y - anchor.y;
  if (std::abs(dx) <= 8 && std::abs(dy) <= 8) return before;
  // Division truncates toward zero: dx = 20 gives 2 steps, so x grows by 8 dots and the anchor by
  // 18 pixels, and the 2-pixel remainder carries into the next move.
  const int32_t stepsX = dx / kDragStepPixels;
  const int32_t stepsY = dy / kDragStepPixels;
  x += stepsX * kDragStepDots;
  y += stepsY * kDragStepDots;
  anchor.x += stepsX * kDragStepPixels;
  anchor.y += stepsY * kDragStepPixels;
  if (!IsInsideCanvas()) ClampToCanvas();
  // The old and new rectangles together, one pixel larger on each side.
  return before.United(CanvasRect()).Grown(1);
}

bool CBase::Refresh() {
  if (IsInsideCanvas()) return false;
  ClampToCanvas();
  return true;
}

void CBase::PlaceAt(int32_t left, int32_t top) {
  x = PixelsToDots(left);
  y = PixelsToDots(top);
  if (!IsInsideCanvas()) ClampToCanvas();
}

void CBase::AppendSortKey(std::vector<uint8_t>& list, uint8_t index) const {
  list.push_back(index);
  list.push_back(static_cast<uint8_t>(x / 8));
  list.push_back(static_cast<uint8_t>(y / 16));
}

bool SortByRowColumn(std::vector<uint8_t>& list) {
  if (list.size() % 3 != 0) return false;
  std::vector<std::array<uint8_t, 3>> keys;
  for (size_t i = 0; i < list.size(); i += 3) keys.push_back({list[i], list[i + 1], list[i + 2]});
  // Row first, then column; a stable sort keeps equal keys in their order.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
    // Example: the triples (5,3,1), (2,0,1), (7,9,0) leave the indexes 7, 2, 5.
    return a[2] != b[2] ? a[2] < b[2] : a[1] < b[1];
  });
  list.clear();
  for (const auto& k : keys) list.push_back(k[0]);
  return true;
}

}  // namespace pv570
