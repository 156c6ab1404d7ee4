// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/HeadlessRun.h"

#include <chrono>

#include "core/files/AtomicFile.h"
#include "core/files/FileMessages.h"
#include "core/files/FileLimits.h"
#include "core/image/ImageMapMessages.h"
#include "core/simulator/PanelKeyNames.h"
#include "render/LcdRenderer.h"
#include "render/PngFile.h"

namespace pv570 {

// Each step returns its error at once, and the PNG is written only by the last line. The keys are
// parsed first, then the image is read, then the optional values file.
Status RunHeadless(const HeadlessSetup& setup, PlcValueSource& source) {
  // The keys first: a typing error is found before any file is read.
  auto keys = ParsePanelKeys(setup.keys);
  if (!keys) return Error{keys.error()};
  // The read is capped at kLargestImageFile bytes.
  auto bytes = ReadWholeFile(setup.imageFile, kLargestImageFile);
  if (!bytes) return Error{bytes.error()};
  // A character set given in the setup selects the Load overload that takes one.
  auto panel = setup.characters ? VirtualPanel::Load(std::move(bytes).value(), *setup.characters)
                                : VirtualPanel::Load(std::move(bytes).value());
  if (!panel) return Error{msg::NotAnImage(setup.imageFile, panel.error())};

  PlcValues values;
  if (setup.valuesFile) {
    auto text = ReadWholeFile(*setup.valuesFile, kLargestValuesFile);
    if (!text) return Error{text.error()};
    // The file's bytes are copied into a string, because FromJson parses text.
    auto loaded = PlcValues::FromJson(std::string(text->begin(), text->end()));
    // The message joins the open-file error with the parser's reason.
    if (!loaded) return Error{msg::WithReason(msg::OpenFileError(*setup.valuesFile), loaded.error())};
    values = std::move(loaded).value();
  }
  // The run starts from the screen asked for and the parsed keys, timed from the present steady
  // clock.
  auto dots = RunPanelScript(*panel, values, source, {setup.screen, std::move(keys).value()},
                             std::chrono::steady_clock::now());
  // A script failure is prefixed with the image file, so it names the file at fault.
  if (!dots) return Error{setup.imageFile + ": " + dots.error()};
  // Each dot becomes scale x scale pixels: at the default 4, 192 x 64 dots give a 768 x 256 PNG.
  return SavePng(LcdImage(*dots, setup.scale), setup.lcdFile);
}

}  // namespace pv570
