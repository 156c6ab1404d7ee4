// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/LightKeyImages.h"

#include <vector>

#include "core/components/CLightFunc.h"
#include "core/datafiles/KeySymbolGlyphs.h"
#include "render/CanvasColours.h"
#include "render/Stretch.h"

namespace pv570 {
namespace {

constexpr int kKeyCount = 20;

QImage ImageOf(const DotImage& dots) {
  return StretchNearest(DotsToImage(dots, kCanvasLit, kCanvasDark), CLightFunc::kImagePixels,
                        CLightFunc::kImagePixels);
}

DotImage KeyDots(size_t symbol) {
  auto glyph = KeySymbolGlyph(symbol);
  return glyph ? DotImage::FromGlyph(*glyph) : DotImage(kGlyphHeight, kGlyphHeight);
}

// The unlit dots reachable from outside the glyph through unlit dots, moving
// only up, down, left and right, so a ring drawn with diagonal steps still
// closes.
DotImage Outside(const DotImage& glyph) {
  const int w = glyph.width(), h = glyph.height();
  DotImage outside(w, h);
  std::vector<std::pair<int, int>> stack;
  auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h || glyph.Dot(x, y) || outside.Dot(x, y)) return;
    outside.Set(x, y, true);
    stack.emplace_back(x, y);
  };
  for (int x = 0; x < w; ++x) {
    visit(x, 0);
    visit(x, h - 1);
  }
  for (int y = 0; y < h; ++y) {
    visit(0, y);
    visit(w - 1, y);
  }
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    stack.pop_back();
    visit(x + 1, y);
    visit(x - 1, y);
    visit(x, y + 1);
    visit(x, y - 1);
  }
  return outside;
}

}  // namespace

DotImage LightKeyImages::Inverted(const DotImage& glyph) {
  DotImage inverted = glyph;
  inverted.Invert();
  return inverted;
}

DotImage LightKeyImages::DottedOutline(const DotImage& glyph) {
  const DotImage outside = Outside(glyph);
  // The shape is everything not outside; its edge the dots of it that touch
  // the outside (or the glyph's border) up, down, left or right.
  auto inShape = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < glyph.width() && y < glyph.height() && !outside.Dot(x, y);
  };
  DotImage dotted(glyph.width(), glyph.height());
  for (int y = 0; y < glyph.height(); ++y) {
    for (int x = 0; x < glyph.width(); ++x) {
      const bool edge = inShape(x, y) && (!inShape(x + 1, y) || !inShape(x - 1, y) || !inShape(x, y + 1) ||
                                          !inShape(x, y - 1));
      dotted.Set(x, y, edge && (x + y) % 2 == 0);
    }
  }
  return dotted;
}

LightKeyImages::LightKeyImages() {
  for (size_t lamp = 0; lamp < kLampGlyphCount; ++lamp) {
    images_[lamp] = ImageOf(DotImage::FromGlyph(kLampGlyphs[lamp]));
  }
  for (int key = 0; key < kKeyCount; ++key) {
    const DotImage glyph = KeyDots(size_t(key));
    const size_t first = size_t(kFirstKeyImage + 3 * key);
    images_[first] = ImageOf(glyph);
    images_[first + 1] = ImageOf(Inverted(glyph));
    images_[first + 2] = ImageOf(DottedOutline(glyph));
  }
  const DotImage hand = KeyDots(kHandSymbol);
  images_[kHandImage] = ImageOf(hand);
  images_[kHandImage + 1] = ImageOf(Inverted(hand));
}

const QImage& LightKeyImages::Image(int n) const {
  if (n < 0 || n >= kCount) return none_;
  return images_[size_t(n)];
}

}  // namespace pv570
