// Screens of every component kind in their variants, drawn on the editor
// canvas and as the panel's dots, compared with golden PNGs under
// tests/fixtures/render/ (regenerate on purpose: PV570_REGENERATE_GOLDEN=1).
#include <gtest/gtest.h>

#include <QPainter>

#include "render/CanvasRenderer.h"
#include "render/LcdRenderer.h"
#include "render/render_support.h"

namespace pv570::test {
namespace {

struct GoldenScreen {
  const char* name;
  const char* components;  // JSON list, head first
};

// Names the screen in test listings (instead of its bytes).
void PrintTo(const GoldenScreen& g, std::ostream* os) { *os << g.name; }

const GoldenScreen kScreens[] = {
    {"texts", R"([
      {"class": "CChars", "x": 0, "y": 0, "text": "A&B 12"},
      {"class": "CChars", "x": 56, "y": 0, "inverse": 1, "text": "反相"},
      {"class": "CRegister", "x": 96, "y": 0, "digits": 5, "decimals": 2, "signedFlag": 1},
      {"class": "CDynamic", "x": 152, "y": 0, "texts": ["", "On", "Off"], "values": [0, 1, 2],
       "valueStrings": ["", "1", "2"]},
      {"class": "CChars", "x": 0, "y": 16, "doubleSize": 1, "text": "倍角"},
      {"class": "CChars", "x": 72, "y": 16, "doubleSize": 1, "inverse": 1, "text": "Ab"},
      {"class": "CRegister", "x": 112, "y": 16, "digits": 3, "decimals": 3},
      {"class": "CRegister", "x": 160, "y": 16, "digits": 2, "decimals": 3},
      {"class": "CChars", "x": 112, "y": 32, "inverse": 1, "text": "&&"},
      {"class": "CDynamic", "x": 0, "y": 48, "inverse": 1, "texts": ["停止", "运行中"], "values": [0, 1],
       "valueStrings": ["0", "1"]},
      {"class": "CRegister", "x": 64, "y": 48, "digits": 4, "decimals": 0, "inverse": 1}
    ])"},
    {"lights", R"([
      {"class": "CLight", "x": 0, "y": 0, "face": 0, "inverse": 0},
      {"class": "CLight", "x": 16, "y": 0, "face": 0, "inverse": 1},
      {"class": "CLight", "x": 32, "y": 0, "face": 1, "inverse": 0},
      {"class": "CLight", "x": 48, "y": 0, "face": 1, "inverse": 1},
      {"class": "CLight", "x": 64, "y": 0, "face": 0, "inverse": 0, "doubleSize": 1},
      {"class": "CLight", "x": 96, "y": 0, "face": 0, "inverse": 1, "doubleSize": 1},
      {"class": "CLight", "x": 128, "y": 0, "face": 1, "inverse": 0, "doubleSize": 1},
      {"class": "CLight", "x": 160, "y": 32, "face": 1, "inverse": 1, "doubleSize": 1}
    ])"},
    {"keys", R"([
      {"class": "CFunction", "x": 0, "y": 0, "face": 0},
      {"class": "CFunction", "x": 16, "y": 0, "face": 1, "inverse": 1},
      {"class": "CFunction", "x": 32, "y": 0, "face": 8, "hidden": 1},
      {"class": "CFunction", "x": 48, "y": 0, "face": 18, "hidden": 1, "inverse": 1},
      {"class": "CFunction", "x": 64, "y": 0, "face": 2, "hand": 1},
      {"class": "CFunction", "x": 96, "y": 0, "face": 19, "hand": 1, "inverse": 1},
      {"class": "CFunction", "x": 128, "y": 0, "face": 7, "hand": 1, "hidden": 1},
      {"class": "CFunction", "x": 0, "y": 16, "face": 5, "doubleSize": 1},
      {"class": "CFunction", "x": 32, "y": 16, "face": 6, "doubleSize": 1, "hand": 1},
      {"class": "CFunction", "x": 96, "y": 16, "face": 3, "doubleSize": 1, "inverse": 1},
      {"class": "CFunction", "x": 128, "y": 32, "face": 4},
      {"class": "CFunction", "x": 144, "y": 32, "face": 9},
      {"class": "CFunction", "x": 160, "y": 32, "face": 13},
      {"class": "CFunction", "x": 176, "y": 32, "face": 17},
      {"class": "CFunction", "x": 128, "y": 48, "face": 10, "inverse": 1},
      {"class": "CFunction", "x": 144, "y": 48, "face": 11},
      {"class": "CFunction", "x": 160, "y": 48, "face": 12},
      {"class": "CFunction", "x": 176, "y": 48, "face": 14, "inverse": 1}
    ])"},
    {"bars", R"([
      {"class": "CBar", "x": 0, "y": 0, "width": 16, "height": 48, "direction": 0},
      {"class": "CBar", "x": 20, "y": 0, "width": 16, "height": 48, "direction": 1},
      {"class": "CBar", "x": 40, "y": 0, "width": 48, "height": 16, "direction": 2},
      {"class": "CBar", "x": 40, "y": 20, "width": 48, "height": 16, "direction": 3},
      {"class": "CBar", "x": 96, "y": 0, "width": 40, "height": 24, "direction": 0},
      {"class": "CBar", "x": 144, "y": 0, "width": 20, "height": 40, "direction": 2},
      {"class": "CBar", "x": 96, "y": 32, "width": 16, "height": 16, "direction": 3},
      {"class": "CBar", "x": 120, "y": 40, "width": 72, "height": 24, "direction": 1}
    ])"},
    {"trends", R"([
      {"class": "CTide", "x": 0, "y": 16, "width": 96, "height": 48},
      {"class": "CTide", "x": 104, "y": 0, "width": 40, "height": 20},
      {"class": "CTide", "x": 104, "y": 24, "width": 88, "height": 40, "points": 40}
    ])"},
    {"pictures", R"([
      {"class": "CUpLoadPic", "x": 4, "y": 4, "width": 10, "height": 12, "rows": [
        "##########", "#........#", "#.#....#.#", "#..#..#..#", "#...##...#", "#...##...#",
        "#..#..#..#", "#.#....#.#", "#........#", "##########", "#.#.#.#.#.", ".#.#.#.#.#"]},
      {"class": "CUpLoadPic", "x": 101, "y": 21, "width": 16, "height": 16, "rows": [
        ".....######.....", "...##......##...", "..#..........#..", ".#............#.",
        ".#...##..##...#.", "#....##..##....#", "#..............#", "#..............#",
        "#..#........#..#", "#...#......#...#", ".#...######...#.", ".#............#.",
        "..#..........#..", "...##......##...", ".....######.....", "................"]}
    ])"},
    // Overlaps, head first: the head is drawn last, on top of the others.
    {"mixed", R"([
      {"class": "CChars", "x": 8, "y": 20, "inverse": 1, "text": "Head"},
      {"class": "CBar", "x": 0, "y": 0, "width": 24, "height": 48, "direction": 0},
      {"class": "CUpLoadPic", "x": 20, "y": 30, "width": 12, "height": 8, "rows": [
        "############", "#..........#", "#.########.#", "#.#......#.#", "#.#......#.#", "#.########.#",
        "#..........#", "############"]},
      {"class": "CFunction", "x": 28, "y": 32, "face": 6, "hand": 1},
      {"class": "CTide", "x": 64, "y": 8, "width": 96, "height": 48},
      {"class": "CLight", "x": 150, "y": 30, "face": 1, "doubleSize": 1},
      {"class": "CRegister", "x": 120, "y": 0, "digits": 6, "decimals": 1},
      {"class": "CChars", "x": 100, "y": 2, "text": "Tail"}
    ])"},
};

