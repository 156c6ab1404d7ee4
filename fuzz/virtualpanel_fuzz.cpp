// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds bytes to the virtual panel as a download image: whatever it loads
// must draw every screen and the alarm list, with every point it names set,
// and take every key, without reading outside the image. Each input is also
// tried with the compiled mark in front, so the tables behind the header are
// reached more often than by raw bytes alone.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/simulator/VirtualPanel.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void Exercise(std::vector<uint8_t> image) {
  const bool marked = image.size() >= 2 && ((image[0] == 0xFF && image[1] == 0xFF) ||
                                            (image[0] == 0x5A && image[1] == 0xA5));
  auto panel = pv570::VirtualPanel::Load(std::move(image));
  if (!panel) {
    Check(!panel.error().empty());
    return;
  }
  Check(marked);
  pv570::PlcValues values;
  for (const pv570::PlcPoint& p : panel->points()) values.Set(p, 1);
  for (int screen : panel->screens()) {
    panel->ShowScreen(screen);
    const pv570::DotImage lcd = panel->Draw(values);
    Check(lcd.width() == 192 && lcd.height() == 64);
  }
  for (int k = 0; k < pv570::kPanelKeyCount; ++k) {
    panel->Press(static_cast<pv570::PanelKey>(k), values);
    panel->Draw(values);
    panel->Release(static_cast<pv570::PanelKey>(k), values);
  }
  // The run time on what the image says: an entry with as many digits as
  // its cells take, the alarm list scrolled, trends sampled, the saver.
  using pv570::PanelKey;
  const pv570::PanelTime start{};
  panel->Tick(start, values);
  for (PanelKey k : {PanelKey::Esc, PanelKey::Set, PanelKey::PlusMinus, PanelKey::Digit9, PanelKey::Digit9,
                     PanelKey::Digit9, PanelKey::Right, PanelKey::Digit1, PanelKey::Enter, PanelKey::Esc,
                     PanelKey::Alarm, PanelKey::Down, PanelKey::Up}) {
    panel->Press(k, values);
    panel->Release(k, values);
    panel->Tick(start + std::chrono::seconds(7), values);
    panel->Draw(values);
  }
  panel->Tick(start + std::chrono::hours(2), values);
  Check(panel->Draw(values).width() == 192);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> image(data, data + size);
  Exercise(image);
  if (size >= 2) {
    image[0] = 0xFF;
    image[1] = 0xFF;
    Exercise(image);
  }
  return 0;
}
