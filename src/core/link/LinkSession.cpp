// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/link/LinkSession.h"

#include <algorithm>
#include <array>

#include "core/datafiles/DataFileMessages.h"
#include "core/image/CompileMessages.h"
#include "core/link/LinkMessages.h"
#include "core/link/WriteFrame.h"

namespace pv570 {
namespace {

// Progress is counted out of 10000; the handshake's 50 comes before any step, and the final jump
// to 10000 absorbs whatever the rounded step size left over.
constexpr int kFullProgress = 10000;
constexpr int kHandshakeProgress = 50;

constexpr int kNormalTries = 10;
// A handshake try that is neither answered nor refused lasts until more than 2 ticks per try have
// passed, so the 100-tick limit (about 50 tries) or the refusal limit ends a handshake long before
// this count is reached.
constexpr int kHandshakeTries = 1'000'000;
constexpr int64_t kNormalTicksPerTry = 30;
constexpr int64_t kHandshakeTicksPerTry = 2;
constexpr int64_t kTickLimit = 100;
constexpr int kRefusalLimit = 8;

// Hardware versions whose panels need a driver file of their own.
bool HasOwnDriverFile(uint8_t hardwareVersion) { return hardwareVersion == 2 || hardwareVersion == 4; }

// Rounds up: with 128-byte writes, 300 bytes need (300 + 127) / 128 = 3 writes, and an empty
// driver needs none.
size_t WriteCount(size_t bytes) { return (bytes + link::kMaxWriteData - 1) / link::kMaxWriteData; }

// A driver that would reach the image area at 0x8000 cannot come from an
// intact driver file.
std::optional<LinkOutcome> CheckDriverSize(const DriverRecord& driver, const std::string& fileName) {
  // A driver of exactly kMaxDriverSize bytes still fits, filling 0 .. 0x7FFF; the message gets the
  // record's position counted from one.
  if (driver.bytes.size() <= kMaxDriverSize) return std::nullopt;
  return LinkOutcome{LinkResult::kBadInput, msg::DriverTooLong(fileName, driver.position + 1)};
}

}  // namespace

int LinkStepCount(size_t imageSize, size_t driverSize) {
  // The 2 are the identification step and the completion mark: a 1000-byte image with no driver
  // gives 8 + 0 + 2 = 10 steps.
  return static_cast<int>(WriteCount(imageSize) + WriteCount(driverSize) + 2);
}

LinkSession::LinkSession(Transport& line, const TickClock& clock, const LinkConfig& config, LinkObserver& observer,
                         KeySource keys)
    : line_(line), clock_(clock), config_(config), observer_(observer), keys_(std::move(keys)) {}

LinkOutcome LinkSession::Run(const LinkJob& job) {
  // start_ is the origin of every traffic timestamp, and progress starts again from 0 on each run.
  start_ = clock_.Now();
  progress_ = 0;
  // Both size checks come before the first RTS pulse, so bad input puts nothing on the line.
  if (job.image.size() >= kImageCapacity) return {LinkResult::kBadInput, msg::kImageTooLarge.str()};
  if (auto refused = CheckDriverSize(job.driver, kDriverFileName)) return *refused;
  // Working copies: a hardware driver may replace the driver and write its version into the image
  // header.
  Bytes image = job.image;
  DriverRecord driver = job.driver;

  // The panel takes a pulse on RTS as the start of a download.
  if (Status pulsed = line_.PulseRts(); !pulsed) return LineFailed(pulsed);

  // A handshake unanswered for 100 ticks does not end the run: WaitForPanel tells the observer and
  // polls until the panel answers, or the front end gives up or cancels, or the line fails.
  switch (const SendResult r =
              Send(link::HandshakeFrame(), Mode::kHandshake, ReplyExpected::kAcknowledge, Stop::kOnCancel)) {
    case SendResult::kNoAnswer:
      if (auto ended = WaitForPanel()) return *ended;
      break;
    case SendResult::kCancelled:
    case SendResult::kLineError:
      return Ended(r);
    default:
      // Even a handshake refused more than 8 times goes on to the
      // identification, which tells whether the panel is there.
      break;
  }
  Advance(kHandshakeProgress);

  Bytes identity;
  if (SendResult r = Send(link::IdentifyFrame(), Mode::kNormal, ReplyExpected::kIdentity, Stop::kOnCancel, &identity);
      r != SendResult::kAccepted) {
    return Ended(r);
  }
  // The identity is the 10-byte frame whose command byte sits at index 3; bytes 4, 5 and 6 carry
  // the hardware version, the protocol code and the driver version the panel already runs.
  if (identity.size() != link::kIdentityLength || identity[3] != link::kIdentity) {
    return {LinkResult::kWrongReply, msg::kWrongReply.str()};
  }
  const uint8_t hardwareVersion = identity[4];
  const uint8_t panelProtocol = identity[5];
  const uint8_t panelDriverVersion = identity[6];
  observer_.OnHardwareType(hardwareVersion);
  if (HasOwnDriverFile(hardwareVersion)) {
    // With no loader in the job, the hardware driver counts as unsupported, and the run ends as a
    // wrong reply after both messages reach the observer.
    Result<DriverRecord> loaded = job.loadHardwareDriver ? job.loadHardwareDriver(hardwareVersion)
                                                         : Result<DriverRecord>(Error{msg::kHardwareUnsupported.str()});
    if (!loaded) {
      observer_.OnMessage(loaded.error());
      observer_.OnMessage(msg::kHardwareDriverFailed.str());
      return {LinkResult::kWrongReply, msg::kWrongReply.str()};
    }
    if (auto refused = CheckDriverSize(*loaded, HardwareDriverFileName(hardwareVersion))) return *refused;
    driver = std::move(loaded).value();
    // The header byte is written only when the image is long enough to hold it; a shorter image
    // goes out unchanged.
    if (image.size() > image_header::kDriverVersion) image[image_header::kDriverVersion] = driver.version;
    observer_.OnHardwareDriver(driver.version);
  }

  // The panel's protocol and driver version are compared with the driver actually chosen, so for
  // hardware 2 or 4 the hardware driver's version is the one that counts.
  const bool sendDriver =
      job.forceDriver || panelProtocol != job.protocolCode || panelDriverVersion != driver.version;
  const size_t driverSize = sendDriver ? driver.bytes.size() : 0;
  observer_.OnTransferPlanned(image.size(), driverSize);
  const int steps = LinkStepCount(image.size(), driverSize);
  // The step is rounded to the nearest value: 10 steps give (10000 + 5) / 10 = 1000 each, and 3
  // steps give 3333; Advance caps any overshoot at 10000.
  const int step = (kFullProgress + steps / 2) / steps;
  Advance(step);

  const DrawnKey drawn = DrawLinkKey(keys_, config_);
  // key_ scrambles the address and data of every write that follows, so it must be set before the
  // first SendWrite.
  key_ = drawn.key;
  // The old tool ignored this result, but a failed frame closed its dialog
  // all the same; no frame goes out after a failure here either.
  if (SendResult r = Send(LinkKeyFrame(drawn.bytes), Mode::kNormal, ReplyExpected::kAcknowledge, Stop::kOnCancel);
      r != SendResult::kAccepted) {
    return Ended(r);
  }

  // One 128-byte write of 0xFF at the image base clears any old completion mark before the driver
  // or the image goes out.
  std::array<uint8_t, link::kMaxWriteData> erase;
  erase.fill(0xFF);
  if (SendResult r = SendWrite(kImageBaseAddress, erase); r != SendResult::kAccepted) return Ended(r);
  if (sendDriver) {
    // The driver starts at address 0, below the image.
    if (SendResult r = SendBlock(driver.bytes, 0x0000, step); r != SendResult::kAccepted) return Ended(r);
  }
  if (SendResult r = SendBlock(image, kImageBaseAddress, step); r != SendResult::kAccepted) return Ended(r);

  // The completion mark goes over the header's 0xFF 0xFF last, so a panel
  // that lost the link midway never runs a half-written image.
  const size_t sentBeforeMark = framesSent_;
  // kBeforeEachTry lets a cancel stop only tries that have not yet gone out, so a mark already on
  // the line is settled by the panel's reply.
  if (SendResult r = SendWrite(kImageBaseAddress, kImageCompleteMark, Stop::kBeforeEachTry);
      r != SendResult::kAccepted) {
    LinkOutcome outcome = Ended(r);
    // If no try of the mark reached the line (a cancel before the first try, or a failed first
    // write), the mark stays kNotSent; otherwise the last try's refusal flag tells refused from
    // unanswered.
    if (framesSent_ > sentBeforeMark) {
      outcome.mark = lastTryRefused_ ? CompletionMark::kRefused : CompletionMark::kUnanswered;
    }
    return outcome;
  }

  SetProgress(kFullProgress);
  // The second RTS pulse marks the end of the download.
  if (Status pulsed = line_.PulseRts(); !pulsed) return LineFailed(pulsed);
  return {LinkResult::kCompleted, msg::DownloadDone(image.size()), sendDriver};
}

LinkSession::SendResult LinkSession::Send(const Bytes& frame, Mode mode, ReplyExpected expected, Stop stop,
                                          Bytes* reply, std::optional<uint16_t> plainAddress, size_t dataLength) {
  // Normal frames get 10 tries of 30 ticks each; the handshake gets 2-tick tries and in effect no
  // try limit.
  const int tryLimit = mode == Mode::kNormal ? kNormalTries : kHandshakeTries;
  const int64_t ticksPerTry = mode == Mode::kNormal ? kNormalTicksPerTry : kHandshakeTicksPerTry;
  const std::chrono::nanoseconds tick = config_.tickLength();
  const std::chrono::nanoseconds sent = clock_.Now();
  // Ticks are counted from the first try; a resend does not restart them.
  const auto ticks = [&] { return (clock_.Now() - sent) / tick; };

  ReplyReader reader(expected);
  std::array<uint8_t, 256> chunk;
  int refusals = 0;
  for (int t = 1;; ++t) {
    // This check runs before every try, including the first, so a cancel already pending on entry
    // sends nothing.
    if (auto stopped = Stopped(stop)) return *stopped;
    // A refusal belongs to the try it answered: the next try starts from
    // nothing, so one refusal is never counted twice.
    reader.Clear();
    lastTryRefused_ = false;
    // A failed write leaves its message in lineError_ for Ended.
    if (!Transmit(frame, plainAddress, dataLength)) return SendResult::kLineError;

    bool tryOver = false;
    while (!tryOver) {
      // The limits are looked at on every second tick, as the panels expect.
      const std::chrono::nanoseconds wake = sent + (ticks() / 2 + 1) * 2 * tick;
      // wake is the next even tick after now: at 3 elapsed ticks it is tick 4, and at 4 it is tick
      // 6; the timeout is clamped to zero once that moment has passed, and Receive returns early
      // when bytes arrive.
      const auto received = line_.Receive(chunk, std::max(wake - clock_.Now(), std::chrono::nanoseconds(0)));
      if (!received) {
        lineError_ = received.error();
        return SendResult::kLineError;
      }
      ReplyVerdict verdict = ReplyVerdict::kWait;
      if (*received > 0) {
        const std::span<const uint8_t> bytes(chunk.data(), *received);
        observer_.OnTraffic({LinkTraffic::Direction::kReceived, bytes, clock_.Now() - start_, std::nullopt, 0});
        verdict = reader.Add(bytes);
      }
      // Under kBeforeEachTry nothing is checked while waiting, so a cancel cannot abandon a try
      // that is already on the line.
      if (stop != Stop::kBeforeEachTry) {
        if (auto stopped = Stopped(stop)) return *stopped;
      }
      if (verdict == ReplyVerdict::kAccepted) {
        // The reply is copied out only when it is accepted and only if the caller asked for it.
        if (reply) reply->assign(reader.reply().begin(), reader.reply().end());
        return SendResult::kAccepted;
      }
      // A refusal ends the try at once, so the frame goes out again without waiting for the tick
      // limit.
      if (verdict == ReplyVerdict::kRefused) {
        ++refusals;
        lastTryRefused_ = true;
        tryOver = true;
      } else if (clock_.Now() >= wake && ticks() > ticksPerTry * t) {
        tryOver = true;
      }
    }
    // Refusals are checked first, so the ninth refusal ends the frame even when the tick limit or
    // the try limit is also reached.
    if (refusals > kRefusalLimit) return SendResult::kTooManyRefusals;
    // The same tick limit means a timeout for a normal frame but only "no answer" for a handshake,
    // which the caller turns into polling.
    if (ticks() > kTickLimit) return mode == Mode::kNormal ? SendResult::kTimedOut : SendResult::kNoAnswer;
    if (t + 1 > tryLimit) return SendResult::kRetryLimit;
  }
}

LinkSession::SendResult LinkSession::SendWrite(uint16_t address, std::span<const uint8_t> data, Stop stop) {
  // The plain address and the data length go to the traffic log, which would otherwise see only
  // the scrambled frame.
  return Send(pv570::WriteFrame(address, data, key_, config_), Mode::kNormal, ReplyExpected::kAcknowledge, stop,
              nullptr, address, data.size());
}

LinkSession::SendResult LinkSession::SendBlock(std::span<const uint8_t> block, uint16_t address, int step) {
  // 300 bytes from 0x8000 go out as 128 at 0x8000, 128 at 0x8080 and 44 at 0x8100; an empty block
  // sends nothing and adds no progress.
  for (size_t offset = 0; offset < block.size(); offset += link::kMaxWriteData) {
    const auto data = block.subspan(offset, std::min(link::kMaxWriteData, block.size() - offset));
    const SendResult r = SendWrite(static_cast<uint16_t>(address + offset), data);
    if (r != SendResult::kAccepted) return r;
    observer_.OnDelivered(data.size());
    // Progress and delivery are reported only after the panel has acknowledged the write.
    Advance(step);
  }
  return SendResult::kAccepted;
}

std::optional<LinkOutcome> LinkSession::WaitForPanel() {
  observer_.OnNoAnswer();
  while (true) {
    // Each round is a full handshake Send that may also stop on a give-up; no answer, too many
    // refusals or the try limit just start another round.
    const SendResult r =
        Send(link::HandshakeFrame(), Mode::kHandshake, ReplyExpected::kAcknowledge, Stop::kOnCancelOrGiveUp);
    switch (r) {
      case SendResult::kAccepted:
        observer_.OnPanelAnswered();
        return std::nullopt;
      case SendResult::kCancelled:
      case SendResult::kGaveUp:
      case SendResult::kLineError:
        return Ended(r);
      default:
        break;  // still silent (or refusing): poll again
    }
  }
}

std::optional<LinkSession::SendResult> LinkSession::Stopped(Stop stop) {
  // Cancel is checked first, so a cancel and a give-up that come together count as a cancel.
  if (observer_.ShouldCancel()) return SendResult::kCancelled;
  if (stop == Stop::kOnCancelOrGiveUp && observer_.ShouldGiveUp()) return SendResult::kGaveUp;
  return std::nullopt;
}

bool LinkSession::Transmit(const Bytes& frame, std::optional<uint16_t> plainAddress, size_t dataLength) {
  // The frame is logged before the write, so a frame whose write fails still appears in the
  // traffic.
  observer_.OnTraffic({LinkTraffic::Direction::kSent, frame, clock_.Now() - start_, plainAddress, dataLength});
  Status written = line_.Write(frame);
  if (!written) lineError_ = written.error();
  // framesSent_ counts only writes that succeeded, which is how Run tells whether the completion
  // mark reached the line.
  if (written.ok()) ++framesSent_;
  return written.ok();
}

void LinkSession::Advance(int delta) { SetProgress(std::min(kFullProgress, progress_ + delta)); }

void LinkSession::SetProgress(int position) {
  progress_ = position;
  observer_.OnProgress(progress_);
}

LinkOutcome LinkSession::Ended(SendResult result) const {
  switch (result) {
    // kAccepted leaves the switch and gives a completed outcome with no message.
    case SendResult::kAccepted:
      break;
    case SendResult::kTimedOut:
    case SendResult::kNoAnswer:
      return {LinkResult::kTimedOut, msg::kLinkTimeout.str()};
    case SendResult::kTooManyRefusals:
      return {LinkResult::kTooManyRefusals, msg::kLinkTooManyRefusals.str()};
    case SendResult::kRetryLimit:
      return {LinkResult::kRetryLimit, msg::kLinkRetryLimit.str()};
    case SendResult::kCancelled:
      return {LinkResult::kCancelled, ""};
    case SendResult::kGaveUp:
      return {LinkResult::kGaveUp, msg::kLinkFailed.str()};
    case SendResult::kLineError:
      // lineError_ holds the message saved by the Transmit or Receive that failed.
      return {LinkResult::kLineError, lineError_};
  }
  return {LinkResult::kCompleted, ""};
}

// Used for the RTS pulses, whose failure does not pass through lineError_.
LinkOutcome LinkSession::LineFailed(const Status& status) const { return {LinkResult::kLineError, status.error()}; }

}  // namespace pv570
