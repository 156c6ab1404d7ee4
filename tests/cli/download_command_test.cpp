// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "cli/CliMessages.h"
#include "cli/cli_support.h"
#include "core/components/ComponentMessages.h"
#include "core/image/CompileMessages.h"
#include "support/PanelProcess.h"

namespace pv570::testing {
namespace {

// The panel simulator built beside pv570.
const std::string kPanel = std::string(PV570_BUILD_BIN) + "/pv570-panel";

std::unique_ptr<PanelProcess> StartPanel(const CliSandbox& box, std::vector<std::string> args) {
  // Every panel gets --dump in the sandbox, so dump/image.bin shows what it kept.
  args.insert(args.end(), {"--dump", box.Path("dump")});
  auto panel = PanelProcess::Start(kPanel, args);
  // A start failure is recorded without stopping, and nullptr is returned so the caller's
  // ASSERT_TRUE ends the test.
  EXPECT_TRUE(panel.ok()) << (panel.ok() ? "" : panel.error());
  return panel.ok() ? std::move(panel).value() : nullptr;
}

TEST(DownloadCommand, SendsTheCompiledImageWithATrace) {
  CliSandbox box;
  // A separate compile gives the bytes the download is expected to send.
  ASSERT_EQ(box.Run("compile '" + kDemo + "' -o demo.img").status, 0);
  auto panel = StartPanel(box, {});
  ASSERT_TRUE(panel);
  RunResult r = box.Run("download '" + kDemo + "' --port " + panel->device() + " --trace trace.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("下载完成!画面数据共"), std::string::npos) << r.out;
  // The panel must exit with status 0 within five seconds once the download ends.
  EXPECT_EQ(panel->Wait(std::chrono::seconds(5)), 0);

  std::string sent = box.Read("demo.img");
  // The file written by compile carries the compiled mark ff ff; the panel must end up with the
  // same bytes, the first two replaced by 5A A5.
  sent[0] = '\x5A';
  sent[1] = '\xA5';
  EXPECT_EQ(box.Read("dump/image.bin"), sent) << "the panel holds the image with its completion mark";
  const std::string trace = box.Read("trace.txt");
  // The trace shows the handshake sent, the first write at 0x8000 of 128 bytes, and an
  // acknowledgement received.
  EXPECT_NE(trace.find(">> handshake: 55 AA 0A 88"), std::string::npos) << trace;
  EXPECT_NE(trace.find("write address 0x8000 length 128"), std::string::npos);
  EXPECT_NE(trace.find("<< acknowledge: 55 AA 05 05 09"), std::string::npos);
}

TEST(DownloadCommand, SilentPanelGivesUpAfterTheWait) {
  CliSandbox box;
  auto panel = StartPanel(box, {"--silent-first", "100000"});
  ASSERT_TRUE(panel);
  // --wait 1 bounds how long the download waits for an answer before it fails with status 1.
  RunResult r = box.Run("download '" + kDemo + "' --port " + panel->device() + " --wait 1");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("通讯无响应!!!"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("本次通信失败!!!"), std::string::npos) << r.err;
  // A download that never completes leaves no image in the panel's dump.
  EXPECT_FALSE(box.Exists("dump/image.bin"));
}

TEST(DownloadCommand, RefusalsEndTheDownloadWithoutACompletionMark) {
  CliSandbox box;
  auto panel = StartPanel(box, {"--refuse-write-always", "3"});
  ASSERT_TRUE(panel);
  // When the panel keeps refusing writes, the download stops with status 1 and no image is kept.
  RunResult r = box.Run("download '" + kDemo + "' --port " + panel->device());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("拒收次数越界"), std::string::npos) << r.err;
  EXPECT_FALSE(box.Exists("dump/image.bin"));
}

TEST(DownloadCommand, PortProblemsAreClear) {
  CliSandbox box;
  RunResult r = box.Run("download '" + kDemo + "' --port /dev/pv570-no-such-port");
  // Opening the port fails with status 1, and the message names the path given.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("无法打开通信口"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("/dev/pv570-no-such-port"), std::string::npos) << r.err;
}

// The byte count of the progress lines counts the image and the driver
// once each, never the erase frame, the completion mark or a frame sent
// again, so it ends at its total.
TEST(DownloadCommand, ProgressCountsAgreeWithTheirTotal) {
  CliSandbox box;
  // --refuse-write 3 makes the panel refuse some writes, so frames are sent again, which must not
  // count twice.
  auto panel = StartPanel(box, {"--refuse-write", "3"});
  ASSERT_TRUE(panel);
  // The progress lines are read in English.
  RunResult r = box.Run("download '" + kDemo + "' --port " + panel->device(),
                        {.environment = "PV570_LANG=en", .stdoutTo = {}});
  ASSERT_EQ(r.status, 0) << r.err;
  size_t lines = 0, sent = 0, total = 0;
  // Each progress line is read after its percentage and two spaces as sent/total bytes; sent must
  // never exceed total.
  for (size_t at = r.err.find("progress "); at != std::string::npos; at = r.err.find("progress ", at + 1)) {
    const size_t bytes = r.err.find("%  ", at) + 3;
    ASSERT_EQ(std::sscanf(r.err.c_str() + bytes, "%zu/%zu bytes", &sent, &total), 2) << r.err.substr(at, 60);
    EXPECT_LE(sent, total) << r.err;
    ++lines;
  }
  ASSERT_GT(lines, 0u) << r.err;
  // sent and total hold the last line's values, so the count must end at its total.
  EXPECT_EQ(sent, total) << r.err;
  const size_t image = box.Read("dump/image.bin").size();
  EXPECT_GE(total, image);
  // The total equals the image size exactly when no driver is sent, and is larger when the driver
  // notice appears.
  EXPECT_EQ(total == image, r.err.find("The panel needs the protocol driver") == std::string::npos) << r.err;
}

// Without a terminal nobody can give up, so a silent panel is waited for
// 60 seconds unless --wait says otherwise, and the notice says so; --wait 0
// gives up at once.
TEST(DownloadCommand, SilentPanelWaitIsToldAndBounded) {
  CliSandbox box;
  {
    auto panel = StartPanel(box, {"--silent-first", "80"});
    ASSERT_TRUE(panel);
    // Standard input from /dev/null means no terminal, so the default wait of 60 seconds applies
    // and the notice names it; the panel answers later and the download succeeds.
    RunResult r = box.Run("download '" + kDemo + "' --port " + panel->device() + " </dev/null");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find(std::string("通讯无响应!!!\n") + msg::NoAnswerGivingUpAfter("60")), std::string::npos)
        << r.err;
  }
  auto panel = StartPanel(box, {"--silent-first", "100000"});
  ASSERT_TRUE(panel);
  // --wait 0 gives up at the first silence with status 1.
  RunResult r = box.Run("download '" + kDemo + "' --port " + panel->device() + " --wait 0");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find(msg::NoAnswerWithin("0")), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("1797693134862315"), std::string::npos) << r.err;
  // A negative wait, a non-number and 86401 are all refused as usage errors with status 2 and a
  // message under 400 bytes.
  for (const char* wait : {"-1", "x", "86401"}) {
    r = box.Run("download '" + kDemo + "' --port " + panel->device() + " --wait " + wait);
    EXPECT_EQ(r.status, 2) << wait;
    EXPECT_NE(r.err.find(msg::WaitOutOfRange(wait)), std::string::npos) << r.err;
    EXPECT_LT(r.err.size(), 400u) << r.err;
  }
}

