// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds bytes to the panel simulator as a tool would send them: however the
// frames are cut, spoiled or made up, the simulator must stay inside its
// memory, answer only with whole frames, and never report a completion mark
// that did not come.
//   input byte 0     -> piece size (1..64); a piece of the size 0 mod 7
//                       is followed by a gap on the line
//   input byte 1     -> which single fault the panel has (0: none)
//   the rest         -> bytes on the line; every link key frame in them
//                       keys the writes that follow, as with a real tool

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/link/Frame.h"
#include "core/simulator/PanelSimulator.h"

namespace {

using namespace pv570;

PanelFaults Faults(uint8_t choice) {
  PanelFaults faults;
  const int n = 1 + (choice >> 3);
  switch (choice & 7) {
    case 1: faults.silentFirstFrames = n; break;
    case 2: faults.silentAfterFrames = n; break;
    case 3: faults.refuseWriteOnce = n; break;
    case 4: faults.refuseWriteAlways = n; break;
    case 5: faults.dropReplyTo = n; break;
    case 6: faults.ignoreHandshakesFor = std::chrono::milliseconds(n); break;
    default: break;
  }
  return faults;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const size_t piece = 1 + data[0] % 64;
  PanelSimulator panel(PanelIdentity{2, 3, 4}, Faults(data[1]), LinkConfig{});
  const std::span<const uint8_t> line(data + 2, size - 2);
  for (size_t pos = 0; pos < line.size(); pos += piece) {
    const auto bytes = line.subspan(pos, std::min(piece, line.size() - pos));
    const Bytes reply = panel.Receive(bytes, std::chrono::milliseconds(pos));
    // Replies are whole frames with good checksums, one after another.
    for (size_t at = 0; at < reply.size();) {
      const link::FrameScan scan = link::ScanFrame(std::span<const uint8_t>(reply).subspan(at));
      if (scan.kind != link::FrameScan::Kind::kFrame || !scan.checksumOk) std::abort();
      at += scan.length;
    }
    if (piece % 7 == 0) panel.LineIdle();
  }
  const auto image = panel.image();
  if (panel.completed() && (image.size() < 2 || image[0] != 0x5A || image[1] != 0xA5)) std::abort();
  if (panel.driver().size() > 0x8000 || image.size() > 0x8000) std::abort();
  return 0;
}
