// SPDX-License-Identifier: GPL-3.0-or-later
// pv570 render PROJECT [--screen N | --all] -o OUT.png [--lcd] [--scale K] [--force]
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <vector>

#include "cli/Cli.h"
#include "cli/CliMessages.h"
#include "cli/Commands.h"
#include "cli/HelpMessages.h"
#include "core/datafiles/FontFiles.h"
#include "render/CanvasRenderer.h"
#include "render/LcdRenderer.h"
#include "render/PngFile.h"
#include "render/Stretch.h"

namespace pv570::cli {
namespace {

// Default enlargement for LCD output; plain canvas output defaults to 1. An explicit --scale
// overrides both.
constexpr int kDefaultLcdScale = 4;
// Upper bound the parser applies to --scale.
constexpr int kMaxScale = 16;

// The screens to draw: the one numbered, all of them, or the current one.
Result<std::vector<const CMainView*>> ChooseScreens(const Project& project, std::optional<int> number, bool all) {
  // The pointers point into project.screens. They stay valid only while the project lives and its
  // screen list is not resized.
  std::vector<const CMainView*> chosen;
  if (all) {
    for (const auto& screen : project.screens) chosen.push_back(&screen);
  } else if (number) {
    // FindScreen gives a negative index when no screen has that number.
    const int at = project.FindScreen(static_cast<uint16_t>(*number));
    if (at < 0) return Error{msg::NoSuchScreen(*number)};
    chosen.push_back(&project.screens[size_t(at)]);
  } else if (const CMainView* current = project.CurrentScreen()) {
    chosen.push_back(current);
  } else if (!project.screens.empty()) {  // a current index past the list
    chosen.push_back(&project.screens.front());
  }
  // Reached only when the project has no screens at all.
  if (chosen.empty()) return Error{msg::kNoScreens.str()};
  return chosen;
}

std::string ScreenFile(const std::string& folder, uint16_t number) {
  // Example: folder "out" and screen 7 give "out/screen-7.png".
  return (std::filesystem::path(folder) / ("screen-" + std::to_string(number) + ".png")).string();
}

QImage Enlarged(const QImage& image, int scale) {
  // Scale 1 returns the image as it is. Otherwise each pixel becomes a scale-by-scale block:
  // 128x64 at scale 4 becomes 512x256.
  return scale == 1 ? image : StretchNearest(image, image.width() * scale, image.height() * scale);
}

}  // namespace

Command RenderCommand() {
  struct Options {
    CLI::App* sub = nullptr;
    std::string in;
    std::string out;
    std::optional<int> screen;
    bool all = false;
    bool lcd = false;
    std::optional<int> scale;
    std::optional<std::string> dataDir;
    bool force = false;
  };
  auto o = std::make_shared<Options>();
  Command c;
  c.attach = [o](CLI::App& app) {
    o->sub = app.add_subcommand("render", msg::kHelpRender.str());
    o->sub->add_option("PROJECT", o->in, msg::kHelpProject.str())->required();
    // The range matches the uint16_t cast inside ChooseScreens, so no number is cut.
    auto* screen = o->sub->add_option("--screen", o->screen, msg::kHelpRenderScreen.str())
                       ->check(CLI::Range(0, 65535));
    // --all excludes --screen. Neither given means the current screen.
    o->sub->add_flag("--all", o->all, msg::kHelpRenderAll.str())->excludes(screen);
    o->sub->add_option("-o,--output", o->out, msg::kHelpRenderOut.str())->required();
    o->sub->add_flag("--lcd", o->lcd, msg::kHelpRenderLcd.str());
    o->sub->add_option("--scale", o->scale, msg::kHelpRenderScale.str())
        ->check(CLI::Range(1, kMaxScale));
    o->sub->add_option("--data-dir", o->dataDir, msg::kHelpDataDir.str());
    o->sub->add_flag("--force", o->force, msg::kHelpRenderForce.str());
  };
  c.selected = [o] { return o->sub->parsed(); };
  c.run = [o] {
    // Without --all, -o is the file itself and is checked before anything is loaded. With --all it
    // is a folder, and its files are checked further down.
    if (!o->all) {
      if (Status st = CheckOutput(o->out, {o->in}, OutputKind::Derived, o->force); !st) return Fail(st.error());
    }
    auto startup = Startup(o->dataDir);
    if (!startup) return kExitFailure;
    auto project = ReadProjectFile(o->in, startup->project);
    if (!project) return Fail(project.error());
    auto screens = ChooseScreens(*project, o->screen, o->all);
    if (!screens) return Fail(o->in + ": " + screens.error());
    auto fonts = FontFiles::Open(startup->dataDir);
    if (!fonts) return Fail(fonts.error());

    // With --all the names are known only now; every one is checked before
    // the first is written.
    std::vector<std::string> paths;
    // Every path is checked before any is written, so a refused name leaves no partial set behind.
    for (const CMainView* screen : *screens) {
      paths.push_back(o->all ? ScreenFile(o->out, screen->number) : o->out);
      if (Status st = CheckOutput(paths.back(), {o->in}, OutputKind::Derived, o->force); !st) return Fail(st.error());
    }
    // The folder is created only after all checks pass. Existing folders are accepted.
    if (o->all) {
      std::error_code ec;
      std::filesystem::create_directories(o->out, ec);
      if (ec) return Fail(o->out + ": " + ec.message());
    }
    const FontGlyphs glyphs(*fonts);
    const CanvasRenderer canvas(glyphs);
    const LcdRenderer lcd(glyphs);
    // Example: --lcd with no --scale gives 4, plain output gives 1, and --scale 2 gives 2 for
    // either.
    const int scale = o->scale.value_or(o->lcd ? kDefaultLcdScale : 1);
    for (size_t i = 0; i < screens->size(); ++i) {
      const CMainView& screen = *(*screens)[i];
      // The LCD path hands the scale to LcdImage. The canvas path enlarges by nearest neighbour.
      const QImage image = o->lcd ? LcdImage(lcd.Render(screen), scale) : Enlarged(canvas.Render(screen), scale);
      const std::string& path = paths[i];
      // A failed save stops the loop, and files already written stay on disk.
      if (Status st = SavePng(image, path); !st) return Fail(st.error());
      std::cout << msg::Wrote(path) << "\n";
    }
    return kExitOk;
  };
  return c;
}

}  // namespace pv570::cli
