// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's dots: what each component puts on the 192 x 64 LCD.
#include <gtest/gtest.h>

#include "core/datafiles/KeySymbolGlyphs.h"
#include "render/LcdRenderer.h"
#include "render/TextDots.h"
#include "render/render_support.h"

namespace pv570::test {
namespace {

// Renders the JSON screen to panel dots with the test glyphs.
DotImage Lcd(const std::string& components) { return LcdRenderer(TestGlyphs()).Render(ScreenFromJson(components)); }

// The dots of `lcd` in the w x h rectangle at (x, y).
DotImage Part(const DotImage& lcd, int x, int y, int w, int h) {
  // Copies the w x h window at (x, y) into a fresh image, dot by dot.
  DotImage part(w, h);
  for (int row = 0; row < h; ++row) {
    for (int column = 0; column < w; ++column) part.Set(column, row, lcd.Dot(x + column, y + row));
  }
  return part;
}

// Takes its argument by value and returns the inverted copy.
DotImage Inverted(DotImage dots) {
  dots.Invert();
  return dots;
}

DotImage Key(size_t symbol) { return DotImage::FromGlyph(*KeySymbolGlyph(symbol)); }

TEST(LcdRenderer, TextsAreTheirGlyphsAtTheirDotPosition) {
  // "A" is one 8-dot cell and the two-byte character 0xB0 0xA1 is two cells, so the text is 24
  // dots wide.
  const DotImage ab = TextDots(TestGlyphs(), "A\xB0\xA1");  // "A啊"
  ASSERT_EQ(ab.width(), 24);
  const DotImage lcd = Lcd(R"([{"class": "CChars", "x": 5, "y": 3, "text": "A啊"}])");
  EXPECT_EQ(Part(lcd, 5, 3, 24, 16), ab);
  // Equal lit counts show that nothing outside the text's window is lit.
  EXPECT_EQ(lcd.LitCount(), ab.LitCount());

  // Double size doubles both ways; inverse lights the cells around the glyph.
  const DotImage big = Lcd(R"([{"class": "CChars", "x": 0, "y": 0, "doubleSize": 1, "inverse": 1, "text": "A"}])");
  // The doubled, inverted "A" fills 16 x 32 dots. The count check below shows no dot is lit beyond
  // it.
  EXPECT_EQ(Part(big, 0, 0, 16, 32), Inverted(TextDots(TestGlyphs(), "A").Scaled(2)));
  EXPECT_EQ(big.LitCount(), Inverted(TextDots(TestGlyphs(), "A").Scaled(2)).LitCount());

  // A register shows its sample, a dynamic text its first row, padded.
  EXPECT_EQ(Part(Lcd(R"([{"class": "CRegister", "x": 8, "y": 16, "digits": 3, "decimals": 1}])"), 8, 16, 32, 16),
            TextDots(TestGlyphs(), "12.3"));
  // The dynamic text shows "x" padded with spaces to the 3 cells of its longest text "yyy", all
  // inverted.
  EXPECT_EQ(Part(Lcd(R"([{"class": "CDynamic", "x": 0, "y": 0, "inverse": 1, "texts": ["", "x", "yyy"],
                          "values": [0, 1, 2], "valueStrings": ["", "1", "2"]}])"),
                 0, 0, 24, 16),
            Inverted(TextDots(TestGlyphs(), "x  ")));
}

