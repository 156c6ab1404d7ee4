// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the image compiler and image map tests: projects built in
// code, the built data directory, and byte runs written out by hand.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/image/CompileSources.h"
#include "core/image/ImageCompiler.h"
#include "core/project/Project.h"

namespace pv570::test {

using Bytes = std::vector<uint8_t>;

// The data directory of the build: placeholder drivers and the fonts.
std::string BuildDataDir();
// Fonts and NorvaleP1.dat of the build, read once for every test.
MemorySources& BuildSources();
const FontFiles& BuildFonts();

// A new project for the protocol (Modbus RTU by default): screen 1 with up
// 0 and down 2, the new-project panel settings, an empty alarm list.
Project NewProject(uint8_t protocol = 3);
// The demo project of examples/demo.json.
Project DemoProject();

// Appends a component at the end of the screen's list (the editor puts new
// ones at the head; tests want to write the list in order) at dot (x, y).
template <typename T, typename... Args>
T& Add(Project& p, size_t screen, int32_t x, int32_t y, Args&&... args) {
  auto c = std::make_unique<T>(p.profile(), Point{}, std::forward<Args>(args)...);
  c->x = x;
  c->y = y;
  T& ref = *c;
  p.screens.at(screen).components.push_back(std::move(c));
  return ref;
}
// A picture from rows of '#' (lit) and '.' (dark), top row first.
void AddPicture(Project& p, size_t screen, int32_t x, int32_t y, const std::vector<std::string>& rows);

// Compiles with the build's data, failing the test on an error.
CompiledImage CompileOk(Project& p);
// The message of a compile that must fail.
std::string CompileError(Project& p);

// Joins byte runs; Be16 is a 16-bit value high byte first.
Bytes Cat(std::initializer_list<Bytes> runs);
Bytes Be16(uint16_t value);
template <size_t N>
Bytes B(const std::array<uint8_t, N>& a) {
  return Bytes(a.begin(), a.end());
}
// `n` bytes of the image from panel address `address`.
Bytes At(const Bytes& image, uint16_t address, size_t n);

}  // namespace pv570::test
