// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/datafiles/DataFileMessages.h"
#include "core/link/LinkMessages.h"
#include "core/link/WriteFrame.h"
#include "link_support.h"

namespace pv570 {
namespace {

using test::Delivery;
using test::FakeClock;
using test::FakeTransport;
using test::milliseconds;
using test::nanoseconds;
using test::RecordingObserver;
using test::TestDriver;
using test::TestImage;

constexpr uint8_t kProtocol = 3;
constexpr uint8_t kDriverVersion = 1;

// Key bytes with A = 0x3A5C + 1, K = 0xA7 + 1 under the shipped constants.
KeyBytes FixedKey() {
  KeyBytes r{};
  r[4] = 1;
  r[6] = 1;
  r[8] = 1;
  return r;
}

// The fake line answered by a panel simulator that runs protocol 3,
// driver version 1 on hardware version 1: the driver is not due.
class LinkSessionTest : public ::testing::Test {
 protected:
  LinkSessionTest() : panel_(identity_, faults_, config_) {}

  // Rebuilds the simulator, e.g. with faults.
  void SetPanel(PanelIdentity identity, PanelFaults faults = {}) {
    panel_ = PanelSimulator(identity, faults, config_);
  }
  test::Responder Panel() { return test::PanelResponder(panel_, clock_); }

  LinkJob Job(size_t imageSize, size_t driverSize = 300) {
    LinkJob job;
    job.image = TestImage(imageSize);
    job.protocolCode = kProtocol;
    job.driver = TestDriver(driverSize, kDriverVersion);
    return job;
  }

  LinkOutcome Run(FakeTransport& line, const LinkJob& job) {
    start_ = clock_.Now();
    LinkSession session(line, clock_, config_, observer_, test::FixedKeySource(FixedKey()));
    return session.Run(job);
  }

  // Ticks since the session started (exact on the fake clock).
  double Tick(nanoseconds at) const {
    return static_cast<double>((at - start_).count()) / static_cast<double>(config_.tickLength().count());
  }
  LinkKey Key() const { return DeriveLinkKey(FixedKey(), config_); }
  // The plain writes the line carried, in order.
  std::vector<PlainWrite> Writes(const FakeTransport& line) const {
    std::vector<PlainWrite> writes;
    for (const auto& s : line.sent()) {
      if (s.frame[3] == link::kWrite) writes.push_back(*DecodeWrite(s.frame, Key(), config_));
    }
    return writes;
  }

  LinkConfig config_;
  FakeClock clock_;
  nanoseconds start_{0};
  RecordingObserver observer_;
  PanelIdentity identity_{1, kProtocol, kDriverVersion};
  PanelFaults faults_;
  PanelSimulator panel_;
};

TEST_F(LinkSessionTest, ImageOf300BytesWithoutDriver) {
  FakeTransport line(clock_, Panel());
  const LinkJob job = Job(300);
  const LinkOutcome outcome = Run(line, job);

  ASSERT_TRUE(outcome.ok()) << outcome.message;
  EXPECT_EQ(outcome.message, "下载完成!画面数据共300字节");
  EXPECT_FALSE(outcome.driverSent);
  ASSERT_EQ(line.sent().size(), 8u);
  EXPECT_EQ(line.sent()[0].frame, (Bytes{0x55, 0xAA, 0x0A, 0x88, 'M', 'd', 'q', 'm', 'y', 0x99}));
  EXPECT_EQ(line.sent()[1].frame, (Bytes{0x55, 0xAA, 0x05, 0x01, 0x05}));
  EXPECT_EQ(line.sent()[2].frame, LinkKeyFrame(FixedKey()));

  const auto writes = Writes(line);
  ASSERT_EQ(writes.size(), 5u);
  EXPECT_EQ(writes[0].address, 0x8000);  // erase
  EXPECT_EQ(writes[0].data, Bytes(128, 0xFF));
  const uint16_t addresses[] = {0x8000, 0x8080, 0x8100};
  const size_t sizes[] = {128, 128, 44};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(writes[1 + i].address, addresses[i]);
    EXPECT_EQ(writes[1 + i].data, Bytes(job.image.begin() + static_cast<std::ptrdiff_t>(128 * i),
                                        job.image.begin() + static_cast<std::ptrdiff_t>(128 * i + sizes[i])));
  }
  EXPECT_EQ(writes[4].address, 0x8000);
  EXPECT_EQ(writes[4].data, (Bytes{0x5A, 0xA5}));

