// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The largest file each reader takes. A file beyond its limit is no file of
// that kind (or a device that never ends), and reading it would only fill
// the memory; each limit lies far above the largest valid file of its kind,
// so that no file the programs made is ever refused.

#include <cstdint>

namespace pv570 {

inline constexpr uint64_t kMegabyte = uint64_t{1} << 20;

// A project in any form (.kdp, its JSON text, an old project file). The
// panel takes a few hundred components at most; even the JSON form of a
// project that fills every screen number stays below a few megabytes.
inline constexpr uint64_t kLargestProjectFile = 16 * kMegabyte;
// A download image holds at most 32767 bytes; a file somewhat longer is read
// so that its own message can say by how much it is too long.
inline constexpr uint64_t kLargestImageFile = 1 * kMegabyte;
// A picture is a bitmap of at most 192 x 64 dots.
inline constexpr uint64_t kLargestPictureFile = 1 * kMegabyte;
// The PLC value table of the virtual panel.
inline constexpr uint64_t kLargestValuesFile = 16 * kMegabyte;
// Driver, font and link files of the data folder, and the small files of
// the user's configuration.
inline constexpr uint64_t kLargestDataFile = 16 * kMegabyte;
// Whatever a reader takes when it names no kind of its own.
inline constexpr uint64_t kLargestInputFile = 16 * kMegabyte;

}  // namespace pv570
