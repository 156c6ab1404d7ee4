// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds bytes to the driver-file readers. Driver files are large (32788 bytes
// an entry) and fuzz inputs small, so each input is tried twice: as a file as
// it stands, which exercises the head and count checks, and spread out to the
// real entry stride, which reaches the entries themselves:
//   input byte 0          -> N
//   each next 20 bytes    -> the head of the next entry
//   each next 2 bytes     -> how much of that entry's slot the file keeps
//                            (u16 little-endian, at most the slot); a slot
//                            kept short, or input that runs out, ends the file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/datafiles/DriverFile.h"

namespace {

constexpr int kMaxSpreadEntries = 8;

std::vector<uint8_t> Spread(std::span<const uint8_t> in) {
  std::vector<uint8_t> file;
  if (in.empty()) return file;
  file.push_back(in[0]);
  size_t pos = 1;
  for (int entry = 0; entry < kMaxSpreadEntries && pos < in.size(); ++entry) {
    const size_t head = std::min(pv570::kDriverHeadSize, in.size() - pos);
    file.insert(file.end(), in.begin() + static_cast<ptrdiff_t>(pos),
                in.begin() + static_cast<ptrdiff_t>(pos + head));
    pos += head;
    if (head < pv570::kDriverHeadSize) break;
    size_t kept = pv570::kDriverSlotSize;
    if (pos + 2 <= in.size()) {
      kept = std::min<size_t>(static_cast<size_t>(in[pos] | in[pos + 1] << 8), kept);
      pos += 2;
    }
    file.resize(file.size() + kept, 0x5A);
    if (kept < pv570::kDriverSlotSize) break;
  }
  return file;
}

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void Exercise(std::span<const uint8_t> file) {
  auto codes = pv570::ParseDriverCodes(file, "fuzz.dat");
  if (!codes) return;
  Check(!file.empty() && codes->size() == file[0]);
  // Every listed code must be found, at the first entry that has it.
  for (uint8_t code : *codes) {
    auto driver = pv570::ParseDriver(file, code, "fuzz.dat");
    if (!driver) continue;  // that entry's length does not fit its slot
    Check(driver->has_value());
    const pv570::DriverRecord& record = **driver;
    Check((*codes)[record.position] == code);
    Check(std::find(codes->begin(), codes->end(), code) - codes->begin() == record.position);
    Check(record.bytes.size() >= pv570::kDriverTailSize && record.bytes.size() <= pv570::kDriverSlotSize);
  }
  if (std::find(codes->begin(), codes->end(), 0) == codes->end()) {
    auto none = pv570::ParseDriver(file, 0, "fuzz.dat");
    Check(none.ok() && !none->has_value());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> in(data, size);
  Exercise(in);
  const std::vector<uint8_t> spread = Spread(in);
  Exercise(spread);
  return 0;
}
