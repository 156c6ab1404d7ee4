// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/link/ReplyReader.h"

namespace pv570 {
namespace {

enum class Judgement { kAccept, kRefuse, kIgnore };

Judgement Judge(std::span<const uint8_t> frame, bool checksumOk, ReplyExpected expected) {
  const uint8_t command = frame[3];
  if (frame.size() == link::kAcknowledgeLength) {
    if (checksumOk && command == link::kAcknowledge) {
      return expected == ReplyExpected::kAcknowledge ? Judgement::kAccept : Judgement::kIgnore;
    }
    // A 5-byte frame with a bad checksum counts as a refusal whatever its command byte says.
    if (command == link::kRefuse || !checksumOk) return Judgement::kRefuse;
    return Judgement::kIgnore;
  }
  if (frame.size() == link::kIdentityLength) {
    if (command != link::kIdentity) return Judgement::kRefuse;
    return checksumOk ? Judgement::kAccept : Judgement::kIgnore;
  }
  return Judgement::kIgnore;
}

}  // namespace

void ReplyReader::Clear() {
  buffer_.clear();
  reply_.clear();
}

// A partial frame stays buffered (kNeedMore), and scanning stops at the first accept or refusal,
// leaving the bytes after it unjudged; start moves past every frame or skipped byte judged so far.
ReplyVerdict ReplyReader::Add(std::span<const uint8_t> bytes) {
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
  size_t start = 0;
  ReplyVerdict verdict = ReplyVerdict::kWait;
  while (verdict == ReplyVerdict::kWait) {
    const std::span<const uint8_t> rest = std::span<const uint8_t>(buffer_).subspan(start);
    const link::FrameScan scan = link::ScanFrame(rest);
    if (scan.kind == link::FrameScan::Kind::kNeedMore) break;
    if (scan.kind == link::FrameScan::Kind::kFrame) {
      const auto frame = rest.first(scan.length);
      switch (Judge(frame, scan.checksumOk, expected_)) {
        case Judgement::kAccept:
          reply_.assign(frame.begin(), frame.end());
          verdict = ReplyVerdict::kAccepted;
          break;
        case Judgement::kRefuse:
          verdict = ReplyVerdict::kRefused;
          break;
        case Judgement::kIgnore:
          break;
      }
    }
    start += scan.length;
  }
  // Only consumed bytes are dropped, so the rest of a frame split across two Add calls is joined
  // on the next call.
  buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start));
  return verdict;
}

}  // namespace pv570
