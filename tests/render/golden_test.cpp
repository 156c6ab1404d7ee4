// SPDX-License-Identifier: GPL-3.0-or-later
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

class Golden : public ::testing::TestWithParam<GoldenScreen> {};

TEST_P(Golden, CanvasAndLcdMatch) {
  const GoldenScreen& g = GetParam();
  const CMainView screen = ScreenFromJson(g.components);
  const CanvasRenderer canvas(TestGlyphs());
  const LcdRenderer lcd(TestGlyphs());
  CanvasFrame frame;
  if (std::string(g.name) == "mixed") {
    // Three selected: the head, a lit inverse text, with its handles; the bar
    // in the LCD's corner; the register on its top edge, on dark dots.
    frame.selected = {screen.components[0].get(), screen.components[1].get(), screen.components[6].get()};
  }
  ExpectMatchesGolden(canvas.Render(screen, frame), std::string("canvas-") + g.name);
  ExpectMatchesGolden(LcdImage(lcd.Render(screen), 1), std::string("lcd-") + g.name);
}

INSTANTIATE_TEST_SUITE_P(Screens, Golden, ::testing::ValuesIn(GoldenScreens()),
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
