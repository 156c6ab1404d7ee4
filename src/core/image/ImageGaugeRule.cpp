// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/image/ImageGaugeRule.h"

#include "core/image/CompileMessages.h"

namespace pv570 {

// Turns a compile result into the status-bar gauge: a failure becomes Refused with the compiler's
// message as detail, and a success stays Fine unless it passes nine tenths of kImageMaxBytes.
ImageGauge MeasureImage(const Result<CompiledImage>& compiled) {
  ImageGauge g;
  if (!compiled) {
    g.level = ImageGauge::Level::Refused;
    // Only the too-large message gets its own short text; every other failure shares the generic
    // refused text.
    g.text = compiled.error() == msg::kImageTooLarge ? msg::kGaugeTooLarge : msg::kGaugeRefused;
    g.detail = compiled.error();
    return g;
  }
  g.imageBytes = compiled->bytes.size();
  g.driverBytes = compiled->driver.bytes.size();
  // Above 90 %: integer arithmetic, so 29,490 bytes is still fine and
  // 29,491 is close.
  if (g.imageBytes * 10 > kImageMaxBytes * 9) g.level = ImageGauge::Level::Close;
  g.text = msg::GaugeText(g.imageBytes, kImageMaxBytes, g.driverBytes);
  g.detail = msg::GaugeDetail(g.imageBytes, kImageMaxBytes, g.driverBytes);
  return g;
}

}  // namespace pv570
