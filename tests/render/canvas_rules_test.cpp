// SPDX-License-Identifier: GPL-3.0-or-later
// The pixel rules of the editor canvas, checked pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/components/CRegister.h"
#include "render/CanvasColours.h"
#include "render/CanvasRenderer.h"
#include "render/GraphImages.h"
#include "render/Stretch.h"
#include "render/TextDots.h"
#include "render/render_support.h"

namespace pv570::test {
namespace {

QImage Canvas(const std::string& components, CanvasFrame frame = {}) {
  return CanvasRenderer(TestGlyphs()).Render(ScreenFromJson(components), frame);
}

// The screen with its head component framed, as the editor shows a selection.
QImage CanvasWithHeadSelected(const std::string& components) {
  const CMainView screen = ScreenFromJson(components);
  CanvasFrame frame;
  frame.selected = {screen.components.front().get()};
  return CanvasRenderer(TestGlyphs()).Render(screen, frame);
}

// The rectangle's pixels all of one colour.
bool AllOf(const QImage& image, const QRect& r, QRgb colour) {
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      if (image.pixel(x, y) != colour) return false;
    }
  }
  return true;
}

TEST(CanvasStretch, DotsTakeTheRoundedShareOfPixels) {
  // Eight dots of different colours stretched to one 18-pixel cell.
  QImage dots(8, 1, QImage::Format_RGB32);
  for (int x = 0; x < 8; ++x) dots.setPixel(x, 0, qRgb(x, 0, 0));
  const QImage cell = StretchNearest(dots, 18, 1);
  std::vector<int> runs(8, 0);
  for (int x = 0; x < 18; ++x) ++runs[size_t(qRed(cell.pixel(x, 0)))];
  EXPECT_EQ(runs, (std::vector<int>{2, 3, 2, 2, 2, 3, 2, 2}));

  // Twice the size doubles every pixel.
  const QImage doubled = StretchNearest(dots, 16, 2);
  for (int x = 0; x < 16; ++x) EXPECT_EQ(qRed(doubled.pixel(x, 1)), x / 2) << x;
}

TEST(CanvasText, EveryByteIsACellOf18By36PixelsFilledWithTheBackground) {
  // Spaces have no lit dot: an inverse text is a white block of its cells.
  struct Case {
    const char* json;
    QRect cells;
  };
  const Case cases[] = {
      {R"([{"class": "CChars", "x": 4, "y": 8, "inverse": 1, "text": "   "}])", QRect(9, 18, 3 * 18, 36)},
      {R"([{"class": "CChars", "x": 4, "y": 8, "inverse": 1, "doubleSize": 1, "text": "  "}])",
       QRect(9, 18, 2 * 36, 72)},
      {R"([{"class": "CDynamic", "x": 0, "y": 0, "inverse": 1, "texts": ["", "   ", "     "],
            "values": [0, 1, 2], "valueStrings": ["", "1", "2"]}])",
       QRect(0, 0, 5 * 18, 36)},
  };
  for (const auto& c : cases) {
    const QImage image = Canvas(c.json);
    EXPECT_TRUE(AllOf(image, c.cells, kCanvasLit)) << c.json;
    EXPECT_TRUE(AllOf(image, QRect(c.cells.right() + 1, c.cells.top(), 1, c.cells.height()), kCanvasDark)) << c.json;
    EXPECT_TRUE(AllOf(image, QRect(c.cells.left(), c.cells.bottom() + 1, c.cells.width(), 1), kCanvasDark)) << c.json;
  }
}

TEST(CanvasText, AmpersandIsDrawnAsItsGlyphAndInverseSwapsTheColours) {
  const DotImage amp = TextDots(TestGlyphs(), "&");
  ASSERT_GT(amp.LitCount(), 0);
  const QImage normal = Canvas(R"([{"class": "CChars", "x": 0, "y": 0, "text": "&"}])").copy(0, 0, 18, 36);
  const QImage inverse =
      Canvas(R"([{"class": "CChars", "x": 0, "y": 0, "inverse": 1, "text": "&"}])").copy(0, 0, 18, 36);
  EXPECT_TRUE(SamePixels(normal, StretchNearest(DotsToImage(amp, kCanvasLit, kCanvasDark), 18, 36)));
  EXPECT_TRUE(SamePixels(inverse, StretchNearest(DotsToImage(amp, kCanvasDark, kCanvasLit), 18, 36)));
}

