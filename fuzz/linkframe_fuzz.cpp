// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds bytes from the line to the tool's reply reader, as they would come
// back from a panel: split into pieces whose sizes the input chooses, read
// for an acknowledge and for an identity. Whatever arrives, the reader must
// never read outside its buffer, and an accepted reply must be a whole frame
// of the kind awaited with a good checksum. Write frames that the input
// holds are decoded too.
//   input byte 0     -> piece size (1..16)
//   the rest         -> bytes on the line

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/link/ReplyReader.h"
#include "core/link/WriteFrame.h"

namespace {

using namespace pv570;

void Read(std::span<const uint8_t> line, size_t piece, ReplyExpected expected) {
  ReplyReader reader(expected);
  for (size_t pos = 0; pos < line.size(); pos += piece) {
    const ReplyVerdict verdict = reader.Add(line.subspan(pos, std::min(piece, line.size() - pos)));
    if (verdict == ReplyVerdict::kAccepted) {
      const auto reply = reader.reply();
      if (reply.size() < link::kFrameOverhead || reply[2] != reply.size() ||
          link::Checksum(reply.first(reply.size() - 1)) != reply.back()) {
        std::abort();
      }
      if (expected == ReplyExpected::kIdentity && reply[3] != link::kIdentity) std::abort();
    }
    if (verdict != ReplyVerdict::kWait) reader.Clear();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t piece = 1 + data[0] % 16;
  const std::span<const uint8_t> line(data + 1, size - 1);
  Read(line, piece, ReplyExpected::kAcknowledge);
  Read(line, piece, ReplyExpected::kIdentity);

  const LinkConfig config;
  const LinkKey key{0x1234, 0x56};
  for (size_t pos = 0; pos < line.size();) {
    const link::FrameScan scan = link::ScanFrame(line.subspan(pos));
    if (scan.kind == link::FrameScan::Kind::kNeedMore) break;
    if (scan.kind == link::FrameScan::Kind::kFrame) {
      const auto plain = DecodeWrite(line.subspan(pos, scan.length), key, config);
      if (plain && (plain->data.empty() || plain->data.size() > link::kMaxWriteData)) std::abort();
    }
    pos += scan.length;
  }
  return 0;
}
