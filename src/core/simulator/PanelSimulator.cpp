// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/simulator/PanelSimulator.h"

#include <algorithm>

#include "core/image/ImageLayout.h"
#include "core/link/WriteFrame.h"

namespace pv570 {
namespace {

// The image half of memory starts here; addresses below it belong to the driver, and Write refuses
// any span that covers both sides.
constexpr size_t kImageStart = kImageBaseAddress;

Bytes Acknowledge() { return link::BuildFrame(link::kAcknowledge, {}); }
Bytes Refuse() { return link::BuildFrame(link::kRefuse, {}); }

// Only a write that starts exactly at the image start and carries exactly the mark's bytes counts;
// a longer write that begins with them does not.
bool IsCompletionMark(uint16_t address, std::span<const uint8_t> data) {
  return address == kImageStart && std::ranges::equal(data, kImageCompleteMark);
}

}  // namespace

PanelSimulator::PanelSimulator(const PanelIdentity& identity, const PanelFaults& faults, const LinkConfig& config)
    : identity_(identity), faults_(faults), config_(config) {
  memory_.fill(0xFF);  // erased flash
}

// Whole frames are taken off the front of the buffer in order, and their replies are joined into
// one answer. Any scan result other than a frame or need-more is skipped by its length without a
// reply. An unfinished tail stays in pending_ for the next call or until LineIdle drops it.
Bytes PanelSimulator::Receive(std::span<const uint8_t> bytes, std::chrono::nanoseconds elapsed) {
  pending_.insert(pending_.end(), bytes.begin(), bytes.end());
  Bytes out;
  size_t start = 0;
  while (true) {
    const auto rest = std::span<const uint8_t>(pending_).subspan(start);
    const link::FrameScan scan = link::ScanFrame(rest);
    if (scan.kind == link::FrameScan::Kind::kNeedMore) break;
    if (scan.kind == link::FrameScan::Kind::kFrame) {
      if (auto reply = HandleFrame(rest.first(scan.length), scan.checksumOk, elapsed)) {
        out.insert(out.end(), reply->begin(), reply->end());
      }
    }
    start += scan.length;
  }
  // The consumed prefix is erased only after the loop, because each `rest` span points into
  // pending_ and would be left dangling by an erase inside it.
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(start));
  return out;
}

void PanelSimulator::LineIdle() { pending_.clear(); }

std::optional<Bytes> PanelSimulator::HandleFrame(std::span<const uint8_t> frame, bool checksumOk,
                                                 std::chrono::nanoseconds elapsed) {
  // The count rises before any fault check, so frames that go unanswered or have a bad checksum
  // still take their number.
  const int number = ++counters_.frames;
  if (number <= faults_.silentFirstFrames) return std::nullopt;
  // With silentAfterFrames = 3, frames 1 to 3 are answered and frame 4 onward is not.
  if (faults_.silentAfterFrames > 0 && number > faults_.silentAfterFrames) return std::nullopt;

  const uint8_t command = frame[3];
  const auto data = frame.subspan(4, frame.size() - link::kFrameOverhead);
  Bytes reply;
  if (!checksumOk) {
    reply = Refuse();
  } else if (command == link::kHandshake) {
    // A handshake that comes too early gets no answer and resets nothing, though it has already
    // been counted as a frame.
    if (elapsed < faults_.ignoreHandshakesFor) return std::nullopt;
    if (!std::ranges::equal(data, link::kHandshakeWord)) {
      reply = Refuse();
    } else {
      key_.reset();
      driverEnd_ = imageEnd_ = 0;
      completed_ = false;
      lastWrite_.clear();
      ++counters_.handshakes;
      reply = Acknowledge();
    }
  } else if (command == link::kIdentify && frame.size() == link::kAcknowledgeLength) {
    reply = link::IdentityFrame(identity_.hardwareVersion, identity_.protocolCode, identity_.driverVersion);
  } else if (command == link::kLinkKey && frame.size() == link::kLinkKeyLength) {
    KeyBytes r;
    std::copy(data.begin(), data.end(), r.begin());
    key_ = DeriveLinkKey(r, config_);
    reply = Acknowledge();
  } else if (command == link::kWrite) {
    reply = HandleWrite(frame);
  } else {
    reply = Refuse();
  }

  // Refusals are counted before the drop and corrupt faults apply, so a refusal that is dropped
  // still counts.
  if (reply[3] == link::kRefuse) ++counters_.refusals;
  if (number == faults_.dropReplyTo) return std::nullopt;
  // Adding one to the last byte wraps 0xFF to 0x00, so the checksum is always wrong.
  if (number == faults_.corruptReplyTo) ++reply.back();
  return reply;
}

