// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/compile_support.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/components/CUpLoadPic.h"
#include "core/image/ImageLayout.h"
#include "core/files/AtomicFile.h"
#include "core/project/ProjectJson.h"
#include "core/project/LinkDefaults.h"

namespace pv570::test {

std::string BuildDataDir() { return std::string(PV570_BUILD_BIN) + "/data"; }

MemorySources& BuildSources() {
  // The lambda runs once, on the first call, and every later call gets the same object; if loading
  // throws, the static stays uninitialised and the next call tries to load again.
  static MemorySources sources = [] {
    auto loaded = MemorySources::Load(BuildDataDir());
    if (!loaded) throw std::runtime_error(loaded.error());
    return std::move(*loaded);
  }();
  return sources;
}

const FontFiles& BuildFonts() { return **BuildSources().Fonts(); }

Project NewProject(uint8_t protocol) {
  Project p;
  ProjectSettings link;
  ApplyProtocolChoiceDefaults(link, protocol);
  p.ResetAsNew(protocol, link);
  return p;
}

Project DemoProject() {
  auto bytes = ReadWholeFile(std::string(PV570_SOURCE_DIR) + "/examples/demo.json");
  if (!bytes) throw std::runtime_error(bytes.error());
  // The demo JSON is read against a fresh protocol 3 project as the current one.
  Project current = NewProject(3);
  auto project = ProjectFromJsonText(std::string(bytes->begin(), bytes->end()), current);
  if (!project) throw std::runtime_error(project.error());
  return std::move(*project);
}

void AddPicture(Project& p, size_t screen, int32_t x, int32_t y, const std::vector<std::string>& rows) {
  const int height = static_cast<int>(rows.size());
  // The width comes from the first row, so `rows` must not be empty (at(0) throws) and all rows
  // must be as long as the first.
  const int width = static_cast<int>(rows.at(0).size());
  Bytes rgb;
  for (const std::string& row : rows) {
    // Each dot becomes three equal RGB bytes, so rows {"#.", ".#"} give a 2 x 2 picture of 12
    // bytes: 255,255,255, 0,0,0, 0,0,0, 255,255,255.
    for (char dot : row) rgb.insert(rgb.end(), 3, dot == '#' ? 255 : 0);
  }
  auto picture = CUpLoadPic::FromPixels(p.profile(), Point{}, width, height, rgb);
  if (!picture) throw std::runtime_error(picture.error());
  (*picture)->x = x;
  (*picture)->y = y;
  p.screens.at(screen).components.push_back(std::move(*picture));
}

CompiledImage CompileOk(Project& p) {
  auto image = CompileImage(p, BuildSources());
  if (!image) {
    ADD_FAILURE() << "compile failed: " << image.error();
    // ADD_FAILURE does not stop the test, so an empty image is returned and later checks fail on
    // it.
    return {};
  }
  return std::move(*image);
}

std::string CompileError(Project& p) {
  auto image = CompileImage(p, BuildSources());
  if (image) {
    ADD_FAILURE() << "compile succeeded with " << image->bytes.size() << " bytes";
    return {};
  }
  return image.error();
}

Bytes Cat(std::initializer_list<Bytes> runs) {
  Bytes out;
  for (const auto& run : runs) out.insert(out.end(), run.begin(), run.end());
  return out;
}

// Be16(0x1234) gives {0x12, 0x34}.
Bytes Be16(uint16_t value) { return {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)}; }

Bytes At(const Bytes& image, uint16_t address, size_t n) {
  const size_t offset = address - kImageBaseAddress;
  // Below the base address the unsigned offset wraps, but the first test catches that case.
  // Comparing n with size - offset avoids overflowing offset + n: in a 10-byte image, offset 8
  // with n 3 fails because 3 > 2.
  if (address < kImageBaseAddress || offset > image.size() || n > image.size() - offset) {
    ADD_FAILURE() << "no " << n << " bytes at 0x" << std::hex << address << " in an image of " << std::dec
                  << image.size() << " bytes";
    return {};
  }
  return Bytes(image.begin() + static_cast<ptrdiff_t>(offset), image.begin() + static_cast<ptrdiff_t>(offset + n));
}

}  // namespace pv570::test