class Golden : public ::testing::TestWithParam<GoldenScreen> {};

TEST_P(Golden, CanvasAndLcdMatch) {
  const GoldenScreen& g = GetParam();
  const CMainView screen = ScreenFromJson(g.components);
  const CanvasRenderer canvas(TestGlyphs());
  const LcdRenderer lcd(TestGlyphs());
  CanvasFrame frame;
  if (std::string(g.name) == "mixed") frame.selected = {screen.components.front().get()};
  ExpectMatchesGolden(canvas.Render(screen, frame), std::string("canvas-") + g.name);
  ExpectMatchesGolden(LcdImage(lcd.Render(screen), 1), std::string("lcd-") + g.name);
}

INSTANTIATE_TEST_SUITE_P(Screens, Golden, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<GoldenScreen>& p) { return std::string(p.param.name); });

// All 66 images of the light and key image set, 11 to a row.
TEST(GoldenImageSet, LightAndKeyImages) {
  const CanvasRenderer canvas(TestGlyphs());
  constexpr int kColumns = 11, kSide = 36, kGap = 4;
  QImage sheet(kColumns * (kSide + kGap), 6 * (kSide + kGap), QImage::Format_RGB32);
  sheet.fill(Qt::black);
  QPainter painter(&sheet);
  for (int n = 0; n < LightKeyImages::kCount; ++n) {
    painter.drawImage((n % kColumns) * (kSide + kGap), (n / kColumns) * (kSide + kGap), canvas.Images().Image(n));
  }
  painter.end();
  ExpectMatchesGolden(sheet, "light-key-images");
}

}  // namespace
}  // namespace pv570::test
