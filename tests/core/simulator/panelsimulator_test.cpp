// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "core/link/WriteFrame.h"
#include "core/simulator/PanelSimulator.h"

namespace pv570 {
namespace {

using std::chrono::nanoseconds;
using std::chrono::seconds;

// kAck is the reply to an accepted frame and kRefuse the reply to a refused one; every test
// compares the panel's whole reply with one of these byte strings.
const Bytes kAck{0x55, 0xAA, 0x05, 0x05, 0x09};
const Bytes kRefuse{0x55, 0xAA, 0x05, 0x04, 0x08};
// Sending kHandshake begins a download, and a later handshake discards the link key set since.
// WritesNeedTheLinkKeyOfThisDownload relies on this.
const Bytes kHandshake{0x55, 0xAA, 0x0A, 0x88, 'M', 'd', 'q', 'm', 'y', 0x99};
const Bytes kIdentify{0x55, 0xAA, 0x05, 0x01, 0x05};

// All key bytes zero: A = CA, K = CK.
const KeyBytes kKey{};

class PanelSimulatorTest : public ::testing::Test {
 protected:
  // panel_ is declared after identity_ and config_ because its constructor reads both. The empty
  // braces give default PanelFaults, the "none" case of the Faults test.
  PanelSimulatorTest() : panel_(identity_, {}, config_) {}

  Bytes Send(const Bytes& frame, nanoseconds at = seconds(0)) { return panel_.Receive(frame, at); }
  // Write frames carry the link key derived from kKey, the same key LinkKeyFrame(kKey) hands the
  // panel in Begin. Without Begin, the panel refuses them.
  LinkKey Key() const { return DeriveLinkKey(kKey, config_); }
  Bytes Write(uint16_t address, const Bytes& data) const { return WriteFrame(address, data, Key(), config_); }
  // Handshake and link key, as a download begins.
  void Begin() {
    // A failed ASSERT here only returns from Begin, not from the test. Callers keep running and
    // then fail on their own checks.
    ASSERT_EQ(Send(kHandshake), kAck);
    ASSERT_EQ(Send(LinkKeyFrame(kKey)), kAck);
  }

