#include <gtest/gtest.h>

#include "cli/cli_support.h"
#include "support/PanelProcess.h"

namespace pv570::testing {
namespace {

const std::string kDemo = std::string(PV570_SOURCE_DIR) + "/examples/demo.json";
const std::string kPanel = std::string(PV570_BUILD_BIN) + "/pv570-panel";

std::unique_ptr<PanelProcess> StartPanel(const CliSandbox& box, std::vector<std::string> args) {
  args.insert(args.end(), {"--dump", box.Path("dump")});
  auto panel = PanelProcess::Start(kPanel, args);
  EXPECT_TRUE(panel.ok()) << (panel.ok() ? "" : panel.error());
  return panel.ok() ? std::move(panel).value() : nullptr;
}

TEST(DownloadCommand, SendsTheCompiledImageWithATrace) {
  CliSandbox box;
  ASSERT_EQ(box.Run("compile '" + kDemo + "' -o demo.img").status, 0);
  auto panel = StartPanel(box, {});
  ASSERT_TRUE(panel);
  RunResult r = box.Run("download '" + kDemo + "' --port " + panel->device() + " --trace trace.txt");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("下载完成!画面数据共"), std::string::npos) << r.out;
  EXPECT_EQ(panel->Wait(std::chrono::seconds(5)), 0);

  std::string sent = box.Read("demo.img");
  sent[0] = '\x5A';
  sent[1] = '\xA5';
  EXPECT_EQ(box.Read("dump/image.bin"), sent) << "the panel holds the image with its completion mark";
  const std::string trace = box.Read("trace.txt");
  EXPECT_NE(trace.find(">> handshake: 55 AA 0A 88"), std::string::npos) << trace;
  EXPECT_NE(trace.find("write address 0x8000 length 128"), std::string::npos);
  EXPECT_NE(trace.find("<< acknowledge: 55 AA 05 05 09"), std::string::npos);
}

TEST(DownloadCommand, SilentPanelGivesUpAfterTheWait) {
  CliSandbox box;
  auto panel = StartPanel(box, {"--silent-first", "100000"});
  ASSERT_TRUE(panel);
  RunResult r = box.Run("download '" + kDemo + "' --port " + panel->device() + " --wait 1");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("通讯无响应!!!"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("本次通信失败!!!"), std::string::npos) << r.err;
  EXPECT_FALSE(box.Exists("dump/image.bin"));
}

TEST(DownloadCommand, RefusalsEndTheDownloadWithoutACompletionMark) {
  CliSandbox box;
  auto panel = StartPanel(box, {"--refuse-write-always", "3"});
  ASSERT_TRUE(panel);
  RunResult r = box.Run("download '" + kDemo + "' --port " + panel->device());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("拒收次数越界"), std::string::npos) << r.err;
  EXPECT_FALSE(box.Exists("dump/image.bin"));
}

TEST(DownloadCommand, PortProblemsAreClear) {
  CliSandbox box;
  RunResult r = box.Run("download '" + kDemo + "' --port /dev/pv570-no-such-port");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("无法打开通信口"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("/dev/pv570-no-such-port"), std::string::npos) << r.err;
}

TEST(DownloadCommand, LimitQuestionStopsWithoutYes) {
  CliSandbox box;
  // A register whose input limits are upside down is repaired at compile.
  box.Write("limits.json", R"({"format": "pv570-project", "version": 1, "protocol": 3,
    "screens": [{"number": 1, "components": [{"class": "CRegister", "x": 0, "y": 0,
      "limitsOn": 1, "inputHigh": 5, "inputLow": 10}]}]})");
  auto panel = StartPanel(box, {});
  ASSERT_TRUE(panel);
  RunResult r = box.Run("download limits.json --port " + panel->device() + " </dev/null");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("寄存器原始数据上下限输入有误，取消下载吗?"), std::string::npos) << r.err;

  r = box.Run("download limits.json --yes --port " + panel->device());
  EXPECT_EQ(r.status, 0) << r.err;
}

}  // namespace
}  // namespace pv570::testing
