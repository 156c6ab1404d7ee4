// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/DownloadProgress.h"

#include <iostream>

#include "cli/CliMessages.h"
#include "core/link/Frame.h"
#include "core/link/LinkMessages.h"

namespace pv570::cli {
namespace {

using namespace link;

// Maps the command byte of a frame, which OnTraffic takes from the fourth byte, to the word the
// trace prints. Any code not listed gets the generic "command", so the trace line still reads.
const char* CommandName(uint8_t command) {
  switch (command) {
    case kHandshake: return "handshake";
    case kIdentify: return "identify";
    case kLinkKey: return "link key";
    case kWrite: return "write";
    case kIdentity: return "identity";
    case kAcknowledge: return "acknowledge";
    case kRefuse: return "refuse";
    default: return "command";
  }
}

// Writes each byte as two upper-case hex digits followed by a space; the four-byte buffer holds
// those three characters and the terminator. The last space is then dropped, so {0x0A, 0xFF} gives
// "0A FF" and an empty span gives "".
std::string Hex(std::span<const uint8_t> bytes) {
  std::string out;
  char buf[4];
  for (uint8_t b : bytes) {
    std::snprintf(buf, sizeof buf, "%02X ", b);
    out += buf;
  }
  if (!out.empty()) out.pop_back();
  return out;
}

}  // namespace

// A --wait value is returned as it is, even 0. ShouldGiveUp then gives up on the first call after
// OnNoAnswer, because waited >= 0 always holds.
std::optional<double> SilentPanelWait(std::optional<double> given, bool terminal) {
  if (given) return given;
  if (terminal) return std::nullopt;
  return kDefaultSilentWaitSeconds;
}

// %g drops trailing zeros, so 60 prints "60" and 0.5 prints "0.5". Very large or very small values
// switch to exponent form, so 1000000 prints "1e+06".
std::string SecondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", seconds);
  return text;
}

DownloadProgress::DownloadProgress(const std::atomic<bool>& interrupted, size_t imageBytes,
                                   std::optional<double> waitSeconds, bool terminal)
    : interrupted_(interrupted), totalBytes_(imageBytes), waitSeconds_(waitSeconds), terminal_(terminal) {}

bool DownloadProgress::OpenTrace(const std::string& path) {
  trace_.open(path, std::ios::out | std::ios::trunc);
  return trace_.good();
}

// position runs from 0 to 10000 in hundredths of a percent. At 2500 the bar fills 2500*30/10000 =
// 7 of its 30 cells and shows 25%. If 10 s have passed, the time left is extrapolated linearly as
// 10*7500/2500 = 30 s. The rate is bytes per second, printed divided by 1000.
void DownloadProgress::Draw(int position) {
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  const double rate = elapsed > 0 ? static_cast<double>(bytesSent_) / elapsed : 0;
  // At position 0 there is nothing to extrapolate from, so the time left shows 0 and the division
  // by zero is avoided.
  const double left = position > 0 ? elapsed * (10000 - position) / position : 0;
  char line[160];
  if (terminal_) {
    const int width = 30;
    const int filled = position * width / 10000;
    std::snprintf(line, sizeof line, msg::kProgressBarFormat, width,
                  std::string(static_cast<size_t>(filled), '#').c_str(), position / 100.0, bytesSent_, totalBytes_,
                  rate / 1000.0, left);
    std::cerr << line << std::flush;
    // The bar line has no newline; this flag lets Finish end it before any other message is
    // printed.
    barOpen_ = true;
  } else {
    // Plain lines for logs: one every tenth.
    const int tenth = position / 1000;
    // On a log, a line is printed only when position crosses a new tenth. lastPrinted_ starts at
    // -1, so position 0 prints the first line. The percent is the integer position/100.
    if (tenth == lastPrinted_) return;
    lastPrinted_ = tenth;
    std::snprintf(line, sizeof line, msg::kProgressLineFormat, position / 100, bytesSent_,
                  totalBytes_, rate / 1000.0);
    std::cerr << line;
  }
}

void DownloadProgress::OnProgress(int position) { Draw(position); }

// The total is replaced, so the byte count and bar use image plus driver from here on. The bar's
// line is ended first so the driver notice starts on its own line.
void DownloadProgress::OnTransferPlanned(size_t imageBytes, size_t driverBytes) {
  totalBytes_ = imageBytes + driverBytes;
  if (driverBytes > 0) {
    Finish();
    std::cerr << msg::DriverGoesFirst(driverBytes) << "\n";
  }
}

// bytesSent_ grows only here, and Draw's rate and byte count read it.
void DownloadProgress::OnDelivered(size_t bytes) { bytesSent_ += bytes; }

void DownloadProgress::OnHardwareType(uint8_t hardwareVersion) {
  Finish();
  std::cerr << msg::PanelHardwareVersion(hardwareVersion) << "\n";
}

void DownloadProgress::OnMessage(const std::string& text) {
  Finish();
  std::cerr << "pv570: " << text << "\n";
}

// Starts the silence clock that ShouldGiveUp measures. The second line says whether a time limit
// applies.
void DownloadProgress::OnNoAnswer() {
  Finish();
  silentSince_ = std::chrono::steady_clock::now();
  std::cerr << msg::kNoAnswer << "\n"
            << (waitSeconds_ ? msg::NoAnswerGivingUpAfter(SecondsText(*waitSeconds_)) : msg::kNoAnswerWaiting.str())
            << "\n";
}

// Clearing the clock makes a later silence start counting from zero again.
void DownloadProgress::OnPanelAnswered() {
  silentSince_.reset();
  std::cerr << msg::kPanelAnswers << "\n";
}

// Interruption is checked first, so Ctrl-C gives up whatever the wait. waitedTooLong_ is set only
// when the time limit ran out, so the caller can tell the two cases apart. With no wait set, only
// Ctrl-C gives up.
bool DownloadProgress::ShouldGiveUp() {
  if (interrupted_.load()) return true;
  if (waitSeconds_ && silentSince_) {
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - *silentSince_).count();
    if (waited >= *waitSeconds_) {
      waitedTooLong_ = true;
      return true;
    }
  }
  return false;
}

void DownloadProgress::OnTraffic(const LinkTraffic& traffic) {
  const bool sent = traffic.direction == LinkTraffic::Direction::kSent;
  // Without an open trace file, traffic is ignored.
  if (!trace_.is_open()) return;
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%10.3f ms ",
                std::chrono::duration<double, std::milli>(traffic.sinceStart).count());
  trace_ << stamp << (sent ? ">> " : "<< ");
  // Sent frames are always labelled by their command byte. Received frames are labelled only when
  // they begin with the two sync bytes; anything else is written as bare hex.
  if (sent && traffic.bytes.size() >= 4) {
    trace_ << CommandName(traffic.bytes[3]);
    if (traffic.plainAddress) {
      char where[64];
      std::snprintf(where, sizeof where, " address 0x%04X length %zu", *traffic.plainAddress, traffic.dataLength);
      trace_ << where;
    }
    trace_ << ": ";
  } else if (!sent && traffic.bytes.size() >= 4 && traffic.bytes[0] == kSync0 && traffic.bytes[1] == kSync1) {
    trace_ << CommandName(traffic.bytes[3]) << ": ";
  }
  trace_ << Hex(traffic.bytes) << "\n";
  // Each line is flushed, so the trace holds every frame up to the moment the process stops.
  trace_.flush();
}

// Safe to call repeatedly: the newline is written only while a bar line is open.
void DownloadProgress::Finish() {
  if (barOpen_) std::cerr << "\n";
  barOpen_ = false;
}

}  // namespace pv570::cli
