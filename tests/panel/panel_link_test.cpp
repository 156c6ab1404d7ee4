// SPDX-License-Identifier: GPL-3.0-or-later
// Downloads over a real pseudo-terminal pair: the tool's SerialPort and
// LinkSession on the real clock against the panel simulator.
#include <gtest/gtest.h>

#include <algorithm>

#include "panel_support.h"

namespace pv570 {
namespace {

using test::Download;
using test::PanelThread;
using test::RunDownload;

// These are the protocol code and driver version every job carries. A panel reporting both already
// runs this driver.
constexpr uint8_t kProtocol = 5;
constexpr uint8_t kVersion = 2;

// The image has imageSize bytes and the driver has driverSize bytes, tagged with kVersion.
LinkJob Job(size_t imageSize, size_t driverSize) {
  LinkJob job;
  job.image = test::TestImage(imageSize);
  job.protocolCode = kProtocol;
  job.driver = test::TestDriver(driverSize, kVersion);
  return job;
}

// After a completed download the panel holds the image with its first two bytes set to 0x5A 0xA5.
// Comparisons therefore use the sent image with that mark applied. The image must be at least two
// bytes long.
Bytes Marked(Bytes image) {
  image[0] = 0x5A;
  image[1] = 0xA5;
  return image;
}

// The driver goes out only when the panel reports another protocol or the job forces it. A panel
// with the same protocol and version receives the image alone.
TEST(PanelLink, ImageArrivesWithTheCompletionMarkAndTheDriverWhenDue) {
  const LinkConfig config = test::FastLinkConfig();
  struct Case {
    const char* name;
    PanelIdentity panel;
    bool force;
    bool driverDue;
  };
  const Case cases[] = {
      {"panel runs this driver", {1, kProtocol, kVersion}, false, false},
      {"panel runs another protocol", {1, 7, kVersion}, false, true},
      {"forced", {1, kProtocol, kVersion}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PanelThread panelThread(c.panel, {}, config);
    LinkJob job = Job(3000, 1128);
    job.forceDriver = c.force;
    const Download download = RunDownload(panelThread.device(), config, job);
    // Stop ends the panel thread before its image, driver and memory are read.
    const PanelSimulator& panel = panelThread.Stop();
    ASSERT_TRUE(download.outcome.ok()) << download.outcome.message;
    // The message gives the image size in bytes, 3000 here.
    EXPECT_EQ(download.outcome.message, "下载完成!画面数据共3000字节");
    EXPECT_TRUE(panel.completed());
    EXPECT_TRUE(std::ranges::equal(panel.image(), Marked(job.image)));
    EXPECT_EQ(download.outcome.driverSent, c.driverDue);
    if (c.driverDue) {
      EXPECT_TRUE(std::ranges::equal(panel.driver(), job.driver.bytes));
    } else {
      EXPECT_TRUE(panel.driver().empty());
    }
  }
}

TEST(PanelLink, EveryFaultEndsAsTheLinkRulesSay) {
  const LinkConfig config = test::FastLinkConfig();
  using std::chrono::milliseconds;
  struct Case {
    const char* name;
    PanelFaults faults;
    bool giveUp;
    LinkResult result;
  };
  // Passing faults are retried until the link completes: early silence, a single refusal, and a
  // spoiled or dropped reply. A refusal that repeats, silence partway through, or the user giving
  // up ends the link with that result.
  const Case cases[] = {
      {"silent for the first 3 frames", {.silentFirstFrames = 3}, false, LinkResult::kCompleted},
      {"refuses write 2 once", {.refuseWriteOnce = 2}, false, LinkResult::kCompleted},
      {"refuses write 2 always", {.refuseWriteAlways = 2}, false, LinkResult::kTooManyRefusals},
      {"spoils the reply to the identify", {.corruptReplyTo = 2}, false, LinkResult::kCompleted},
      {"spoils the reply to a write", {.corruptReplyTo = 6}, false, LinkResult::kCompleted},
      {"drops the reply to a write", {.dropReplyTo = 6}, false, LinkResult::kCompleted},
      {"silent after frame 5", {.silentAfterFrames = 5}, false, LinkResult::kTimedOut},
      {"ignores handshakes for a while", {.ignoreHandshakesFor = milliseconds(400)}, false, LinkResult::kCompleted},
      {"ignores handshakes, user gives up", {.ignoreHandshakesFor = std::chrono::seconds(30)}, true,
       LinkResult::kGaveUp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PanelThread panelThread({1, kProtocol, kVersion}, c.faults, config);
    const LinkJob job = Job(1000, 300);
    const Download download = RunDownload(panelThread.device(), config, job, c.giveUp);
    const PanelSimulator& panel = panelThread.Stop();
    EXPECT_EQ(download.outcome.result, c.result) << download.outcome.message;
    EXPECT_EQ(panel.completed(), c.result == LinkResult::kCompleted);
    if (c.result == LinkResult::kCompleted) {
      EXPECT_TRUE(std::ranges::equal(panel.image(), Marked(job.image)));
    } else {
      // After a failed link, panel memory at 0x8000 and 0x8001 is still 0xFF.
      EXPECT_EQ(panel.memory()[0x8000], 0xFF);
      EXPECT_EQ(panel.memory()[0x8001], 0xFF);
    }
    // When handshakes are ignored, the download counts one period with no answer. answered is 1 if
    // the panel answers within the wait and 0 if the user gives up first.
    if (c.faults.ignoreHandshakesFor.count() > 0) {
      EXPECT_EQ(download.noAnswer, 1);
      EXPECT_EQ(download.answered, c.giveUp ? 0 : 1);
    }
  }
}

}  // namespace
}  // namespace pv570
