// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/datafiles/DotImage.h"

#include <algorithm>

namespace pv570 {
namespace {

template <size_t N>
DotImage GlyphDots(const std::array<uint8_t, N>& glyph) {
  const int width = static_cast<int>(N / 2);
  DotImage dots(width, kGlyphHeight);
  for (int y = 0; y < kGlyphHeight; ++y) {
    for (int x = 0; x < width; ++x) dots.Set(x, y, GlyphDot(glyph, x, y));
  }
  return dots;
}

}  // namespace

// Sizes are clamped before the vector is allocated, so dots_ always holds exactly width_ * height_
// bytes, all 0. For example, (-3, 5) gives an empty 0 x 5 image.
DotImage::DotImage(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), dots_(size_t(width_) * size_t(height_), 0) {}

DotImage DotImage::FromGlyph(const WideGlyph& glyph) { return GlyphDots(glyph); }
DotImage DotImage::FromGlyph(const NarrowGlyph& glyph) { return GlyphDots(glyph); }

// Dots are stored row by row, so (x, y) is at index y * width + x. On a 10-wide image, (3, 2) is
// byte 23.
bool DotImage::Dot(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  return dots_[size_t(y) * size_t(width_) + size_t(x)] != 0;
}

void DotImage::Set(int x, int y, bool lit) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  dots_[size_t(y) * size_t(width_) + size_t(x)] = lit ? 1 : 0;
}

// The rectangle is clipped to the image before any write. For example, Fill(-2, 0, 5, 1) on a
// 10-wide image sets only columns 0..2, and a w or h of 0 or less leaves the loops empty.
void DotImage::Fill(int x, int y, int w, int h, bool lit) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
  for (int row = y0; row < y1; ++row) {
    for (int column = x0; column < x1; ++column) dots_[size_t(row) * size_t(width_) + size_t(column)] = lit ? 1 : 0;
  }
}

// The outline is four one-dot Fills: the top row, the bottom row, the left column and the right
// column. The corners are written twice, and a 1 x 1 rectangle sets a single dot.
void DotImage::Outline(int x, int y, int w, int h, bool lit) {
  if (w <= 0 || h <= 0) return;
  Fill(x, y, w, 1, lit);
  Fill(x, y + h - 1, w, 1, lit);
  Fill(x, y, 1, h, lit);
  Fill(x + w - 1, y, 1, h, lit);
}

// Each dot goes through Set, so the parts of src that fall outside this image are dropped. Unlit
// dots of src also overwrite what lies under them.
void DotImage::Paste(const DotImage& src, int x, int y) {
  for (int row = 0; row < src.height_; ++row) {
    for (int column = 0; column < src.width_; ++column) Set(x + column, y + row, src.Dot(column, row));
  }
}

void DotImage::Invert() {
  for (auto& dot : dots_) dot = dot ? 0 : 1;
}

// Output dot (x, y) copies source dot (x / factor, y / factor). With factor 2, an 8 x 16 glyph
// becomes 16 x 32 and source dot (3, 5) fills (6..7, 10..11).
DotImage DotImage::Scaled(int factor) const {
  if (factor <= 1) return *this;
  DotImage out(width_ * factor, height_ * factor);
  for (int y = 0; y < out.height_; ++y) {
    for (int x = 0; x < out.width_; ++x) out.Set(x, y, Dot(x / factor, y / factor));
  }
  return out;
}

int DotImage::LitCount() const { return static_cast<int>(std::count(dots_.begin(), dots_.end(), uint8_t{1})); }

}  // namespace pv570
