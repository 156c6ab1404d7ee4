// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the project file reader: it must fail cleanly.
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/project/ProjectFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const pv570::Project current;
  auto project = pv570::ReadProject(std::span<const uint8_t>(data, size), current);
  if (project) {
    // Whatever was read must write back without trouble.
    (void)pv570::WriteProject(*project);
  }
  return 0;
}
