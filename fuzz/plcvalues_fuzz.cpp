// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text to the reader of the virtual panel's values file: it
// must fail cleanly with a message, and whatever it accepts must write out
// as a file that reads back to the same values.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/simulator/VirtualPanel.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto values = pv570::PlcValues::FromJson(text);
  if (!values) {
    Check(!values.error().empty());
    return 0;
  }
  const std::string written = values->ToJson();
  auto back = pv570::PlcValues::FromJson(written);
  Check(back.ok());
  Check(back->ToJson() == written);
  return 0;
}
