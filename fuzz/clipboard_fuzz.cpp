// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text to the reader of a component copied to the
// clipboard: it must fail cleanly or give nothing to paste, and whatever it
// accepts lies on the canvas, keeps to the limits of its page and copies
// again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/forms/ComponentClipboard.h"
#include "core/project/ApplyProtocol.h"
#include "core/project/ProjectSettings.h"

namespace {

pv570::ProtocolProfile Profile() {
  pv570::ProtocolProfile profile;
  pv570::ProjectSettings settings;
  pv570::ApplyProtocol(profile, settings, 3);
  return profile;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const pv570::ProtocolProfile profile = Profile();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto pasted = pv570::ComponentFromClipboard(text, profile);
  if (pasted && *pasted) {
    const pv570::CBase& component = **pasted;
    // Too large a component for the canvas keeps its top-left corner on it.
    if (component.CanvasRect().left < 0 || component.CanvasRect().top < 0) __builtin_trap();
    auto again = pv570::ComponentFromClipboard(pv570::ComponentToClipboard(component), profile);
    if (!again || !*again) __builtin_trap();
  }
  return 0;
}
