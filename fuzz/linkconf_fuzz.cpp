// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds text to the link.conf reader: it must accept only what it can hold
// (a permutation of 16 distinct bit positions, a tick of a positive length)
// and otherwise name the line.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "core/datafiles/LinkConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto config = pv570::ParseLinkConfig(text, "link.conf");
  if (!config) return 0;
  const std::set<int> bits(config->permutation.begin(), config->permutation.end());
  if (bits.size() != 16 || *bits.rbegin() != 15) std::abort();
  if (config->tickLength().count() <= 0) std::abort();
  return 0;
}