  Bytes expected = job.image;
  expected[0] = 0x5A;
  expected[1] = 0xA5;
  EXPECT_TRUE(panel_.completed());
  EXPECT_TRUE(std::ranges::equal(panel_.image(), expected));
  EXPECT_TRUE(panel_.driver().empty());
  EXPECT_EQ(line.rtsPulses().size(), 2u);  // at the start and at the end
  EXPECT_EQ(observer_.hardware, (std::vector<uint8_t>{1}));
}

TEST_F(LinkSessionTest, ProgressNeverPasses10000) {
  // F counts every write frame, so the steps add up to at most 10000 and the
  // rounding of the step cannot push the bar past it. (Counting whole 128s
  // only, a 300-byte image gave F = 4 and step 2500, and 50 + 4 * 2500.)
  struct Sizes {
    size_t image;
    size_t driver;
  };
  for (const Sizes s : {Sizes{300, 0}, Sizes{18944, 0}, Sizes{32767, 32768}, Sizes{48, 129}}) {
    SCOPED_TRACE(std::to_string(s.image) + " + " + std::to_string(s.driver));
    observer_.progress.clear();
    SetPanel({1, 9, 9});  // the driver is due whenever there is one
    FakeTransport line(clock_, Panel());
    ASSERT_TRUE(Run(line, Job(s.image, s.driver)).ok());
    ASSERT_FALSE(observer_.progress.empty());
    EXPECT_TRUE(std::ranges::is_sorted(observer_.progress));
    EXPECT_LE(*std::ranges::max_element(observer_.progress), 10000);
    EXPECT_EQ(observer_.progress.back(), 10000);
  }
  EXPECT_EQ(LinkStepCount(300, 0), 5);
  EXPECT_EQ(LinkStepCount(256, 0), 4);
  EXPECT_EQ(LinkStepCount(300, 129), 7);
}

TEST_F(LinkSessionTest, ProgressSteps) {
  FakeTransport line(clock_, Panel());
  ASSERT_TRUE(Run(line, Job(300)).ok());
  // 50 after the handshake, one step of 2000 for the identity and each
  // image frame, the rest with the completion mark.
  EXPECT_EQ(observer_.progress, (std::vector<int>{50, 2050, 4050, 6050, 8050, 10000}));
}

TEST_F(LinkSessionTest, DriverGoesWhenProtocolOrVersionDifferOrWhenForced) {
  struct Case {
    const char* name;
    uint8_t panelProtocol;
    uint8_t panelDriverVersion;
    bool force;
    bool sent;
  };
  const Case cases[] = {
      {"same protocol and version", kProtocol, kDriverVersion, false, false},
      {"other protocol", 7, kDriverVersion, false, true},
      {"other version", kProtocol, 2, false, true},
      {"forced", kProtocol, kDriverVersion, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetPanel({1, c.panelProtocol, c.panelDriverVersion});
    FakeTransport line(clock_, Panel());
    LinkJob job = Job(300, 1128);
    job.forceDriver = c.force;
    const LinkOutcome outcome = Run(line, job);
    ASSERT_TRUE(outcome.ok()) << outcome.message;
    EXPECT_EQ(outcome.driverSent, c.sent);
    if (c.sent) {
      EXPECT_TRUE(std::ranges::equal(panel_.driver(), job.driver.bytes));
      const auto writes = Writes(line);
      // Erase, 9 driver frames from address 0 (8 x 128 + 104), then the image.
      ASSERT_EQ(writes.size(), 1u + 9 + 3 + 1);
      EXPECT_EQ(writes[1].address, 0x0000);
      EXPECT_EQ(writes[9].address, 0x0400);
      EXPECT_EQ(writes[9].data.size(), 104u);
      EXPECT_EQ(writes[10].address, 0x8000);
    } else {
      EXPECT_TRUE(panel_.driver().empty());
      EXPECT_EQ(Writes(line).size(), 1u + 3 + 1);
    }
  }
}

TEST_F(LinkSessionTest, HardwareVersion2TakesItsOwnDriverAndPatchesImageByte13) {
  SetPanel({2, kProtocol, kDriverVersion});
  FakeTransport line(clock_, Panel());
  LinkJob job = Job(300);
  std::vector<int> asked;
  const DriverRecord own = TestDriver(500, 9);
  job.loadHardwareDriver = [&](int v) -> Result<DriverRecord> {
    asked.push_back(v);
    return own;
  };
  const LinkOutcome outcome = Run(line, job);
  ASSERT_TRUE(outcome.ok()) << outcome.message;
  EXPECT_EQ(asked, (std::vector<int>{2}));
  EXPECT_EQ(observer_.hardware, (std::vector<uint8_t>{2}));
  // The panel runs version 1, the hardware file has version 9: sent.
  EXPECT_TRUE(outcome.driverSent);
  EXPECT_TRUE(std::ranges::equal(panel_.driver(), own.bytes));
  ASSERT_EQ(panel_.image().size(), 300u);
  EXPECT_EQ(panel_.image()[13], 9);
  EXPECT_EQ(panel_.image()[14], job.image[14]);
}

TEST_F(LinkSessionTest, HardwareDriverThatCannotBeLoadedEndsAfterIdentify) {
  SetPanel({4, kProtocol, kDriverVersion});
  FakeTransport line(clock_, Panel());
  LinkJob job = Job(300);
  job.loadHardwareDriver = [](int) -> Result<DriverRecord> { return Error{msg::kHardwareUnsupported.str()}; };
  const LinkOutcome outcome = Run(line, job);
  EXPECT_EQ(outcome.result, LinkResult::kWrongReply);
  EXPECT_EQ(outcome.message, "返回信息错误!");
  EXPECT_EQ(observer_.messages, (std::vector<std::string>{"该硬件版本不支持此协议!", "打口文件失败!"}));
  EXPECT_EQ(line.sent().size(), 2u);  // handshake and identify only
}

TEST_F(LinkSessionTest, RefusalIsAnsweredByResendingAtOnce) {
  // The erase frame (frame 3) is refused once with 55 AA 05 04 08.
  test::Responder panel = Panel();
  FakeTransport line(clock_, [&](const Bytes& frame, size_t i) -> std::vector<Delivery> {
    if (i == 3) return {{milliseconds(2), test::kRefuse}};
    return panel(frame, i);
  });
  ASSERT_TRUE(Run(line, Job(300)).ok());
  ASSERT_GE(line.sent().size(), 5u);
  EXPECT_EQ(line.sent()[4].frame, line.sent()[3].frame);
  EXPECT_EQ(line.sent()[4].at - line.sent()[3].at, milliseconds(2));
}

TEST_F(LinkSessionTest, SilentPanelGetsAHandshakeEveryTwoTicksUntilTick100) {
  FakeTransport line(clock_, [](const Bytes&, size_t) { return std::vector<Delivery>{}; });
  observer_.giveUpWhen = [&] { return observer_.noAnswer > 0; };
  const LinkOutcome outcome = Run(line, Job(300));

  EXPECT_EQ(outcome.result, LinkResult::kGaveUp);
  EXPECT_EQ(outcome.message, "本次通信失败!!!");
  EXPECT_EQ(observer_.noAnswer, 1);
  // Sent at tick 0, then 4, 6, ..., 100: the limit (more than 2 ticks per
  // try) is looked at on even ticks; at tick 102 more than 100 have passed.
  ASSERT_EQ(line.sent().size(), 50u);
  EXPECT_EQ(Tick(line.sent()[0].at), 0);
  for (size_t i = 1; i < line.sent().size(); ++i) {
    EXPECT_EQ(Tick(line.sent()[i].at), 2.0 + 2.0 * static_cast<double>(i)) << i;
    EXPECT_EQ(line.sent()[i].frame, link::HandshakeFrame());
  }
  EXPECT_EQ(Tick(clock_.Now()), 102);  // no frame after giving up
}

TEST_F(LinkSessionTest, PanelThatAnswersLateEndsTheWaitAndTheDownloadGoesOn) {
  // Handshakes go unanswered for 5 seconds (320 ticks).
  faults_.ignoreHandshakesFor = std::chrono::seconds(5);
  SetPanel(identity_, faults_);
  FakeTransport line(clock_, Panel());
  const LinkOutcome outcome = Run(line, Job(300));
  ASSERT_TRUE(outcome.ok()) << outcome.message;
  EXPECT_EQ(observer_.noAnswer, 1);
  EXPECT_EQ(observer_.answered, 1);
  EXPECT_TRUE(panel_.completed());
}

TEST_F(LinkSessionTest, CancelWhileThePanelIsSilentSendsNothingMore) {
  FakeTransport line(clock_, [](const Bytes&, size_t) { return std::vector<Delivery>{}; });
  observer_.cancelWhen = [&] { return Tick(clock_.Now()) >= 300; };
  const LinkOutcome outcome = Run(line, Job(300));
  EXPECT_EQ(outcome.result, LinkResult::kCancelled);
  EXPECT_EQ(outcome.message, "");
  EXPECT_LT(Tick(line.sent().back().at), 300);
}

TEST_F(LinkSessionTest, UnansweredWriteTimesOutAfter100Ticks) {
  faults_.silentAfterFrames = 3;  // handshake, identify and link key answered
  SetPanel(identity_, faults_);
  FakeTransport line(clock_, Panel());
  const LinkOutcome outcome = Run(line, Job(300));
  EXPECT_EQ(outcome.result, LinkResult::kTimedOut);
  EXPECT_EQ(outcome.message, "延时越界");
  // The erase frame went out at its ticks 0, 32, 62 and 92 (more than 30
  // ticks per try, looked at on even ticks); at 122 more than 100 had passed.
  ASSERT_EQ(line.sent().size(), 3u + 4);
  const nanoseconds first = line.sent()[3].at;
  const double tick = static_cast<double>(config_.tickLength().count());
  const double expected[] = {0, 32, 62, 92};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(static_cast<double>((line.sent()[3 + i].at - first).count()) / tick, expected[i]);
  }
  EXPECT_EQ(static_cast<double>((clock_.Now() - first).count()) / tick, 122);
  EXPECT_FALSE(panel_.completed());
}

TEST_F(LinkSessionTest, NineRefusalsOfOneFrameEndTheDownload) {
  faults_.refuseWriteAlways = 2;  // the first image frame
  SetPanel(identity_, faults_);
  FakeTransport line(clock_, Panel());
  const LinkOutcome outcome = Run(line, Job(300));
  EXPECT_EQ(outcome.result, LinkResult::kTooManyRefusals);
  EXPECT_EQ(outcome.message, "拒收次数越界");
  EXPECT_EQ(line.sent().size(), 4u + 9);  // ... erase, 9 tries of the first image frame
  EXPECT_FALSE(panel_.completed());
  EXPECT_EQ(panel_.memory()[0x8000], 0xFF);
}

TEST_F(LinkSessionTest, TenTriesEndTheDownload) {
  // The erase frame: two tries unanswered (ticks 0 and 32), then eight
  // refusals, all before tick 100; an eleventh try is not made.
  test::Responder panel = Panel();
  FakeTransport line(clock_, [&](const Bytes& frame, size_t i) -> std::vector<Delivery> {
    if (i == 3 || i == 4) return {};
    if (i >= 5 && i <= 12) return {{milliseconds(1), test::kRefuse}};
    return panel(frame, i);
  });
  const LinkOutcome outcome = Run(line, Job(300));
  EXPECT_EQ(outcome.result, LinkResult::kRetryLimit);
  EXPECT_EQ(outcome.message, "重发次数越界");
  EXPECT_EQ(line.sent().size(), 3u + 10);
}

TEST_F(LinkSessionTest, CancelDuringTheImageStopsBeforeTheCompletionMark) {
  FakeTransport line(clock_, Panel());
  // Cancel once the second image frame is out (frames: handshake, identify,
  // key, erase, image 1, image 2).
  observer_.cancelWhen = [&] { return line.sent().size() >= 6; };
  const LinkOutcome outcome = Run(line, Job(1000));
  EXPECT_EQ(outcome.result, LinkResult::kCancelled);
  EXPECT_EQ(outcome.message, "");
  EXPECT_EQ(line.sent().size(), 6u);
  EXPECT_FALSE(panel_.completed());
  EXPECT_EQ(panel_.memory()[0x8000], 0xFF);
  EXPECT_EQ(panel_.memory()[0x8001], 0xFF);
  EXPECT_EQ(line.rtsPulses().size(), 1u);  // no end-of-download pulse
}

// The user confirms a cancel once the completion mark is out (frames:
// handshake, identify, key, erase, 3 image frames, the mark): the mark
// cannot be taken back, so the panel's answer to it tells what happened.
TEST_F(LinkSessionTest, CancelWhileTheCompletionMarkWaitsIsDecidedByThePanel) {
  constexpr size_t kMark = 7;
  struct Case {
    const char* panel;
    std::optional<Bytes> answer;  // to the mark; none: silent
    LinkResult result;
  };
  const Case cases[] = {
      {"acknowledges", std::nullopt, LinkResult::kCompleted},
      {"refuses", test::kRefuse, LinkResult::kCancelled},
      {"stays silent", Bytes{}, LinkResult::kCancelled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    SetPanel(identity_);
    observer_ = RecordingObserver{};
    test::Responder panel = Panel();
    FakeTransport line(clock_, [&](const Bytes& frame, size_t i) -> std::vector<Delivery> {
      if (i != kMark || !c.answer) return panel(frame, i);
      if (c.answer->empty()) return {};
      return {{milliseconds(1), *c.answer}};
    });
    observer_.cancelWhen = [&] { return line.sent().size() > kMark; };
    const LinkOutcome outcome = Run(line, Job(300));
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.message, c.result == LinkResult::kCompleted ? msg::DownloadDone(300) : "");
    EXPECT_EQ(panel_.completed(), c.result == LinkResult::kCompleted);
    // The mark went out once: no try after the cancel.
    EXPECT_EQ(line.sent().size(), kMark + 1);
  }
}

// What the outcome says about the completion mark, with and without a
// cancel (frames: handshake, identify, key, erase, 3 image frames, the
// mark): a mark the panel never answered is told apart from one it refused
// and from one never sent, so that nobody is told the panel will not run the
// new image when it may.
TEST_F(LinkSessionTest, OutcomeTellsWhatBecameOfTheCompletionMark) {
  constexpr size_t kMark = 7;
  struct Case {
    const char* what;
    bool cancel;
    std::optional<Bytes> answer;  // to the mark; none: the panel's own; empty: silent
    LinkResult result;
    CompletionMark mark;
  };
  const Case cases[] = {
      {"cancelled, the mark unanswered", true, Bytes{}, LinkResult::kCancelled, CompletionMark::kUnanswered},
      {"cancelled, the mark refused", true, test::kRefuse, LinkResult::kCancelled, CompletionMark::kRefused},
      {"the mark unanswered until the time ran out", false, Bytes{}, LinkResult::kTimedOut,
       CompletionMark::kUnanswered},
      {"the mark always refused", false, test::kRefuse, LinkResult::kTooManyRefusals, CompletionMark::kRefused},
      {"completed", false, std::nullopt, LinkResult::kCompleted, CompletionMark::kNotSent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetPanel(identity_);
    observer_ = RecordingObserver{};
    test::Responder panel = Panel();
    FakeTransport line(clock_, [&](const Bytes& frame, size_t i) -> std::vector<Delivery> {
      if (i < kMark || !c.answer) return panel(frame, i);
      if (c.answer->empty()) return {};
      return {{milliseconds(1), *c.answer}};
    });
    if (c.cancel) observer_.cancelWhen = [&] { return line.sent().size() > kMark; };
    const LinkOutcome outcome = Run(line, Job(300));
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.mark, c.mark);
    EXPECT_GT(line.sent().size(), kMark) << "the mark went out";
  }
  // A cancel before the mark: it was never sent.
  SetPanel(identity_);
  observer_ = RecordingObserver{};
  FakeTransport line(clock_, Panel());
  observer_.cancelWhen = [&] { return line.sent().size() >= 6; };
  const LinkOutcome early = Run(line, Job(300));
  EXPECT_EQ(early.result, LinkResult::kCancelled);
  EXPECT_EQ(early.mark, CompletionMark::kNotSent);
}

TEST_F(LinkSessionTest, PortFailureEndsWithItsMessage) {
  FakeTransport line(clock_, Panel());
  observer_.cancelWhen = [&] {
    if (line.sent().size() == 4) line.FailWrites("通信口/dev/ttyUSB0读写出错! (Input/output error)");
    return false;
  };
  const LinkOutcome outcome = Run(line, Job(300));
  EXPECT_EQ(outcome.result, LinkResult::kLineError);
  EXPECT_EQ(outcome.message, "通信口/dev/ttyUSB0读写出错! (Input/output error)");
}

TEST_F(LinkSessionTest, OversizedImageOrDriverIsRefusedBeforeAnythingIsSent) {
  {
    FakeTransport line(clock_, Panel());
    const LinkOutcome outcome = Run(line, Job(32768));
    EXPECT_EQ(outcome.result, LinkResult::kBadInput);
    EXPECT_EQ(outcome.message, "画面数据容量超过上限！");
    EXPECT_TRUE(line.sent().empty());
  }
  {
    // 32641 bytes and the 128-byte tail would reach 0x8000.
    FakeTransport line(clock_, Panel());
    LinkJob job = Job(300);
    job.driver = TestDriver(32769, kDriverVersion, 4);
    const LinkOutcome outcome = Run(line, job);
    EXPECT_EQ(outcome.result, LinkResult::kBadInput);
    EXPECT_EQ(outcome.message, msg::DriverTooLong("NorvaleP1.dat", 5));
    EXPECT_TRUE(line.sent().empty());
    EXPECT_TRUE(line.rtsPulses().empty());
  }
  {
    // A driver of exactly 32768 bytes fills 0..0x7FFF and is sent.
    SetPanel({1, 9, 9});
    FakeTransport line(clock_, Panel());
    LinkJob job = Job(300);
    job.driver = TestDriver(32768, kDriverVersion);
    ASSERT_TRUE(Run(line, job).ok());
    EXPECT_EQ(panel_.driver().size(), 32768u);
  }
  {
    // From the hardware file: refused before the link key.
    SetPanel({2, kProtocol, kDriverVersion});
    FakeTransport line(clock_, Panel());
    LinkJob job = Job(300);
    job.loadHardwareDriver = [](int) -> Result<DriverRecord> { return TestDriver(32769, 2, 0); };
    const LinkOutcome outcome = Run(line, job);
    EXPECT_EQ(outcome.result, LinkResult::kBadInput);
    EXPECT_EQ(outcome.message, msg::DriverTooLong("NorvaleP12.dat", 1));
    EXPECT_EQ(line.sent().size(), 2u);
  }
}

// The faults of the old link, each against the reply that showed it.

TEST_F(LinkSessionTest, IdentityInTwoPiecesIsWaitedFor) {
  test::Responder panel = Panel();
  FakeTransport line(clock_, [&](const Bytes& frame, size_t i) -> std::vector<Delivery> {
    std::vector<Delivery> replies = panel(frame, i);
    if (i != 1) return replies;
    const Bytes& identity = replies.at(0).bytes;
    return {{milliseconds(1), Bytes(identity.begin(), identity.begin() + 5)},
            {milliseconds(3), Bytes(identity.begin() + 5, identity.end())}};
  });
  const LinkOutcome outcome = Run(line, Job(300));
  ASSERT_TRUE(outcome.ok()) << outcome.message;
  EXPECT_EQ(line.sent()[2].frame, LinkKeyFrame(FixedKey()));  // identify sent once
}

TEST_F(LinkSessionTest, RefusalIsCountedOnceAndTheLateAcknowledgeAccepted) {
  // The erase frame is refused; its resend is answered only 10 ticks later.
  test::Responder panel = Panel();
  FakeTransport line(clock_, [&](const Bytes& frame, size_t i) -> std::vector<Delivery> {
    if (i == 3) return {{milliseconds(1), test::kRefuse}};
    std::vector<Delivery> replies = panel(frame, i);
    if (i == 4) replies.at(0).after = config_.tickLength() * 10;
    return replies;
  });
  const LinkOutcome outcome = Run(line, Job(300));
  ASSERT_TRUE(outcome.ok()) << outcome.message;
  // Erase twice, then the image frames: no resend on the ticks in between.
  ASSERT_GE(line.sent().size(), 6u);
  EXPECT_EQ(line.sent()[4].frame, line.sent()[3].frame);
  EXPECT_NE(line.sent()[5].frame, line.sent()[3].frame);
  EXPECT_EQ(Writes(line).size(), 2u + 3 + 1);
}

TEST_F(LinkSessionTest, StrayAcknowledgeBeforeTheIdentityIsIgnored) {
  test::Responder panel = Panel();
  FakeTransport line(clock_, [&](const Bytes& frame, size_t i) -> std::vector<Delivery> {
    std::vector<Delivery> replies = panel(frame, i);
    if (i == 1) replies.insert(replies.begin(), {nanoseconds(0), test::kAck});
    return replies;
  });
  const LinkOutcome outcome = Run(line, Job(300));
  ASSERT_TRUE(outcome.ok()) << outcome.message;
  EXPECT_EQ(observer_.hardware, (std::vector<uint8_t>{1}));
  EXPECT_EQ(line.sent()[2].frame, LinkKeyFrame(FixedKey()));
}

}  // namespace
}  // namespace pv570
