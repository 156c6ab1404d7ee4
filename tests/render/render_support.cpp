// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/render_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "core/archive/JsonFields.h"
#include "core/components/ComponentFactory.h"
#include "core/datafiles/FontFiles.h"
#include "core/workspace/Workspace.h"

namespace pv570::test {
namespace {

// The fonts are opened once, on first use, from the build's data directory. If they cannot be
// opened, the exception fails whichever test asked first.
const FontFiles& Fonts() {
  static const FontFiles fonts = [] {
    auto opened = FontFiles::Open(PV570_BUILD_BIN "/data");
    if (!opened) throw std::runtime_error(opened.error());
    return std::move(opened).value();
  }();
  return fonts;
}

std::string GoldenPath(const std::string& name) { return std::string(PV570_TEST_FIXTURES) + "/render/" + name + ".png"; }

// Each golden screen is a name plus a JSON list of components. Together they cover text,
// registers, dynamic texts, lamps, keys in every variant, bars in all four directions, trends,
// pictures and an overlapping mix.
const GoldenScreen kGoldenScreens[] = {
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

}  // namespace

std::span<const GoldenScreen> GoldenScreens() { return kGoldenScreens; }

// Lets gtest show a screen by its name instead of its bytes.
void PrintTo(const GoldenScreen& g, std::ostream* os) { *os << g.name; }

// Built once from the shared fonts, so the first call also opens them.
const GlyphSource& TestGlyphs() {
  static const FontGlyphs glyphs(Fonts());
  return glyphs;
}

// Made once and shared by every test that needs a profile.
const ProtocolProfile& TestProfile() {
  static const ProtocolProfile profile = StartupProject(3).profile();
  return profile;
}

CMainView ScreenFromJson(const std::string& componentList) {
  CMainView screen(1, "");
  // Components are appended in the order of the list.
  for (const Json& jc : Json::parse(componentList)) {
    auto component = CreateComponentByClass(jc.at("class").get<std::string>(), TestProfile());
    // An unknown class name stops the test with the offending JSON in the message.
    if (!component) throw std::runtime_error("unknown class in " + jc.dump());
    Json fields = jc;
    // The class name is only used to choose the component, so it is removed before the remaining
    // fields are read.
    fields.erase("class");
    if (Status read = component->FromJson(fields); !read) throw std::runtime_error(read.error());
    screen.components.push_back(std::move(component));
  }
  return screen;
}

// Compares pixel() values, so two images in different formats still match when their colours are
// equal.
bool SamePixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
    }
  }
  return true;
}

void ExpectMatchesGolden(const QImage& image, const std::string& name) {
  const std::string path = GoldenPath(name);
  const char* regenerate = std::getenv("PV570_REGENERATE_GOLDEN");
  // Only the exact value "1" rewrites the golden file. The comparison is then skipped, so that run
  // checks nothing.
  if (regenerate && std::string(regenerate) == "1") {
    ASSERT_TRUE(image.save(QString::fromStdString(path), "PNG")) << path;
    std::cout << "rewrote " << path << "\n";
    return;
  }
  const QImage golden(QString::fromStdString(path));
  ASSERT_FALSE(golden.isNull()) << path << " is missing; make it with PV570_REGENERATE_GOLDEN=1";
  // The actual image is written to the working directory, so a failure can be looked at beside its
  // golden image.
  auto keep = [&] { image.save(QString::fromStdString(name + ".actual.png"), "PNG"); };
  if (golden.size() != image.size()) {
    keep();
    // FAIL returns from this function, so the pixel loop below never compares images of different
    // sizes.
    FAIL() << name << ": " << image.width() << " x " << image.height() << " pixels, the golden image has "
           << golden.width() << " x " << golden.height();
  }
  int differences = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == golden.pixel(x, y)) continue;
      // The comma operator records both coordinates of the first difference only.
      if (differences++ == 0) firstX = x, firstY = y;
    }
  }
  if (differences > 0) {
    keep();
    // ADD_FAILURE reports the count and the first differing pixel, then lets the test go on.
    ADD_FAILURE() << name << ": " << differences << " pixels differ from " << path << ", the first at (" << firstX
                  << ", " << firstY << "): " << std::hex << image.pixel(firstX, firstY) << " instead of "
                  << golden.pixel(firstX, firstY) << "; the image drawn is " << name << ".actual.png";
  }
}

}  // namespace pv570::test
