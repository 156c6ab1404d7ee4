// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the picture import as a bitmap file: it must fail
// cleanly or give a picture of at most 192 x 64 dots that the canvas and the
// panel's dots can draw.
#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/components/Geometry.h"
#include "core/project/CMainView.h"
#include "render/CanvasRenderer.h"
#include "render/LcdRenderer.h"
#include "render/PictureImport.h"

namespace {

// Pictures draw no text.
class NoGlyphs final : public pv570::GlyphSource {
 public:
  pv570::NarrowGlyph Narrow(uint8_t) const override { return {}; }
  std::optional<pv570::WideGlyph> Wide(uint8_t, uint8_t) const override { return std::nullopt; }
};

}  // namespace

// Qt complains on standard error about every seek a broken header asks for;
// the fuzzer's log has no use for that.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const pv570::ProtocolProfile profile;
  static const NoGlyphs glyphs;
  static const pv570::CanvasRenderer canvas(glyphs);
  static const pv570::LcdRenderer lcd(glyphs);

  auto picture = pv570::ImportPictureFromBytes(std::span<const uint8_t>(data, size), profile, pv570::Point{0, 0});
  if (!picture) return 0;
  if ((*picture)->Width() > pv570::kLcdWidth || (*picture)->Height() > pv570::kLcdHeight) std::abort();
  (void)(*picture)->ColumnData();

  pv570::CMainView screen(1, "");
  screen.components.push_back(std::move(*picture));
  (void)canvas.Render(screen, {{screen.components.front().get()}, std::nullopt});
  (void)lcd.Render(screen);
  return 0;
}
