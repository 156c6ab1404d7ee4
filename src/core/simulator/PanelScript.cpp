// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/simulator/PanelScript.h"

#include "core/simulator/SimulatorMessages.h"

namespace pv570 {

Result<DotImage> RunPanelScript(VirtualPanel& panel, PlcValues& values, PlcValueSource& source,
                                const PanelScript& script, PanelTime now) {
  if (script.screen) {
    // The screen number is checked before it is shown, so an unknown number fails with no key
    // pressed.
    if (!panel.HasScreen(*script.screen)) return Error{msg::PanelNoSuchScreen(*script.screen)};
    panel.ShowScreen(*script.screen);
  }
  Status sent = Status::Ok();
  panel.SetWriteListener([&](const PanelWrite& write) {
    // The listener captures `sent` by reference. After the first failed Send, later writes are not
    // sent, and the error comes out of the next step.
    if (sent) sent = source.Send(write);
  });
  auto step = [&]() -> Status {
    // A key may have changed the screen, and with it what is read.
    if (Status read = source.Refresh(panel.pointsShown(), values); !read) return read;
    panel.Tick(now, values);
    return sent;
  };
  // This first step runs before any key, so the first key acts on fresh values.
  Status done = step();
  for (size_t i = 0; done && i < script.keys.size(); ++i) {
    panel.Press(script.keys[i], values);
    panel.Release(script.keys[i], values);
    done = step();
  }
  // The listener is cleared before returning, because it refers to `sent` and `source` through
  // this call's frame.
  panel.SetWriteListener(nullptr);
  if (!done) return Error{done.error()};
  return panel.Draw(values);
}

}  // namespace pv570