TEST(CanvasText, RegisterWidthCountsSignAndPointCells) {
  struct Case {
    int digits, decimals, signedFlag;
    const char* shown;
    int cells;
  };
  const Case cases[] = {
      {5, 0, 0, "12345", 5},   {5, 2, 1, "-123.45", 7}, {4, 4, 0, "0.1234", 6},
      {3, 3, 1, "-0.123", 6},  {1, 0, 0, "1", 1},
  };
  for (const auto& c : cases) {
    const std::string json = R"([{"class": "CRegister", "x": 0, "y": 0, "digits": )" + std::to_string(c.digits) +
                             R"(, "decimals": )" + std::to_string(c.decimals) + R"(, "signedFlag": )" +
                             std::to_string(c.signedFlag) + "}]";
    const CMainView screen = ScreenFromJson(json);
    EXPECT_EQ(screen.components[0]->CanvasRect().width(), c.cells * 18) << json;
    EXPECT_EQ(ShownText(*screen.components[0]), c.shown);
    // The sample fills the cells exactly as a text of the same bytes does.
    const std::string text = std::string(R"([{"class": "CChars", "x": 0, "y": 0, "text": ")") + c.shown + "\"}]";
    EXPECT_TRUE(SamePixels(Canvas(json), Canvas(text))) << json;
  }
}

TEST(CanvasText, ASampleWiderThanTheRegisterIsCutAtItsRectangle) {
  // Decimals beyond the digits: the width has no point cells, "0.12" is cut
  // after two cells.
  const QImage image = Canvas(R"([{"class": "CRegister", "x": 0, "y": 0, "digits": 2, "decimals": 3}])");
  const QImage twoCells = Canvas(R"([{"class": "CChars", "x": 0, "y": 0, "text": "0."}])");
  EXPECT_TRUE(SamePixels(image, twoCells));
}

TEST(CanvasText, CharactersWithoutAGlyphShowAsABox) {
  // 0x81 0x40 is GBK but not GB2312: the panel has no glyph for it.
  const DotImage dots = TextDots(TestGlyphs(), std::string("\x81\x40", 2));
  ASSERT_EQ(dots.width(), 16);
  for (int x = 1; x <= 14; ++x) EXPECT_TRUE(dots.Dot(x, 1) && dots.Dot(x, 14)) << x;
  EXPECT_EQ(dots.LitCount(), 4 * 13);
  // A lead byte at the end takes its one cell.
  EXPECT_EQ(TextDots(TestGlyphs(), "A\xB0").width(), 16);
}

TEST(CanvasGraphs, BarSplitsItsBodyIntoALitThirdAtTheSideItGrowsFrom) {
  // 16 x 48 dots is 36 x 108 pixels; 48 x 16 dots is 108 x 36.
  struct Case {
    int direction;
    QPoint lit, dark;  // pixels on either side of the split
    int split;
  };
  const Case cases[] = {
      {0, QPoint(20, 72), QPoint(20, 71), 72},  // up: T + 2h/3, lit below
      {1, QPoint(20, 35), QPoint(20, 36), 36},  // down: T + h/3, lit above
      {2, QPoint(72, 12), QPoint(71, 12), 72},  // left: L + 2w/3, lit right
      {3, QPoint(35, 12), QPoint(36, 12), 36},  // right: L + w/3, lit left
  };
  for (const auto& c : cases) {
    const bool vertical = c.direction < 2;
    const std::string json = std::string(R"([{"class": "CBar", "x": 0, "y": 0, "width": )") +
                             (vertical ? "16" : "48") + R"(, "height": )" + (vertical ? "48" : "16") +
                             R"(, "direction": )" + std::to_string(c.direction) + "}]";
    const CMainView screen = ScreenFromJson(json);
    EXPECT_EQ(BarSplit(screen.components[0]->CanvasRect(), static_cast<BarDirection>(c.direction)), c.split);
    const QImage image = Canvas(json);
    EXPECT_EQ(image.pixel(c.lit), kCanvasLit) << json;
    EXPECT_EQ(image.pixel(c.dark), kCanvasDark) << json;
  }
}

