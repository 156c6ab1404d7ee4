// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How full the panel's image memory is, as the editor's status bar shows it
// while the project is edited: the bytes the image takes of the 32,767 the
// panel holds, the driver's bytes beside them, and whether that is fine,
// close to the limit (above 90 %) or refused.

#include <cstddef>
#include <string>

#include "core/Result.h"
#include "core/image/ImageCompiler.h"
#include "core/image/ImageLayout.h"

namespace pv570 {

// The most bytes an image may take.
inline constexpr size_t kImageMaxBytes = kImageCapacity - 1;

struct ImageGauge {
  enum class Level { Fine, Close, Refused };
  Level level = Level::Fine;
  size_t imageBytes = 0;   // 0 when the compile was refused
  size_t driverBytes = 0;
  // Short text for the status bar pane, and the longer one for its tool tip
  // (for a refused compile, the compiler's message).
  std::string text;
  std::string detail;
};

// The gauge of a compile's result.
ImageGauge MeasureImage(const Result<CompiledImage>& compiled);

}  // namespace pv570
