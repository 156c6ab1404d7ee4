// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text to the reader of the JSON form of a project: it must
// fail cleanly, and whatever it accepts must write out as a project file and
// as JSON again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/project/ProjectFile.h"
#include "core/project/ProjectJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const pv570::Project current;
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto project = pv570::ProjectFromJsonText(text, current);
  if (project) {
    (void)pv570::WriteProject(*project);
    (void)pv570::ProjectToJsonText(*project);
  }
  return 0;
}
