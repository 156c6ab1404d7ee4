// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the rendering tests: the fonts the build generates, screens
// written as JSON component lists, and the comparison with golden images.

#include <QImage>
#include <iosfwd>
#include <span>
#include <string>

#include "core/project/CMainView.h"
#include "core/protocol/ProtocolProfile.h"
#include "render/GlyphSource.h"

namespace pv570::test {

// The glyphs of the fonts in the build's data directory.
const GlyphSource& TestGlyphs();

// The protocol the test screens are made for (Modbus RTU, as the demo).
const ProtocolProfile& TestProfile();

// A screen whose components are given as a JSON list, head first, each as a
// project file holds it: {"class": "CChars", "x": 0, "y": 0, "text": "AB"}.
// Texts are UTF-8 here and GBK in the components.
CMainView ScreenFromJson(const std::string& componentList);

// The renderer's golden set: screens of every component kind in their
// variants, each drawn as tests/fixtures/render/{canvas,lcd}-<name>.png.
struct GoldenScreen {
  const char* name;
  const char* components;  // JSON list, head first, as ScreenFromJson takes it
};
std::span<const GoldenScreen> GoldenScreens();
// Names the screen in test listings (instead of its bytes).
void PrintTo(const GoldenScreen& g, std::ostream* os);

// Compares `image` pixel for pixel with tests/fixtures/render/<name>.png and
// reports the first difference. With PV570_REGENERATE_GOLDEN=1 in the
// environment the golden file is rewritten instead (do this on purpose,
// then look at the new PNG before committing it). A failing image is kept
// as <name>.actual.png in the working folder for a look.
void ExpectMatchesGolden(const QImage& image, const std::string& name);

// Whether two images have the same size and the same colour in every pixel.
bool SamePixels(const QImage& a, const QImage& b);

}  // namespace pv570::test
