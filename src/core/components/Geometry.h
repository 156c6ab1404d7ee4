// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Canvas geometry: the 192 x 64 dot LCD shown at 2.25 pixels per dot on a
// 432 x 144 pixel editor canvas.

#include <algorithm>
#include <cstdint>

namespace pv570 {

inline constexpr int kLcdWidth = 192;
inline constexpr int kLcdHeight = 64;
inline constexpr int kCanvasWidth = 432;
inline constexpr int kCanvasHeight = 144;
inline constexpr int kCellPixelsX = 18;  // one byte of text, 8 dots
inline constexpr int kCellPixelsY = 36;  // 16 dots
inline constexpr int kDragStepPixels = 9;
inline constexpr int kDragStepDots = 4;

// dots = integer part of (pixels x 4/9 + 0.5)
inline int32_t PixelsToDots(int32_t pixels) { return static_cast<int32_t>(pixels * 4.0 / 9.0 + 0.5); }
// pixels = integer part of (dots x 2.25 + 0.5). A file may hold any 32-bit
// position; far outside the canvas every position is as good as another, so
// it is held to a range in which rectangles cannot overflow.
inline constexpr int32_t kFarDots = 1 << 20;
inline int32_t DotsToPixels(int32_t dots) {
  return static_cast<int32_t>(std::clamp(dots, -kFarDots, kFarDots) * 2.25 + 0.5);
}

struct Point {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  int32_t width() const { return right - left; }
  int32_t height() const { return bottom - top; }
  bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  Rect United(const Rect& o) const {
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
  }
  Rect Grown(int32_t d) const { return {left - d, top - d, right + d, bottom + d}; }
  bool operator==(const Rect&) const = default;
};

}  // namespace pv570