TEST(CanvasGraphs, BarTicksGoOnTheLongerEdge) {
  // Narrower than high: ticks on the left edge, at T + h/2 reaching L - 1.
  QImage tall = Canvas(R"([{"class": "CBar", "x": 8, "y": 0, "width": 16, "height": 48}])");
  EXPECT_EQ(tall.pixel(17, 53), kCanvasLit);  // L = 18, T + h/2 = 54: the pen covers rows 53, 54
  EXPECT_EQ(tall.pixel(17, 54), kCanvasLit);
  EXPECT_EQ(tall.pixel(17, 60), kCanvasDark);
  // Wider: ticks on the bottom edge, in the strip below the body.
  QImage wide = Canvas(R"([{"class": "CBar", "x": 0, "y": 0, "width": 48, "height": 16, "direction": 3}])");
  EXPECT_EQ(wide.pixel(53, 34), kCanvasLit);  // L + w/2 = 54 from B - 1 to B - 4
  EXPECT_EQ(wide.pixel(53, 33), kCanvasLit);
  EXPECT_EQ(wide.pixel(60, 34), kCanvasDark);
}

TEST(CanvasGraphs, TrendCurvePassesThroughItsFivePoints) {
  // 96 x 48 dots at (0, 16): the rectangle (0, 36, 216, 144), w 216, h 108.
  const CMainView screen = ScreenFromJson(R"([{"class": "CTide", "x": 0, "y": 16, "width": 96, "height": 48}])");
  ASSERT_EQ(screen.components[0]->CanvasRect(), (Rect{0, 36, 216, 144}));
  const TrendCurve curve = TrendCurvePoints(screen.components[0]->CanvasRect());
  const QPoint expected[5] = {{5, 108}, {54, 63}, {108, 117}, {162, 90}, {215, 117}};
  const QImage image = CanvasRenderer(TestGlyphs()).Render(screen);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(curve.points[i], expected[i]) << i;
    EXPECT_EQ(image.pixel(expected[i]), kCanvasLit) << i;
  }
  // Between the peaks the curve leaves the panel dark.
  EXPECT_EQ(image.pixel(54, 100), kCanvasDark);
  // The horizontal axis at B - 5 = 139 and the vertical one at L + 5.
  EXPECT_EQ(image.pixel(100, 139), kCanvasLit);
  EXPECT_EQ(image.pixel(5, 80), kCanvasLit);
}

TEST(CanvasGraphs, AGraphOnThePanelsLastRowAndColumnKeepsItsFrameOnTheCanvas) {
  // (2, 46) and 190 x 18 dots end on dots 192 and 64; the corner (5, 104)
  // and the size (428 x 41) rounded apart would end on pixels 433 and 145.
  const std::string bar = R"([{"class": "CBar", "x": 2, "y": 46, "width": 190, "height": 18, "direction": 1}])";
  const CMainView screen = ScreenFromJson(bar);
  ASSERT_EQ(screen.components[0]->CanvasRect(), (Rect{5, 104, 433, 145}));
  EXPECT_EQ(DrawnRect(*screen.components[0]), (Rect{5, 104, 432, 144}));
  // The frame is two pixels wide on the last row and column, as at the top.
  const QImage image = Canvas(bar);
  for (const QPoint p : {QPoint(200, 104), QPoint(200, 105), QPoint(200, 142), QPoint(200, 143), QPoint(430, 130),
                         QPoint(431, 130)}) {
    EXPECT_EQ(image.pixel(p), kCanvasLit) << p.x() << ", " << p.y();
  }
  // The trend's axis keeps its place above the bottom: B - 5 = 139.
  const QImage trend = Canvas(R"([{"class": "CTide", "x": 2, "y": 46, "width": 190, "height": 18}])");
  EXPECT_EQ(trend.pixel(100, 139), kCanvasLit);
  EXPECT_EQ(trend.pixel(100, 140), kCanvasDark);
  // A graph reaching past the panel is drawn at its own size.
  const CMainView past = ScreenFromJson(R"([{"class": "CTide", "x": 4, "y": 50, "width": 190, "height": 18}])");
  EXPECT_EQ(DrawnRect(*past.components[0]), past.components[0]->CanvasRect());
}

int BluePixels(const QImage& image, const QRect& r) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) n += image.pixel(x, y) == kSelectionBlue;
  }
  return n;
}

// Whether the two images agree in every pixel of the rectangle.
bool SameIn(const QImage& a, const QImage& b, const QRect& r) { return a.copy(r) == b.copy(r); }

