// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/link/Frame.h"
#include "core/link/WriteFrame.h"

namespace pv570 {
namespace {

using link::FrameScan;

TEST(Frame, FixedFramesByHand) {
  // 55 + AA + 0A + 88 + "Mdqmy" = 0x399
  EXPECT_EQ(link::HandshakeFrame(), (Bytes{0x55, 0xAA, 0x0A, 0x88, 'M', 'd', 'q', 'm', 'y', 0x99}));
  // The length byte counts the whole frame from 0x55 through the checksum, so a frame with no
  // payload declares 5; here 55+AA+05+01 = 0x105 leaves checksum 05.
  EXPECT_EQ(link::IdentifyFrame(), (Bytes{0x55, 0xAA, 0x05, 0x01, 0x05}));
  EXPECT_EQ(link::BuildFrame(link::kAcknowledge, {}), (Bytes{0x55, 0xAA, 0x05, 0x05, 0x09}));
  EXPECT_EQ(link::BuildFrame(link::kRefuse, {}), (Bytes{0x55, 0xAA, 0x05, 0x04, 0x08}));
  // The identity payload is the three arguments followed by two zero bytes, giving a 10-byte frame
  // whose checksum is 0xFF+0x0A+0x82+2+3+7 = 0x197, kept as 0x97.
  EXPECT_EQ(link::IdentityFrame(2, 3, 7), (Bytes{0x55, 0xAA, 0x0A, 0x82, 0x02, 0x03, 0x07, 0x00, 0x00, 0x97}));
}

TEST(Frame, LinkKeyFrameCarriesTheSixteenBytes) {
  KeyBytes r{};
  // Filling with 1 through 16 makes each payload byte distinct, so any reordering or dropped byte
  // would show in the comparison.
  for (size_t i = 0; i < r.size(); ++i) r[i] = static_cast<uint8_t>(i + 1);
  // 55 + AA + 15 + 83 + (1 + ... + 16 = 0x88) = 0x21F
  const Bytes expected{0x55, 0xAA, 0x15, 0x83, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0x1F};
  EXPECT_EQ(LinkKeyFrame(r), expected);
}

TEST(Frame, ChecksumWrapsModulo256) {
  const uint8_t bytes[] = {0xFF, 0xFF, 0x03};
  // 0xFF + 0xFF + 0x03 = 0x201, and only the low byte 0x01 is kept.
  EXPECT_EQ(link::Checksum(bytes), 0x01);
}

struct ScanCase {
  const char* name;
  Bytes buffer;
  FrameScan::Kind kind;
  size_t length;
  bool checksumOk;
};

TEST(Frame, ScanJudgesByTheDeclaredLength) {
  using K = FrameScan::Kind;
  // Skip lengths run up to the next 0x55 after the start, or over the whole buffer when none
  // follows. A declared length under 5 is rejected even though 55 AA matched.
  const ScanCase cases[] = {
      {"empty", {}, K::kNeedMore, 0, false},
      {"sync only", {0x55}, K::kNeedMore, 0, false},
      {"no length yet", {0x55, 0xAA}, K::kNeedMore, 0, false},
      {"half an identity", {0x55, 0xAA, 0x0A, 0x82, 0x01}, K::kNeedMore, 0, false},
      {"acknowledge", {0x55, 0xAA, 0x05, 0x05, 0x09}, K::kFrame, 5, true},
      {"bad checksum", {0x55, 0xAA, 0x05, 0x05, 0x0A}, K::kFrame, 5, false},
      {"frame then more", {0x55, 0xAA, 0x05, 0x05, 0x09, 0x55, 0xAA}, K::kFrame, 5, true},
      {"noise before sync", {0x00, 0x13, 0x55, 0xAA, 0x05}, K::kSkip, 2, false},
      {"55 not followed by AA", {0x55, 0x55, 0xAA}, K::kSkip, 1, false},
      {"declared length below 5", {0x55, 0xAA, 0x04, 0x05, 0x55}, K::kSkip, 4, false},
      {"noise without sync", {0x01, 0x02, 0x03}, K::kSkip, 3, false},
  };
  for (const ScanCase& c : cases) {
    const FrameScan scan = link::ScanFrame(c.buffer);
    EXPECT_EQ(scan.kind, c.kind) << c.name;
    // A NeedMore result has no meaningful length, so its length is not compared.
    if (scan.kind != K::kNeedMore) {
      EXPECT_EQ(scan.length, c.length) << c.name;
    }
    // A bad checksum still gives kFrame with the full declared length, so checksumOk is compared
    // only for complete frames.
    if (scan.kind == K::kFrame) {
      EXPECT_EQ(scan.checksumOk, c.checksumOk) << c.name;
    }
  }
}

}  // namespace
}  // namespace pv570
