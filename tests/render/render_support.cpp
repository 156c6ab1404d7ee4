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

const FontFiles& Fonts() {
  static const FontFiles fonts = [] {
    auto opened = FontFiles::Open(PV570_BUILD_BIN "/data");
    if (!opened) throw std::runtime_error(opened.error());
    return std::move(opened).value();
  }();
  return fonts;
}

std::string GoldenPath(const std::string& name) { return std::string(PV570_TEST_FIXTURES) + "/render/" + name + ".png"; }

}  // namespace

const GlyphSource& TestGlyphs() {
  static const FontGlyphs glyphs(Fonts());
  return glyphs;
}

const ProtocolProfile& TestProfile() {
  static const ProtocolProfile profile = StartupProject(3).profile();
  return profile;
}

CMainView ScreenFromJson(const std::string& componentList) {
  CMainView screen(1, "");
  for (const Json& jc : Json::parse(componentList)) {
    auto component = CreateComponentByClass(jc.at("class").get<std::string>(), TestProfile());
    if (!component) throw std::runtime_error("unknown class in " + jc.dump());
    Json fields = jc;
    fields.erase("class");
    if (Status read = component->FromJson(fields); !read) throw std::runtime_error(read.error());
    screen.components.push_back(std::move(component));
  }
  return screen;
}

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
  if (regenerate && std::string(regenerate) == "1") {
    ASSERT_TRUE(image.save(QString::fromStdString(path), "PNG")) << path;
    std::cout << "rewrote " << path << "\n";
    return;
  }
  const QImage golden(QString::fromStdString(path));
  ASSERT_FALSE(golden.isNull()) << path << " is missing; make it with PV570_REGENERATE_GOLDEN=1";
  auto keep = [&] { image.save(QString::fromStdString(name + ".actual.png"), "PNG"); };
  if (golden.size() != image.size()) {
    keep();
    FAIL() << name << ": " << image.width() << " x " << image.height() << " pixels, the golden image has "
           << golden.width() << " x " << golden.height();
  }
  int differences = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == golden.pixel(x, y)) continue;
      if (differences++ == 0) firstX = x, firstY = y;
    }
  }
  if (differences > 0) {
    keep();
    ADD_FAILURE() << name << ": " << differences << " pixels differ from " << path << ", the first at (" << firstX
                  << ", " << firstY << "): " << std::hex << image.pixel(firstX, firstY) << " instead of "
                  << golden.pixel(firstX, firstY) << "; the image drawn is " << name << ".actual.png";
  }
}

}  // namespace pv570::test