Bytes PanelSimulator::HandleWrite(std::span<const uint8_t> frame) {
  if (!key_) return Refuse();
  const auto write = DecodeWrite(frame, *key_, config_);
  if (!write) return Refuse();

  // A frame identical to the last write frame is a resend and keeps its write number. A write that
  // was refused is still remembered here, which is what lets refuseWriteOnce let its resend
  // through.
  const bool resend = std::ranges::equal(frame, lastWrite_);
  if (!resend) {
    ++counters_.writes;
    lastWrite_.assign(frame.begin(), frame.end());
  }
  const int number = counters_.writes;
  if (number == faults_.refuseWriteAlways || (number == faults_.refuseWriteOnce && !resend)) return Refuse();
  return Write(write->address, write->data) ? Acknowledge() : Refuse();
}

bool PanelSimulator::Write(uint16_t address, std::span<const uint8_t> data) {
  // The sum is taken in size_t, so it cannot wrap. For example, 32 bytes at 0x7FF0 end at 0x8010,
  // cross the boundary and are refused; memory is left untouched when the write is refused.
  const size_t begin = address;
  const size_t end = begin + data.size();
  // The driver and the image have their own halves of the memory.
  if (end > kMemorySize || (begin < kImageStart && end > kImageStart)) return false;
  std::copy(data.begin(), data.end(), memory_.begin() + static_cast<std::ptrdiff_t>(begin));

  if (IsCompletionMark(address, data)) {
    completed_ = true;
    imageEnd_ = std::max(imageEnd_, end);
    return true;
  }
  // Anything else written over the mark takes it away again.
  if (begin < kImageStart + 2 && end > kImageStart) completed_ = false;
  // A write at the start of a half restarts that half's end, which can shrink it; later writes
  // only extend it.
  if (begin == kImageStart) {
    imageEnd_ = end;  // the erase frame, then the image's first frame
  } else if (begin > kImageStart) {
    imageEnd_ = std::max(imageEnd_, end);
  } else if (begin == 0) {
    driverEnd_ = end;
  } else {
    driverEnd_ = std::max(driverEnd_, end);
  }
  return true;
}

std::span<const uint8_t> PanelSimulator::driver() const { return std::span<const uint8_t>(memory_).first(driverEnd_); }

std::span<const uint8_t> PanelSimulator::image() const {
  // When imageEnd_ is nonzero it is always above kImageStart, because every image write ends past
  // it.
  if (imageEnd_ == 0) return {};
  return std::span<const uint8_t>(memory_).subspan(kImageStart, imageEnd_ - kImageStart);
}

std::string PanelSimulator::Summary() const {
  std::string s;
  s += completed_ ? "completion mark received\n" : "no completion mark\n";
  s += "driver: " + std::to_string(driver().size()) + " bytes at 0x0000\n";
  s += "image: " + std::to_string(image().size()) + " bytes at 0x8000\n";
  s += "frames: " + std::to_string(counters_.frames) + ", writes: " + std::to_string(counters_.writes) +
       ", refusals: " + std::to_string(counters_.refusals) + "\n";
  return s;
}

}  // namespace pv570
