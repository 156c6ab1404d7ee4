// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/LcdRenderer.h"

#include <algorithm>
#include <vector>

#include "core/components/CBarTide.h"
#include "core/components/CFunction.h"
#include "core/components/CLight.h"
#include "core/components/CRegister.h"
#include "core/components/CUpLoadPic.h"
#include "core/datafiles/KeySymbolGlyphs.h"
#include "render/Stretch.h"
#include "render/TextDots.h"

namespace pv570 {
namespace {

// The scale passed to Scaled for glyph-based components: a component with doubleSize has every dot
// drawn as 2 x 2, otherwise 1 x 1.
int Factor(const CBase& component) { return component.doubleSize ? 2 : 1; }

// A missing glyph becomes an empty image rather than an error, so callers can test empty() and
// draw nothing.
DotImage Glyph(std::optional<WideGlyph> glyph) {
  return glyph ? DotImage::FromGlyph(*glyph) : DotImage();
}

// The key's glyph, with the hand in front of it, inverted for "反相".
DotImage KeyDots(const CFunction& key) {
  const DotImage symbol = Glyph(KeySymbolGlyph(key.face));
  // A key whose face has no symbol glyph paints nothing at all, not even the hand.
  if (symbol.empty()) return {};
  // With the hand the image is two symbol widths wide: for a 16-dot symbol the hand sits in
  // columns 0..15 and the symbol in 16..31.
  DotImage dots(symbol.width() * (key.hand ? 2 : 1), symbol.height());
  if (key.hand) dots.Paste(Glyph(KeySymbolGlyph(kHandSymbol)), 0, 0);
  dots.Paste(symbol, dots.width() - symbol.width(), 0);
  // Inversion comes after both pastes, so the hand is inverted together with the symbol.
  if (key.inverse) dots.Invert();
  return dots;
}

// Every component but the registers in list order, then the registers
// sorted by row and column, as the download's directory holds them.
std::vector<const CBase*> DirectoryOrder(const CMainView& screen) {
  std::vector<const CBase*> order, registers;
  for (const auto& component : screen.components) {
    (dynamic_cast<const CRegister*>(component.get()) ? registers : order).push_back(component.get());
  }
  // The sort is stable, so registers in the same 8 x 16 cell keep their list order; for example y
  // = 20, x = 9 falls in row 1, column 1.
  std::stable_sort(registers.begin(), registers.end(), [](const CBase* a, const CBase* b) {
    const int rowA = a->y / 16, rowB = b->y / 16;
    return rowA != rowB ? rowA < rowB : a->x / 8 < b->x / 8;
  });
  order.insert(order.end(), registers.begin(), registers.end());
  return order;
}

}  // namespace

DotImage LcdRenderer::Render(const CMainView& screen) const {
  DotImage lcd(kLcdWidth, kLcdHeight);
  // Each component is pasted over the dots already drawn, so the order decides which one wins
  // where they overlap.
  for (const CBase* component : DirectoryOrder(screen)) DrawComponent(lcd, *component);
  return lcd;
}

void LcdRenderer::DrawComponent(DotImage& lcd, const CBase& component) const {
  const int x = component.x, y = component.y;
  if (IsTextComponent(component)) {
    DotImage dots = TextDots(glyphs_, ShownText(component)).Scaled(Factor(component));
    if (component.inverse) dots.Invert();
    lcd.Paste(dots, x, y);
  } else if (auto* light = dynamic_cast<const CLight*>(&component)) {
    // Two lamp glyphs per face, plain then inverse: face 1 with inverse gives index 3. An index
    // past the table draws nothing.
    const size_t lamp = size_t(light->face) * 2 + light->inverse;
    if (lamp < kLampGlyphCount) lcd.Paste(DotImage::FromGlyph(kLampGlyphs[lamp]).Scaled(Factor(component)), x, y);
  } else if (auto* key = dynamic_cast<const CFunction*>(&component)) {
    if (!key->hidden) lcd.Paste(KeyDots(*key).Scaled(Factor(component)), x, y);
  } else if (auto* picture = dynamic_cast<const CUpLoadPic*>(&component)) {
    for (int row = 0; row < picture->Height(); ++row) {
      for (int column = 0; column < picture->Width(); ++column) {
        lcd.Set(x + column, y + row, picture->Dot(row, column));
      }
    }
  } else if (auto* graph = dynamic_cast<const CBarTide*>(&component)) {
    // The graph's area is cleared first, so a graph hides whatever earlier components drew beneath
    // it.
    lcd.Fill(x, y, graph->width, graph->height, false);
    lcd.Outline(x, y, graph->width, graph->height, true);
  }
}

QImage LcdImage(const DotImage& dots, int scale, const LcdColours& colours) {
  // Scales below 1 count as 1; for example 192 x 64 dots at scale 3 give a 576 x 192 image.
  const int k = std::max(scale, 1);
  return StretchNearest(DotsToImage(dots, colours.lit, colours.unlit), dots.width() * k, dots.height() * k);
}

}  // namespace pv570
