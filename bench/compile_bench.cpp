// SPDX-License-Identifier: GPL-3.0-or-later
// Compiles a project whose image is close to the panel's 32 KiB and prints
// the time per compile and its ratio to a plain copy of as many bytes: the
// price of building an image over merely moving one. The fonts and the
// driver file are read once beforehand (a download reads them from disk;
// that is file reading, not compiling).
//
// Usage: compile_bench [DATA_DIR]   (default: the data directory the
// program itself would use, data/ beside it in the build tree)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/components/CBar.h"
#include "core/components/CChars.h"
#include "core/components/CDynamic.h"
#include "core/components/CFunction.h"
#include "core/components/CLight.h"
#include "core/components/CRegister.h"
#include "core/components/CTide.h"
#include "core/components/CUpLoadPic.h"
#include "core/image/CompileSources.h"
#include "core/workspace/DataPaths.h"
#include "core/image/ImageCompiler.h"
#include "core/project/LinkDefaults.h"

namespace pv570 {
namespace {

using Clock = std::chrono::steady_clock;

// The n-th GB2312 character of the first level (rows 0xB0 on), as GBK.
std::string Hanzi(int n) {
  const char q = static_cast<char>(0xB0 + n / 94), w = static_cast<char>(0xA1 + n % 94);
  return std::string{q, w};
}

template <typename T>
T& Place(CMainView& screen, int32_t x, int32_t y, std::unique_ptr<T> c) {
  c->x = x;
  c->y = y;
  T& ref = *c;
  screen.components.push_back(std::move(c));
  return ref;
}

// A screen as a real one looks: a Chinese title, labels, values, lamps,
// keys, a dynamic text, a bar or a trend, and now and then a picture.
void AddScreen(Project& p, uint16_t number) {
  p.InsertScreen(number, "screen");
  CMainView& s = *p.CurrentScreen();
  const ProtocolProfile& pr = p.profile();
  std::string title;
  for (int i = 0; i < 6; ++i) title += Hanzi(number * 6 + i);
  Place(s, 0, 0, std::make_unique<CChars>(pr, Point{}, title));
  Place(s, 0, 16, std::make_unique<CChars>(pr, Point{}, "Temp " + std::to_string(number) + ":"));
  Place(s, 64, 16, std::make_unique<CRegister>(pr, Point{}));
  Place(s, 0, 32, std::make_unique<CRegister>(pr, Point{}));
  Place(s, 120, 0, std::make_unique<CLight>(pr, Point{}));
  Place(s, 140, 0, std::make_unique<CLight>(pr, Point{}));
  Place(s, 160, 48, std::make_unique<CFunction>(pr, Point{})).face = static_cast<uint8_t>(number % 20);
  Place(s, 176, 48, std::make_unique<CFunction>(pr, Point{})).hand = 1;
  auto& dynamic = Place(s, 64, 32, std::make_unique<CDynamic>(pr, Point{}, Hanzi(number) + "OK"));
  for (size_t row = 1; row < 4; ++row) {
    dynamic.texts[row] = Hanzi(number + static_cast<int>(row)) + "ERR" + std::to_string(row);
    dynamic.valueStrings[row] = std::to_string(row + 1);
    dynamic.values[row] = static_cast<int32_t>(row + 1);
  }
  if (number % 2) {
    Place(s, 0, 48, std::make_unique<CTide>(pr, Point{}));
  } else {
    Place(s, 176, 0, std::make_unique<CBar>(pr, Point{}));
  }
  if (number % 5 == 0) {
    std::vector<uint8_t> rgb(64 * 32 * 3);
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = (i / 3 + i / 192) % 3 ? 255 : 0;
    auto picture = CUpLoadPic::FromPixels(pr, Point{}, 64, 32, rgb);
    if (picture) Place(s, 128, 16, std::move(*picture));
  }
}

// Screens are added while the image stays below 31.5 KiB.
Project NearFullProject(CompileSources& sources) {
  Project p;
  ProjectSettings link;
  ApplyProtocolChoiceDefaults(link, 3);
  p.ResetAsNew(3, link);
  p.screens.clear();
  for (int i = 0; i < 40; ++i) p.alarms.texts.push_back(Hanzi(500 + i) + "alarm " + std::to_string(i));
  for (uint16_t number = 1;; ++number) {
    Project trial = std::move(p);
    AddScreen(trial, number);
    auto image = CompileImage(trial, sources);
    if (!image || image->bytes.size() > 31 * 1024 + 512) {
      trial.screens.pop_back();
      return trial;
    }
    p = std::move(trial);
  }
}

// Seconds per call of `f`, the best of five rounds of at least 0.2 s each.
template <typename F>
double SecondsPerCall(F&& f) {
  double best = 1e9;
  for (int round = 0; round < 5; ++round) {
    size_t calls = 0;
    const auto start = Clock::now();
    std::chrono::duration<double> elapsed{};
    do {
      f();
      ++calls;
      elapsed = Clock::now() - start;
    } while (elapsed.count() < 0.2);
    best = std::min(best, elapsed.count() / static_cast<double>(calls));
  }
  return best;
}

int Run(int argc, char** argv) {
  const std::string dataDir =
      argc > 1 ? argv[1] : ResolveDataDir(std::nullopt, SystemPathEnvironment());
  auto sources = MemorySources::Load(dataDir);
  if (!sources) {
    std::fprintf(stderr, "compile_bench: %s\n", sources.error().c_str());
    return 1;
  }
  Project project = NearFullProject(*sources);
  auto first = CompileImage(project, *sources);
  if (!first) {
    std::fprintf(stderr, "compile_bench: %s\n", first.error().c_str());
    return 1;
  }
  const size_t size = first->bytes.size();

  size_t sink = 0;
  const double compile = SecondsPerCall([&] {
    auto image = CompileImage(project, *sources);
    sink += image ? image->bytes.size() : 0;
  });
  std::vector<uint8_t> from(first->bytes), to(size);
  const double copy = SecondsPerCall([&] {
    std::memcpy(to.data(), from.data(), size);
    from[sink++ % size] ^= to[size / 2];  // keeps the copy from being optimised away
  });

  const CompileSummary& s = first->summary;
  std::printf("image: %zu bytes (%.1f%% of 32768): %zu screens, %zu components, %zu Chinese + %zu ASCII glyphs, "
              "%zu alarm texts\n",
              size, 100.0 * static_cast<double>(size) / 32768.0, s.screens, s.components, s.chineseGlyphs,
              s.asciiGlyphs, s.alarmTexts);
  std::printf("compile:    %10.1f us per image\n", compile * 1e6);
  std::printf("plain copy: %10.3f us for the same %zu bytes\n", copy * 1e6, size);
  std::printf("ratio:      %10.0f x\n", compile / copy);
  return sink == 0 ? 1 : 0;
}

}  // namespace
}  // namespace pv570

int main(int argc, char** argv) { return pv570::Run(argc, argv); }
