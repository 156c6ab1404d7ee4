// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds bytes to the image decoder behind `pv570 info --image`. Images are
// at most 32 KiB and their addresses point anywhere, so raw input reaches
// every check; each input is also tried with a plausible header (compiled
// mark, data address 0x8030) so the tables behind it are reached more often.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/image/ImageLayout.h"
#include "core/image/ImageMap.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void Exercise(std::span<const uint8_t> image) {
  auto map = pv570::DecodeImage(image);
  Check(map.ok() == (image.size() >= pv570::kImageHeaderSize));
  if (!map) return;
  Check(map->size == image.size());
  Check(map->problems.size() <= 100);
  for (const auto& r : map->regions) {
    Check(r.address >= pv570::kImageBaseAddress);
    Check(r.address - pv570::kImageBaseAddress + r.size <= image.size());
  }
  Check(map->screens.size() <= map->header.screenCount);
  for (const auto& s : map->screens) Check(s.entries.size() <= s.componentCount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> in(data, size);
  Exercise(in);
  if (size >= pv570::kImageHeaderSize) {
    std::vector<uint8_t> image(in.begin(), in.end());
    std::copy(pv570::kImageCompiledMark.begin(), pv570::kImageCompiledMark.end(), image.begin());
    image[pv570::image_header::kDataStart] = pv570::kImageDataAddress >> 8;
    image[pv570::image_header::kDataStart + 1] = pv570::kImageDataAddress & 0xFF;
    Exercise(image);
  }
  return 0;
}
