// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One download over the link: handshake, identification, link key, erase,
// the protocol driver when the panel needs it, the image in frames of 128
// bytes, and the completion mark.
//
// Every frame waits for its reply in ticks of the configured length:
//   - a write, the link key and the identify frame are sent up to 10 times,
//     again at once after a refusal, again when no reply came within
//     30 ticks per try so far; the frame fails after more than 8 refusals,
//     when more than 100 ticks have passed since it was first sent
//     ("延时越界"), or after 10 tries ("重发次数越界");
//   - the handshake is repeated every 2 ticks; when the panel has not
//     answered after 100 ticks the observer hears OnNoAnswer() and the
//     session keeps polling until the panel answers or the front end gives
//     up ("本次通信失败!!!").
// The driver goes to the panel when the panel runs another protocol or
// another version of the driver, or when the job forces it. A panel of
// hardware version 2 or 4 gets the driver of its own driver file, whose
// version is written into byte 13 of the image.
//
// No frame is sent after a failure, a cancel or a give-up, so the panel's
// image keeps 0xFF 0xFF at 0x8000 unless the download completed. A cancel
// that comes while the completion mark waits for its reply cannot take the
// mark back: the panel's answer decides, and an acknowledged mark is a
// completed download. The
// session never opens or closes the line: its owner does.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Result.h"
#include "core/datafiles/DriverFile.h"
#include "core/image/ImageLayout.h"
#include "core/link/Frame.h"
#include "core/datafiles/LinkConfig.h"
#include "core/link/LinkKey.h"
#include "core/link/LinkObserver.h"
#include "core/link/ReplyReader.h"
#include "core/link/Transport.h"

namespace pv570 {

// The driver lies below the image, at 0 .. 0x7FFF at most.
inline constexpr size_t kMaxDriverSize = kImageBaseAddress;

struct LinkJob {
  Bytes image;  // as compiled: 0xFF 0xFF in its first two bytes
  uint8_t protocolCode = 0;
  DriverRecord driver;  // of NorvaleP1.dat
  // The driver for hardware version 2 or 4; LoadHardwareDriver in production.
  std::function<Result<DriverRecord>(int hardwareVersion)> loadHardwareDriver;
  bool forceDriver = false;
};

enum class LinkResult {
  kCompleted,
  kCancelled,        // no message
  kGaveUp,           // "本次通信失败!!!"
  kTimedOut,         // "延时越界"
  kTooManyRefusals,  // "拒收次数越界"
  kRetryLimit,       // "重发次数越界"
  kWrongReply,       // "返回信息错误!"
  kBadInput,         // image or driver too large; nothing was sent
  kLineError,        // the port failed; the message names it
};

// What became of the completion mark of a download that did not complete:
// never sent (the panel does not run the partial image), refused by the
// panel (nor does it), or sent with no answer to its last try, so that only
// the panel knows whether it took it.
enum class CompletionMark { kNotSent, kRefused, kUnanswered };

struct LinkOutcome {
  LinkResult result = LinkResult::kCompleted;
  std::string message;  // "下载完成!画面数据共N字节" on success; empty after a cancel
  bool driverSent = false;
  CompletionMark mark = CompletionMark::kNotSent;

  bool ok() const { return result == LinkResult::kCompleted; }
};

// F, the number of progress steps: one for the identification, one per
// write frame of the driver (when sent) and of the image, and one for the
// completion mark, which the final jump to 10000 stands for.
int LinkStepCount(size_t imageSize, size_t driverSize);

class LinkSession {
 public:
  // All references must outlive the session.
  LinkSession(Transport& line, const TickClock& clock, const LinkConfig& config, LinkObserver& observer,
              KeySource keys = RandomKeySource());

  LinkOutcome Run(const LinkJob& job);

 private:
  enum class Mode { kNormal, kHandshake };
  // kBeforeEachTry: a cancel keeps the next try from going out, but a try
  // already out waits for its reply, which decides what happened.
  enum class Stop { kOnCancel, kOnCancelOrGiveUp, kBeforeEachTry };
  enum class SendResult { kAccepted, kTimedOut, kTooManyRefusals, kRetryLimit, kCancelled, kNoAnswer, kGaveUp, kLineError };

  SendResult Send(const Bytes& frame, Mode mode, ReplyExpected expected, Stop stop, Bytes* reply = nullptr,
                  std::optional<uint16_t> plainAddress = std::nullopt, size_t dataLength = 0);
  SendResult SendWrite(uint16_t address, std::span<const uint8_t> data, Stop stop = Stop::kOnCancel);
  // Sends `block` in writes of 128 bytes from `address`, a progress step after each.
  SendResult SendBlock(std::span<const uint8_t> block, uint16_t address, int step);
  // Polls the silent panel; nullopt once it answers.
  std::optional<LinkOutcome> WaitForPanel();

  std::optional<SendResult> Stopped(Stop stop);
  bool Transmit(const Bytes& frame, std::optional<uint16_t> plainAddress, size_t dataLength);
  void Advance(int delta);
  void SetProgress(int position);
  LinkOutcome Ended(SendResult result) const;
  LinkOutcome LineFailed(const Status& status) const;

  Transport& line_;
  const TickClock& clock_;
  const LinkConfig& config_;
  LinkObserver& observer_;
  KeySource keys_;

  std::chrono::nanoseconds start_{0};
  int progress_ = 0;
  LinkKey key_;
  std::string lineError_;
  // Frames put on the line, and whether the panel refused the last try of
  // the frame sent last: what tells the completion mark's fate.
  size_t framesSent_ = 0;
  bool lastTryRefused_ = false;
};

}  // namespace pv570
