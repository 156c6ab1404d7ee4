// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the old project converter: it must refuse cleanly
// or produce a project file that the project reader reads.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "core/legacy/OldProjectImport.h"
#include "core/project/ProjectFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto converted = pv570::ConvertOldProject(std::span<const uint8_t>(data, size));
  if (!converted) return 0;
  static const pv570::Project current;
  auto project = pv570::ReadProject(*converted, current);
  if (!project) {
    std::fprintf(stderr, "converted project does not read back: %s\n", project.error().c_str());
    std::abort();
  }
  return 0;
}
