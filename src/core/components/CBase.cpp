#include "core/components/CBase.h"

#include <algorithm>
#include <array>

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"

namespace pv570 {

CBase::CBase(const ProtocolProfile& protocol) {
  switch (protocol.code) {
    case 3: case 16: case 19: case 21: case 25: case 34: address = 1; break;
    case 5: address = 16; break;
    default: address = 0; break;
  }
  station = DefaultComponentStation(protocol.code);
}

uint8_t DefaultComponentStation(uint8_t protocolCode) {
  switch (protocolCode) {
    case 2: return 2;
    case 5: case 11: case 17: case 18: case 22: case 36: return 0;
    default: return 1;
  }
}

void CBase::Serialize(ArchiveWriter& ar) const {
  ar.U8(kind);
  ar.I32(x);
  ar.I32(y);
}

void CBase::Serialize(ArchiveReader& ar) {
  kind = ar.U8();
  x = ar.I32();
  y = ar.I32();
}

void CBase::ToJson(Json& j) const {
  j["kind"] = kind;
  j["x"] = x;
  j["y"] = y;
}

void CBase::FromJson(const Json& j) {
  JsonGet(j, "x", x);
  JsonGet(j, "y", y);
}

void CBase::BuildRecord(RecordContext& /*context*/) {
  record.assign(recordLength, 0);
  if (record.size() >= 2) {
    record[0] = static_cast<uint8_t>(x);
    record[1] = static_cast<uint8_t>(y);
  }
}

void CBase::AppendDirectoryEntry(std::vector<uint8_t>& image, uint16_t& runningAddress) const {
  image.push_back(kind);
  image.push_back(static_cast<uint8_t>(runningAddress >> 8));
  image.push_back(static_cast<uint8_t>(runningAddress));
  runningAddress = static_cast<uint16_t>(runningAddress + recordLength);
}

void CBase::SetDecimalMode(uint8_t value, int /*which*/) { decimalMode = value; }

bool CBase::IsInsideCanvas() const {
  return rect.left >= 0 && rect.top >= 0 && rect.right <= kCanvasWidth && rect.bottom <= kCanvasHeight;
}

void CBase::ClampToCanvas() {
  const int32_t width = rect.width();
  const int32_t height = rect.height();
  if (rect.left < 0) {
    rect.left = 0;
    x = 0;
    rect.right = width;
  }
  if (rect.top < 0) {
    rect.top = 0;
    y = 0;
    rect.bottom = height;
  }
  if (rect.right > kCanvasWidth) {
    rect.right = kCanvasWidth;
    x = PixelsToDots(kCanvasWidth - width);
    rect.left = kCanvasWidth - width;
  }
  if (rect.bottom > kCanvasHeight) {
    rect.bottom = kCanvasHeight;
    y = PixelsToDots(kCanvasHeight - height);
    rect.top = kCanvasHeight - height;
  }
}

Rect CBase::DragBy(Point mouse, Point& anchor) {
  const int32_t dx = mouse.x - anchor.x;
  const int32_t dy = mouse.y - anchor.y;
  if (dx == 0 && dy == 0) return rect;
  if (std::abs(dx) <= 8 && std::abs(dy) <= 8) return rect;
  const Rect before = rect;
  const int32_t stepsX = dx / kDragStepPixels;
  const int32_t stepsY = dy / kDragStepPixels;
  x += stepsX * kDragStepDots;
  y += stepsY * kDragStepDots;
  anchor.x += stepsX * kDragStepPixels;
  anchor.y += stepsY * kDragStepPixels;
  MoveTo(rect.left + stepsX * kDragStepPixels, rect.top + stepsY * kDragStepPixels);
  if (!IsInsideCanvas()) ClampToCanvas();
  return before.United(rect).Grown(1);
}

bool CBase::Refresh() {
  MoveTo(rect.left, rect.top);
  if (IsInsideCanvas()) return false;
  ClampToCanvas();
  return true;
}

void CBase::PlaceAt(int32_t left, int32_t top) {
  MoveTo(left, top);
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
    return a[2] != b[2] ? a[2] < b[2] : a[1] < b[1];
  });
  list.clear();
  for (const auto& k : keys) list.push_back(k[0]);
  return true;
}

}  // namespace pv570
