// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Collects the bytes that come back after one frame was sent and judges
// them as the panel's answer to that frame.
//
// Each reply is judged by the length it declares once all of it is there, so
// a reply that arrives in pieces is waited for. The judgement of one reply:
//
//   length 5:  good checksum and 05 acknowledge   accepted
//              04 refuse, or a bad checksum        refused
//              any other good frame                ignored
//   length 10: good checksum and 82 identity      accepted
//              any command other than 82          refused
//              82 with a bad checksum             ignored
//   other lengths                                  ignored
//
// except that the identify frame waits for the identity itself: an
// acknowledge is then a stray answer to an earlier frame (a late answer to a
// repeated handshake, say) and is ignored. Ignored replies are dropped and
// the bytes after them are judged in turn; bytes that start no frame are
// skipped.

#include <span>

#include "core/link/Frame.h"

namespace pv570 {

enum class ReplyExpected {
  kAcknowledge,  // handshake, link key, writes
  kIdentity,     // identify
};

enum class ReplyVerdict {
  kWait,      // nothing decisive yet
  kAccepted,  // reply() holds the frame
  kRefused,
};

class ReplyReader {
 public:
  explicit ReplyReader(ReplyExpected expected) : expected_(expected) {}

  // Forgets every byte (a frame is being sent again).
  void Clear();
  // Adds bytes that arrived and judges what is buffered. After kAccepted or
  // kRefused the reader must be cleared before it is used again.
  ReplyVerdict Add(std::span<const uint8_t> bytes);
  // The accepted reply frame.
  std::span<const uint8_t> reply() const { return reply_; }

 private:
  ReplyExpected expected_;
  Bytes buffer_;
  Bytes reply_;
};

}  // namespace pv570