TEST(LcdRenderer, LightsShowTheLampOfBitZeroAndKeysTheirSymbol) {
  const DotImage lights = Lcd(R"([{"class": "CLight", "x": 0, "y": 0, "face": 1, "inverse": 1},
                                 {"class": "CLight", "x": 16, "y": 0, "face": 0, "doubleSize": 1}])");
  // Face 1 with inverse draws lamp glyph 3. Face 0 without it draws glyph 0, doubled to 32 x 32.
  EXPECT_EQ(Part(lights, 0, 0, 16, 16), DotImage::FromGlyph(kLampGlyphs[3]));
  EXPECT_EQ(Part(lights, 16, 0, 32, 32), DotImage::FromGlyph(kLampGlyphs[0]).Scaled(2));

  const DotImage keys = Lcd(R"([{"class": "CFunction", "x": 0, "y": 0, "face": 5},
                               {"class": "CFunction", "x": 16, "y": 0, "face": 5, "inverse": 1},
                               {"class": "CFunction", "x": 32, "y": 0, "face": 2, "hand": 1},
                               {"class": "CFunction", "x": 64, "y": 0, "face": 5, "hidden": 1, "hand": 1},
                               {"class": "CFunction", "x": 0, "y": 16, "face": 0, "doubleSize": 1}])");
  EXPECT_EQ(Part(keys, 0, 0, 16, 16), Key(5));
  EXPECT_EQ(Part(keys, 16, 0, 16, 16), Inverted(Key(5)));
  // A key with a hand shows the hand symbol in its own cell, then the key's symbol in the next 16
  // dots.
  EXPECT_EQ(Part(keys, 32, 0, 16, 16), Key(kHandSymbol));
  EXPECT_EQ(Part(keys, 48, 0, 16, 16), Key(2));
  // The hidden key with a hand leaves both of its 16-dot cells dark.
  EXPECT_EQ(Part(keys, 64, 0, 32, 16).LitCount(), 0);  // hidden: nothing on the panel
  EXPECT_EQ(Part(keys, 0, 16, 32, 32), Key(0).Scaled(2));
}

TEST(LcdRenderer, PicturesAreTheirDotsAndGraphsTheirOutline) {
  const DotImage lcd = Lcd(R"([{"class": "CUpLoadPic", "x": 3, "y": 2, "width": 3, "height": 2, "rows": ["#.#", ".#."]},
                              {"class": "CBar", "x": 20, "y": 0, "width": 16, "height": 20},
                              {"class": "CTide", "x": 40, "y": 10, "width": 30, "height": 16}])");
  EXPECT_TRUE(lcd.Dot(3, 2) && !lcd.Dot(4, 2) && lcd.Dot(5, 2) && lcd.Dot(4, 3));
  DotImage bar(16, 20);
  bar.Outline(0, 0, 16, 20, true);
  // A bar and a trend show only their one-dot outline. The total lit count below leaves room for
  // nothing but the picture's 3 dots.
  EXPECT_EQ(Part(lcd, 20, 0, 16, 20), bar);
  DotImage trend(30, 16);
  trend.Outline(0, 0, 30, 16, true);
  EXPECT_EQ(Part(lcd, 40, 10, 30, 16), trend);
  EXPECT_EQ(lcd.LitCount(), 3 + bar.LitCount() + trend.LitCount());
}

TEST(LcdRenderer, ComponentsAreDrawnInTheDownloadsDirectoryOrder) {
  // Registers come last, whatever their place in the list; a later
  // component covers an earlier one.
  const DotImage lcd = Lcd(R"([{"class": "CRegister", "x": 0, "y": 0, "digits": 1},
                              {"class": "CChars", "x": 0, "y": 0, "inverse": 1, "text": " "}])");
  // The register is drawn after the inverse space that covers it, so its "1" shows unchanged.
  EXPECT_EQ(Part(lcd, 0, 0, 8, 16), TextDots(TestGlyphs(), "1"));
  // Among the others the list order holds: the head first, the tail on top.
  const DotImage texts = Lcd(R"([{"class": "CChars", "x": 0, "y": 0, "text": "A"},
                                {"class": "CChars", "x": 0, "y": 0, "inverse": 1, "text": " "}])");
  // 8 x 16 dots is the whole cell lit: the later inverse space covers the "A".
  EXPECT_EQ(texts.LitCount(), 8 * 16);
}

TEST(LcdRenderer, ImagesShowEveryDotAsASquare) {
  DotImage dots(3, 2);
  dots.Set(1, 0, true);
  // Each dot becomes a 4 x 4 square. The lit dot (1, 0) fills pixels x 4..7, y 0..3 in the first
  // colour, and the rest takes the second.
  const QImage image = LcdImage(dots, 4, LcdColours{0xFFFFFFFF, 0xFF000000});
  ASSERT_EQ(image.size(), QSize(12, 8));
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 12; ++x) EXPECT_EQ(image.pixel(x, y) == 0xFFFFFFFF, x / 4 == 1 && y / 4 == 0) << x << "," << y;
  }
  // At scale 1 the full 192 x 64 panel maps one pixel to each dot.
  EXPECT_EQ(LcdImage(DotImage(192, 64), 1).size(), QSize(192, 64));
}

}  // namespace
}  // namespace pv570::test