TEST(DownloadCommand, LimitQuestionStopsWithoutYes) {
  CliSandbox box;
  // A register whose input limits are upside down is repaired at compile.
  box.Write("limits.json", R"({"format": "pv570-project", "version": 1, "protocol": 3,
    "screens": [{"number": 1, "components": [{"class": "CRegister", "x": 0, "y": 0,
      "limitsOn": 1, "inputHigh": 5, "inputLow": 10}]}]})");
  auto panel = StartPanel(box, {});
  ASSERT_TRUE(panel);
  const std::string before = box.Read("limits.json");
  const auto stamp = std::filesystem::last_write_time(box.Path("limits.json"));
  // With no terminal the question on the repaired limits cannot be answered, so the download stops
  // with status 1.
  RunResult r = box.Run("download limits.json --port " + panel->device() + " </dev/null");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("寄存器原始数据上下限输入有误，取消下载吗?"), std::string::npos) << r.err;
  // One question, after the components it is about.
  const std::string repaired = msg::InComponent(1, 1, 2, msg::ValueRepaired("inputHigh", 5, 11));
  // The repair is printed before the question, and no question mark follows it, so it is asked
  // only once.
  EXPECT_LT(r.err.find(repaired), r.err.find(msg::kLimitWarning)) << r.err;
  EXPECT_EQ(r.err.find("?", r.err.find(msg::kLimitWarning) + std::string(msg::kLimitWarning).size()),
            std::string::npos)
      << r.err;

  // --yes answers the question, the download goes ahead and the repair is still printed, while the
  // project file keeps its bytes and its time.
  r = box.Run("download limits.json --yes --port " + panel->device());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find(repaired), std::string::npos) << r.err;
  EXPECT_EQ(box.Read("limits.json"), before) << "a download never writes the project";
  EXPECT_EQ(std::filesystem::last_write_time(box.Path("limits.json")), stamp);
}

}  // namespace
}  // namespace pv570::testing