  LinkConfig config_;
  PanelIdentity identity_{2, 3, 7};
  PanelSimulator panel_;
};

TEST_F(PanelSimulatorTest, AnswersByHand) {
  EXPECT_EQ(Send(kIdentify), (Bytes{0x55, 0xAA, 0x0A, 0x82, 0x02, 0x03, 0x07, 0x00, 0x00, 0x97}));
  EXPECT_EQ(Send(kHandshake), kAck);
  EXPECT_EQ(Send(LinkKeyFrame(kKey)), kAck);

  // Each frame differs from an accepted one in a single way. The size streamed in the loop tells
  // which one failed. The last write starts at 0x7FF0 and its 32 bytes run to 0x800F, across
  // 0x8000, where image writes begin.
  const Bytes refused[] = {
      {0x55, 0xAA, 0x05, 0x01, 0x06},                          // bad checksum
      link::BuildFrame(link::kHandshake, Bytes{'M', 'd', 'q', 'm', 'x'}),  // wrong word
      link::BuildFrame(0x42, {}),                              // unknown command
      link::BuildFrame(link::kLinkKey, Bytes(15, 0)),          // short link key
      link::BuildFrame(link::kWrite, Bytes{0x00, 0x00}),       // write without data
      Write(0x7FF0, Bytes(32, 1)),                             // driver into the image area
  };
  for (const Bytes& frame : refused) EXPECT_EQ(Send(frame), kRefuse) << frame.size();
}

TEST_F(PanelSimulatorTest, WritesNeedTheLinkKeyOfThisDownload) {
  EXPECT_EQ(Send(Write(0x8000, {1, 2})), kRefuse);  // no key yet
  Begin();
  EXPECT_EQ(Send(Write(0x8000, {1, 2})), kAck);
  EXPECT_EQ(panel_.memory()[0x8000], 1);
  EXPECT_EQ(panel_.memory()[0x8001], 2);
  EXPECT_EQ(Send(kHandshake), kAck);  // a new download: the key is gone
  EXPECT_EQ(Send(Write(0x8000, {1, 2})), kRefuse);
}

TEST_F(PanelSimulatorTest, KeepsWhatADownloadBrought) {
  Begin();
  const Bytes driver(200, 0x11);
  Bytes image(150, 0x22);
  // With the first two image bytes left at 0xFF, the five writes below leave completed() false.
  // Only the later write of 0x5A 0xA5 at 0x8000 sets the mark.
  image[0] = image[1] = 0xFF;
  // The writes are split at 128 bytes. The 200 driver bytes go out as 128 at 0x0000 and 72 at
  // 0x0080; the 150 image bytes as 128 at 0x8000 and 22 at 0x8080.
  for (const Bytes& frame : {Write(0x8000, Bytes(128, 0xFF)),  // erase
                             Write(0x0000, Bytes(driver.begin(), driver.begin() + 128)),
                             Write(0x0080, Bytes(driver.begin() + 128, driver.end())),
                             Write(0x8000, Bytes(image.begin(), image.begin() + 128)),
                             Write(0x8080, Bytes(image.begin() + 128, image.end()))}) {
    ASSERT_EQ(Send(frame), kAck);
  }
  EXPECT_FALSE(panel_.completed());
  ASSERT_EQ(Send(Write(0x8000, {0x5A, 0xA5})), kAck);
  EXPECT_TRUE(panel_.completed());
  EXPECT_TRUE(std::ranges::equal(panel_.driver(), driver));
  image[0] = 0x5A;
  image[1] = 0xA5;
  EXPECT_TRUE(std::ranges::equal(panel_.image(), image));
  EXPECT_NE(panel_.Summary().find("completion mark received"), std::string::npos);
}

TEST_F(PanelSimulatorTest, FramesInPiecesTogetherAndAfterNoise) {
  Bytes stream{0x00, 0x13};  // noise
  stream.insert(stream.end(), kHandshake.begin(), kHandshake.end());
  stream.insert(stream.end(), kIdentify.begin(), kIdentify.end());
  Bytes replies;
  // Feeding one byte per call checks that frames are assembled across calls. The two leading noise
  // bytes produce no reply.
  for (uint8_t b : stream) {
    const Bytes r = panel_.Receive(std::span(&b, 1), seconds(0));
    replies.insert(replies.end(), r.begin(), r.end());
  }
  Bytes expected = kAck;
  const Bytes identity = link::IdentityFrame(2, 3, 7);
  expected.insert(expected.end(), identity.begin(), identity.end());
  EXPECT_EQ(replies, expected);

  // A gap on the line ends half a frame.
  EXPECT_TRUE(panel_.Receive(std::span(kIdentify).first(3), seconds(0)).empty());
  // LineIdle throws away the three buffered bytes, so the next handshake is read as a fresh frame
  // and answered.
  panel_.LineIdle();
  EXPECT_EQ(Send(kHandshake), kAck);
}

// replies holds seven entries, one for each frame in the order the Faults test sends them; an
// empty entry means no reply.
struct FaultCase {
  const char* name;
  PanelFaults faults;
  // Replies to: handshake at 0 s, handshake at 2 s, key, write 1, write 1
  // again, write 2, identify.
  std::vector<Bytes> replies;
};

TEST_F(PanelSimulatorTest, Faults) {
  const Bytes identity = link::IdentityFrame(2, 3, 7);
  // corruptAck differs from kAck only in its last byte.
  const Bytes corruptAck{0x55, 0xAA, 0x05, 0x05, 0x0A};
  const Bytes none;
  const FaultCase cases[] = {
      {"none", {}, {kAck, kAck, kAck, kAck, kAck, kAck, identity}},
      {"silent for the first 2 frames", {.silentFirstFrames = 2}, {none, none, kAck, kAck, kAck, kAck, identity}},
      {"silent after frame 4", {.silentAfterFrames = 4}, {kAck, kAck, kAck, kAck, none, none, none}},
      {"refuse write 1 once", {.refuseWriteOnce = 1}, {kAck, kAck, kAck, kRefuse, kAck, kAck, identity}},
      {"refuse write 1 always", {.refuseWriteAlways = 1}, {kAck, kAck, kAck, kRefuse, kRefuse, kAck, identity}},
      {"corrupt reply to frame 3", {.corruptReplyTo = 3}, {kAck, kAck, corruptAck, kAck, kAck, kAck, identity}},
      {"drop reply to frame 4", {.dropReplyTo = 4}, {kAck, kAck, kAck, none, kAck, kAck, identity}},
      {"ignore handshakes for 1 s", {.ignoreHandshakesFor = seconds(1)}, {none, kAck, kAck, kAck, kAck, kAck, identity}},
  };
  for (const FaultCase& c : cases) {
    // Each case gets a new panel, so frame counts and fault state never carry over between cases.
    PanelSimulator panel(identity_, c.faults, config_);
    const Bytes write1 = Write(0x8000, Bytes(128, 0xFF));
    const Bytes write2 = Write(0x8080, Bytes(16, 0x33));
    // Fault fields count frames from 1. Write 1 is sent twice, so refuseWriteOnce and
    // refuseWriteAlways differ only on frame 5. The handshake at 0 s falls inside
    // ignoreHandshakesFor of 1 s, while the one at 2 s does not.
    const std::pair<Bytes, nanoseconds> frames[] = {
        {kHandshake, seconds(0)}, {kHandshake, seconds(2)}, {LinkKeyFrame(kKey), seconds(2)}, {write1, seconds(2)},
        {write1, seconds(2)},     {write2, seconds(2)},     {kIdentify, seconds(2)}};
    for (size_t i = 0; i < std::size(frames); ++i) {
      EXPECT_EQ(panel.Receive(frames[i].first, frames[i].second), c.replies[i]) << c.name << ", frame " << i + 1;
    }
  }
}

TEST_F(PanelSimulatorTest, DroppedReplyStillWrites) {
  // A dropped reply still applies the write: the mark lands and completed() turns true, even
  // though the sender saw no reply.
  PanelSimulator panel(identity_, {.dropReplyTo = 3}, config_);
  panel.Receive(kHandshake, seconds(0));
  panel.Receive(LinkKeyFrame(kKey), seconds(0));
  EXPECT_TRUE(panel.Receive(Write(0x8000, {0x5A, 0xA5}), seconds(0)).empty());
  EXPECT_TRUE(panel.completed());
}

}  // namespace
}  // namespace pv570
