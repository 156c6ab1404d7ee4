// SPDX-License-Identifier: GPL-3.0-or-later
// pv570-panel --show: the window under the offscreen platform, started on an
// image file, ends cleanly when asked to stop; a bad --image is refused
// before any device is offered.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "core/files/AtomicFile.h"
#include "panel/PanelMessages.h"
#include "panel_support.h"
#include "support/ModbusTestServer.h"
#include "support/PanelProcess.h"
#include "core/text/Language.h"
#include "support/compile_support.h"

namespace pv570 {
namespace {

using std::chrono::milliseconds;

const std::string kShowProgram = PV570_BUILD_BIN "/pv570-panel";

TEST(PanelShow, OpensAnImageFileAndStopsCleanlyOnRequest) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  test::ScratchDir dir;
  Project demo = test::DemoProject();
  const CompiledImage image = test::CompileOk(demo);
  const std::string file = dir.path() + "/demo.img";
  ASSERT_TRUE(WriteFileAtomically(file, image.bytes).ok());

  auto started = PanelProcess::Start(kShowProgram, {"--show", "--image", file});
  ASSERT_TRUE(started.ok()) << started.error();
  auto& panel = *started;
  EXPECT_EQ(panel->device().rfind("/dev/", 0), 0u) << panel->device();
  // Still running with its window: no download ends it.
  EXPECT_EQ(panel->Wait(milliseconds(300)), std::nullopt);
  EXPECT_EQ(panel->Stop(milliseconds(5000)), 0);
}

// The window does not end the serving: one download after another comes in,
// each reported, until the program is stopped.
TEST(PanelShow, ServesDownloadsUntilStopped) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  test::ScratchDir dump;
  Project demo = test::DemoProject();
  LinkJob job;
  job.image = test::CompileOk(demo).bytes;
  job.protocolCode = 0;

  auto started = PanelProcess::Start(kShowProgram, {"--show", "--dump", dump.path()});
  ASSERT_TRUE(started.ok()) << started.error();
  auto& panel = *started;
  for (int i = 0; i < 2; ++i) {
    const test::Download download = test::RunDownload(panel->device(), test::FastLinkConfig(), job);
    ASSERT_TRUE(download.outcome.ok()) << download.outcome.message;
  }
  EXPECT_EQ(panel->Wait(milliseconds(300)), std::nullopt);
  EXPECT_EQ(panel->Stop(milliseconds(5000)), 0);
  const std::string& output = panel->output();
  size_t marks = 0;
  for (size_t at = output.find("completion mark"); at != std::string::npos; at = output.find("completion mark", at + 1)) {
    ++marks;
  }
  EXPECT_EQ(marks, 2u) << output;
  const auto image = ReadWholeFile(dump.path() + "/image.bin");
  ASSERT_TRUE(image.ok()) << image.error();
  EXPECT_EQ(image->size(), job.image.size());
}

// Online the window polls a PLC instead of serving downloads; one that
// answers or one that has fallen silent, the program ends at once when asked.
TEST(PanelShow, OnlineStopsCleanlyWhetherThePlcAnswersOrNot) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  test::ScratchDir dir;
  Project demo = test::DemoProject();
  const std::string file = dir.path() + "/demo.img";
  ASSERT_TRUE(WriteFileAtomically(file, test::CompileOk(demo).bytes).ok());
  for (const test::ModbusAnswer answer : {test::ModbusAnswer::Reply, test::ModbusAnswer::Silence}) {
    auto server = test::ModbusTestServer::Tcp();
    server->AnswerWith(answer);
    auto started = PanelProcess::Start(kShowProgram, {"--show", "--image", file, "--modbus-tcp", server->where()});
    ASSERT_TRUE(started.ok()) << started.error();
    auto& panel = *started;
    EXPECT_EQ(panel->device(), server->where());
    ASSERT_TRUE(server->WaitFor([&](const test::ModbusTestServer& s) { return !s.Log().empty(); }))
        << "the window polls the PLC";
    EXPECT_EQ(panel->Wait(milliseconds(300)), std::nullopt);
    EXPECT_EQ(panel->Stop(milliseconds(5000)), 0);
  }
  // Online needs the image its link settings come from.
  auto [status, error] = test::RunToEnd("--show --modbus-tcp 127.0.0.1:1");
  EXPECT_EQ(status, 2) << error;
  EXPECT_NE(error.find("--image"), std::string::npos) << error;
}

// The help in the user's language, the parser's own words included.
TEST(PanelHelp, FollowsTheLanguage) {
  const auto help = [](const std::string& language) {
    const std::string command = "env PV570_LANG=" + language + " '" + kShowProgram + "' --help 2>/dev/null";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    pclose(pipe);
    return output;
  };
  const std::string chinese = help("zh");
  EXPECT_NE(chinese.find("用法"), std::string::npos) << chinese;
  EXPECT_NE(chinese.find(msg::kPanelHelpShow.zh), std::string::npos) << chinese;
  EXPECT_EQ(chinese.find("Open the virtual panel window"), std::string::npos) << chinese;
  const std::string english = help("en");
  EXPECT_NE(english.find("Usage"), std::string::npos) << english;
  EXPECT_NE(english.find(msg::kPanelHelpShow.en), std::string::npos) << english;
  EXPECT_TRUE(IsEnglishText(english + "x")) << english;
}

TEST(PanelShow, RefusesWhatItCannotShow) {
  test::ScratchDir dir;
  const std::string notImage = dir.path() + "/notes.txt";
  const std::string text = "not an image";
  ASSERT_TRUE(WriteFileAtomically(notImage, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())).ok());
  const std::string missing = dir.path() + "/missing.img";

  auto [status, error] = test::RunToEnd("--show --image '" + missing + "'");
  EXPECT_EQ(status, 1);
  EXPECT_NE(error.find(missing), std::string::npos) << error;

  std::tie(status, error) = test::RunToEnd("--show --image '" + notImage + "'");
  EXPECT_EQ(status, 1);
  EXPECT_NE(error.find(notImage), std::string::npos) << error;
  EXPECT_EQ(error.find("/dev/"), std::string::npos) << error;

  // --image belongs to the window or to the LCD run.
  std::tie(status, error) = test::RunToEnd("--image '" + notImage + "'");
  EXPECT_EQ(status, 2) << error;

  // No display: said so, rather than Qt aborting.
  std::tie(status, error) = test::RunToEnd("--show", "env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY PV570_LANG=zh");
  EXPECT_EQ(status, 1);
  EXPECT_NE(error.find(msg::kNoDisplay.zh), std::string::npos) << error;
}

}  // namespace
}  // namespace pv570
