// SPDX-License-Identifier: GPL-3.0-or-later
// The light and key image set, made from the panel's own lamp and key glyphs.
#include <gtest/gtest.h>

#include "core/datafiles/KeySymbolGlyphs.h"
#include "render/CanvasColours.h"
#include "render/LightKeyImages.h"
#include "render/Stretch.h"

namespace pv570::test {
namespace {

// Each set image is expected to be its 16 x 16 glyph drawn in the lit and dark canvas colours and
// stretched by nearest neighbour to 36 x 36, so one dot becomes a block of two or three pixels.
QImage FromDots(const DotImage& dots) { return StretchNearest(DotsToImage(dots, kCanvasLit, kCanvasDark), 36, 36); }

// Only `a`, the image from the set, is converted to RGB32 before the comparison, so `b` must come
// out of FromDots in RGB32 for equal pictures to match.
bool Same(const QImage& a, const QImage& b) { return a.convertToFormat(QImage::Format_RGB32) == b; }

// A 16 x 16 glyph drawn as rows of '#' and '.'.
DotImage Art(const char* const (&rows)[16]) {
  // Each row string must hold at least 16 characters, and any character but '#' is an unlit dot.
  DotImage dots(16, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) dots.Set(x, y, rows[y][x] == '#');
  }
  return dots;
}

// The set holds the four lamps at 0 to 3, then three images for each of the 20 keys at 4 + 3k to 6
// + 3k, and then the hand at 64 and 65, which makes 66 in all. For example, key 2 takes 10, 11 and
// 12, and key 19 ends at 63. Any index outside 0 to 65 gives a null image.
TEST(LightKeyImages, SixtySixImagesInTheOrderOfTheSet) {
  const LightKeyImages set;
  for (int n = 0; n < LightKeyImages::kCount; ++n) EXPECT_EQ(set.Image(n).size(), QSize(36, 36)) << n;
  EXPECT_TRUE(set.Image(66).isNull());
  EXPECT_TRUE(set.Image(-1).isNull());

  for (size_t lamp = 0; lamp < 4; ++lamp) {
    EXPECT_TRUE(Same(set.Image(int(lamp)), FromDots(DotImage::FromGlyph(kLampGlyphs[lamp])))) << lamp;
  }
  for (int key = 0; key < 20; ++key) {
    const DotImage glyph = DotImage::FromGlyph(*KeySymbolGlyph(size_t(key)));
    EXPECT_TRUE(Same(set.Image(4 + 3 * key), FromDots(glyph))) << key;
    EXPECT_TRUE(Same(set.Image(5 + 3 * key), FromDots(LightKeyImages::Inverted(glyph)))) << key;
    EXPECT_TRUE(Same(set.Image(6 + 3 * key), FromDots(LightKeyImages::DottedOutline(glyph)))) << key;
  }
  // The hand has a plain and an inverted image but no dotted outline.
  const DotImage hand = DotImage::FromGlyph(*KeySymbolGlyph(kHandSymbol));
  EXPECT_TRUE(Same(set.Image(64), FromDots(hand)));
  EXPECT_TRUE(Same(set.Image(65), FromDots(LightKeyImages::Inverted(hand))));
}

// On the top row the frame runs from x = 2 to 13 at y = 1, so only the odd x survive, giving 3, 5,
// ..., 13. The cross inside the frame disappears completely.
TEST(LightKeyImages, DottedOutlineKeepsEveryOtherDotOfTheShapesEdgeAndDropsTheLegend) {
  // A rounded frame, closed by diagonal steps at the corners, with a legend.
  const DotImage key = Art({
      "................",
      "..############..",
      ".#............#.",
      "#..............#",
      "#......#.......#",
      "#......#.......#",
      "#....#####.....#",
      "#......#.......#",
      "#......#.......#",
      "#..............#",
      "#..............#",
      "#..............#",
      "#..............#",
      ".#............#.",
      "..############..",
      "................",
  });
  // Dots where x + y is even.
  const DotImage expected = Art({
      "................",
      "...#.#.#.#.#.#..",
      "..............#.",
      "...............#",
      "#...............",
      "...............#",
      "#...............",
      "...............#",
      "#...............",
      "...............#",
      "#...............",
      "...............#",
      "#...............",
      ".#..............",
      "..#.#.#.#.#.#...",
      "................",
  });
  EXPECT_EQ(LightKeyImages::DottedOutline(key), expected);
}

TEST(LightKeyImages, HiddenKeysShowNoLegend) {
  // Key 8 ("0") in its circle: nothing of the digit in the middle survives.
  const DotImage dotted = LightKeyImages::DottedOutline(DotImage::FromGlyph(*KeySymbolGlyph(8)));
  // This lower bound keeps an empty image from passing the check below.
  EXPECT_GT(dotted.LitCount(), 10);
  // Cells 5 to 10 in both directions lie inside the circle, where the digit's dots are drawn.
  for (int y = 5; y <= 10; ++y) {
    for (int x = 5; x <= 10; ++x) EXPECT_FALSE(dotted.Dot(x, y)) << x << "," << y;
  }
}

}  // namespace
}  // namespace pv570::test