TEST(CanvasFrames, TheOutlineLiesJustOutsideTheDotsItFrames) {
  // Inverse texts: lit blocks that show any frame drawn over them.
  struct Case {
    const char* json;
    QRect component;  // its canvas pixels
    QRect outline;    // the outline's outer edge, kept on the canvas
  };
  const Case cases[] = {
      {R"([{"class": "CChars", "x": 8, "y": 8, "inverse": 1, "text": "AB"}])", QRect(18, 18, 36, 36),
       QRect(16, 16, 40, 40)},
      // On the LCD's edges the outline takes the edge pixels: there is no
      // room beyond them.
      {R"([{"class": "CChars", "x": 0, "y": 0, "inverse": 1, "text": "AB"}])", QRect(0, 0, 36, 36),
       QRect(0, 0, 38, 38)},
      {R"([{"class": "CChars", "x": 176, "y": 48, "inverse": 1, "text": "AB"}])", QRect(396, 108, 36, 36),
       QRect(394, 106, 38, 38)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const QImage plain = Canvas(c.json);
    const QImage framed = CanvasWithHeadSelected(c.json);
    const QRect ring = c.outline;
    const QRect inside = ring.adjusted(2, 2, -2, -2);
    // The ring is solid blue, and nothing else is.
    EXPECT_EQ(BluePixels(framed, framed.rect()), ring.width() * ring.height() - inside.width() * inside.height());
    EXPECT_EQ(BluePixels(framed, inside), 0);
    EXPECT_TRUE(SameIn(plain, framed, inside));
    // Off the edges, every dot of the component is left as it was.
    if (c.component.intersected(inside) == c.component) {
      EXPECT_TRUE(SameIn(plain, framed, c.component));
    }
  }
}

TEST(CanvasFrames, HandlesMarkTheHeadOfSeveralOnly) {
  const std::string json = R"([{"class": "CLight", "x": 8, "y": 8}, {"class": "CLight", "x": 40, "y": 8}])";
  const CMainView screen = ScreenFromJson(json);
  const CanvasRenderer renderer(TestGlyphs());
  CanvasFrame both;
  both.selected = {screen.components[0].get(), screen.components[1].get()};
  const QImage image = renderer.Render(screen, both);
  // The head at (18, 18, 54, 54): its outline from (16, 16) to (55, 55), a
  // 6-pixel handle centred on each corner of the ring, white in the middle.
  for (const QPoint corner : {QPoint(14, 14), QPoint(52, 14), QPoint(14, 52), QPoint(52, 52)}) {
    SCOPED_TRACE(corner.x() * 1000 + corner.y());
    EXPECT_EQ(BluePixels(image, QRect(corner, QSize(6, 6))), 32);
    EXPECT_EQ(image.pixel(corner + QPoint(2, 2)), kCanvasLit);
  }
  // The other one is outlined (from (88, 16)), without handles.
  EXPECT_EQ(image.pixel(88, 16), kSelectionBlue);
  EXPECT_NE(image.pixel(86, 14), kSelectionBlue);
  // One alone has no handles either.
  EXPECT_NE(CanvasWithHeadSelected(json).pixel(14, 14), kSelectionBlue);
}

// Relative luminance and contrast ratio as WCAG 2 defines them.
double Luminance(QRgb c) {
  auto linear = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}
double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(CanvasFrames, SelectionBlueStandsOutOnLitAndOnDarkDots) {
  // 3 : 1 is what a graphical object needs against what is next to it.
  EXPECT_GE(Contrast(kSelectionBlue, kCanvasLit), 3.0);
  EXPECT_GE(Contrast(kSelectionBlue, kCanvasDark), 3.0);
}

TEST(CanvasFrames, BandAndInsertFramesAreDottedInTheSelectionBlue) {
  const std::string json = R"([{"class": "CLight", "x": 8, "y": 8}])";
  CanvasFrame inserting;
  inserting.insertFrame = Rect{99, 45, 207, 81};
  const QImage insert = Canvas(json, inserting);
  EXPECT_EQ(insert.pixel(99, 45), kSelectionBlue);
  EXPECT_EQ(insert.pixel(207, 81), kSelectionBlue);
  EXPECT_EQ(insert.pixel(100, 45), kCanvasDark);  // every other pixel
  CanvasFrame band;
  band.band = Rect{0, 0, 431, 143};
  const QImage banded = Canvas(json, band);
  EXPECT_EQ(banded.pixel(0, 0), kSelectionBlue);
  EXPECT_EQ(banded.pixel(2, 0), kSelectionBlue);
  EXPECT_EQ(banded.pixel(1, 0), kCanvasDark);
  // Nothing selected, nothing inserting: no frame at all.
  EXPECT_EQ(BluePixels(Canvas(json), insert.rect()), 0);
}

TEST(CanvasOrder, TheHeadIsDrawnOverTheComponentsAfterIt) {
  const char* block = R"({"class": "CChars", "x": 0, "y": 0, "inverse": 1, "text": "    "})";
  const char* trend = R"({"class": "CTide", "x": 8, "y": 8, "width": 40, "height": 40})";
  const QPoint overlap(40, 30);  // inside both, away from the trend's lines
  EXPECT_EQ(Canvas(std::string("[") + block + "," + trend + "]").pixel(overlap), kCanvasLit);
  EXPECT_EQ(Canvas(std::string("[") + trend + "," + block + "]").pixel(overlap), kCanvasDark);
}

TEST(CanvasImages, LightsAndKeysDrawTheirImagesOfTheSet) {
  const CanvasRenderer canvas(TestGlyphs());
  const LightKeyImages& set = canvas.Images();
  struct Case {
    const char* json;
    QRect area;
    int image;
  };
  const Case cases[] = {
      {R"([{"class": "CLight", "x": 0, "y": 0, "face": 1, "inverse": 1}])", QRect(0, 0, 36, 36), 3},
      {R"([{"class": "CLight", "x": 0, "y": 0, "face": 0, "inverse": 1}])", QRect(0, 0, 36, 36), 1},
      {R"([{"class": "CFunction", "x": 0, "y": 0, "face": 5, "inverse": 1}])", QRect(0, 0, 36, 36), 20},
      // Hidden: the dotted outline whatever the inverse flag says.
      {R"([{"class": "CFunction", "x": 0, "y": 0, "face": 5, "hidden": 1}])", QRect(0, 0, 36, 36), 21},
      {R"([{"class": "CFunction", "x": 0, "y": 0, "face": 5, "hidden": 1, "inverse": 1}])", QRect(0, 0, 36, 36),
       21},
      // The hand takes the left half, the key the right.
      {R"([{"class": "CFunction", "x": 0, "y": 0, "face": 2, "hand": 1, "inverse": 1}])", QRect(0, 0, 36, 36), 65},
      {R"([{"class": "CFunction", "x": 0, "y": 0, "face": 2, "hand": 1, "inverse": 1}])", QRect(36, 0, 36, 36), 11},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(SamePixels(canvas.Render(ScreenFromJson(c.json)).copy(c.area), set.Image(c.image))) << c.json;
  }
  // Double size stretches the 36-pixel image to 72: every pixel doubled.
  const QImage big =
      canvas.Render(ScreenFromJson(R"([{"class": "CLight", "x": 0, "y": 0, "doubleSize": 1}])")).copy(0, 0, 72, 72);
  EXPECT_TRUE(SamePixels(big, set.Image(0).scaled(72, 72)));
}

TEST(CanvasPicture, DotsAreStretchedIntoTheRectangleInTheColourTableColours) {
  const CMainView screen = ScreenFromJson(R"([{"class": "CUpLoadPic", "x": 1, "y": 0, "width": 2, "height": 1,
                                              "rows": ["#."]}])");
  // x = 1 dot is pixel 2; 2 dots are 4.5 -> 5 pixels wide (to 7), 1 dot 2 high.
  ASSERT_EQ(screen.components[0]->CanvasRect(), (Rect{2, 0, 7, 2}));
  const QImage image = CanvasRenderer(TestGlyphs()).Render(screen);
  EXPECT_TRUE(AllOf(image, QRect(2, 0, 3, 2), kCanvasLit));     // dot 0: pixels 0 .. half-up(2.5) - 1
  EXPECT_TRUE(AllOf(image, QRect(5, 0, 2, 2), qRgb(0, 0, 0)));  // dot 1: black, the colour table's entry 0
  EXPECT_TRUE(AllOf(image, QRect(7, 0, 1, 2), kCanvasDark));
}

}  // namespace
}  // namespace pv570::test
