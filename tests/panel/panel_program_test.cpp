// SPDX-License-Identifier: GPL-3.0-or-later
// pv570-panel itself: its first line, its dumps, its exit status and its
// pacing of the line.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "support/PanelProcess.h"
#include "core/files/AtomicFile.h"
#include "panel_support.h"

namespace pv570 {
namespace {

using std::chrono::milliseconds;
using test::Download;
using test::RunDownload;

const std::string kPanelProgram = PV570_BUILD_BIN "/pv570-panel";

// Starts the panel program and hands back its process; a start failure is recorded as a test
// failure and comes back as null, so each caller's ASSERT_TRUE on the result ends that test.
std::unique_ptr<PanelProcess> StartPanel(const std::vector<std::string>& args) {
  auto process = PanelProcess::Start(kPanelProgram, args);
  if (!process) {
    ADD_FAILURE() << process.error();
    return nullptr;
  }
  return std::move(process).value();
}

// Protocol code 5 and a version-2 driver match the `--protocol 5 --driver-version 2` the dump test
// gives the program.
LinkJob ProgramJob(size_t imageSize, size_t driverSize) {
  LinkJob job;
  job.image = test::TestImage(imageSize);
  job.protocolCode = 5;
  job.driver = test::TestDriver(driverSize, 2);
  return job;
}

TEST(PanelProgram, DumpsDriverAndImageOnTheCompletionMark) {
  test::ScratchDir dump;
  auto panel = StartPanel({"--dump", dump.path(), "--protocol", "5", "--driver-version", "2"});
  ASSERT_TRUE(panel);
  // rfind with position 0 only tests for the prefix, so this checks that the program offered a
  // device under /dev/.
  EXPECT_EQ(panel->device().rfind("/dev/", 0), 0u) << panel->device();

  LinkJob job = ProgramJob(2000, 428);
  job.forceDriver = true;
  const Download download = RunDownload(panel->device(), test::FastLinkConfig(), job);
  ASSERT_TRUE(download.outcome.ok()) << download.outcome.message;
  // Exit status 0 within five seconds shows that the program ends by itself once the download
  // completes.
  EXPECT_EQ(panel->Wait(milliseconds(5000)), 0);

  const auto image = ReadWholeFile(dump.path() + "/image.bin");
  const auto driver = ReadWholeFile(dump.path() + "/driver.bin");
  ASSERT_TRUE(image.ok()) << image.error();
  ASSERT_TRUE(driver.ok()) << driver.error();
  // The dump equals the sent image except its first two bytes, which TestImage sets to 0xFF and
  // the test expects back as 0x5A and 0xA5.
  Bytes expected = job.image;
  expected[0] = 0x5A;
  expected[1] = 0xA5;
  EXPECT_EQ(*image, expected);
  EXPECT_EQ(*driver, job.driver.bytes);
  EXPECT_NE(panel->output().find("completion mark received"), std::string::npos) << panel->output();
}

TEST(PanelProgram, FailedDownloadLeavesNoDumpAndExitsAsStopped) {
  test::ScratchDir dump;
  // With a write refused every time, the session gives up with kTooManyRefusals, and no dump may
  // be left behind.
  auto panel = StartPanel({"--dump", dump.path(), "--refuse-write-always", "1"});
  ASSERT_TRUE(panel);
  const Download download = RunDownload(panel->device(), test::FastLinkConfig(), ProgramJob(500, 0));
  EXPECT_EQ(download.outcome.result, LinkResult::kTooManyRefusals);
  // The program is still serving after the failed download, so it is stopped, and 3 is the exit
  // status expected for that.
  EXPECT_EQ(panel->Stop(), 3);
  EXPECT_FALSE(std::filesystem::exists(dump.path() + "/image.bin"));
}

TEST(PanelProgram, LineRatePacesTheDownloadLikeTheWire) {
  auto panel = StartPanel({"--line-rate", "115200"});
  ASSERT_TRUE(panel);
  const Download download = RunDownload(panel->device(), LinkConfig{}, ProgramJob(1500, 0));
  ASSERT_TRUE(download.outcome.ok()) << download.outcome.message;
  // 10 bits a byte at 115200 baud: 11,520 bytes a second.
  const double wire = static_cast<double>(download.bytesSent + download.bytesReceived) / 11520.0;
  const double took = std::chrono::duration<double>(download.took).count();
  // For example, 11,520 bytes crossing the line make `wire` one second, so the run must take
  // between 0.95 and 2.1 seconds.
  EXPECT_GE(took, wire * 0.95);
  // Loose, for a busy machine: the benchmark measures the ratio itself.
  EXPECT_LE(took, wire * 2 + 0.1);
}

TEST(PanelProgram, UnwritableDumpFolderIsRefusedBeforeServing) {
  test::ScratchDir scratch;
  // A plain file stands where the dump folder's parent should be, so the folder below it cannot be
  // created.
  ASSERT_TRUE(WriteFileAtomically(scratch.path() + "/file", Bytes{1}).ok());
  const std::string dump = scratch.path() + "/file/dump";
  // Were the folder found out only at the completion mark, the program
  // would print its device and wait for a download: `timeout` ends it.
  const std::string command = "timeout 10 '" + kPanelProgram + "' --dump '" + dump + "' >'" + scratch.path() +
                              "/out' 2>'" + scratch.path() + "/err'";
  // std::system returns a wait status, so WIFEXITED rules out a signal before the exit code is
  // read.
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 1);
  const auto out = ReadWholeFile(scratch.path() + "/out");
  const auto err = ReadWholeFile(scratch.path() + "/err");
  ASSERT_TRUE(out.ok() && err.ok());
  // Empty standard output shows the folder was refused before any device path was printed.
  EXPECT_TRUE(out->empty()) << "a device was offered";
  const std::string message(err->begin(), err->end());
  EXPECT_NE(message.find("pv570-panel: 创建文件夹" + dump + "时出错!"), std::string::npos) << message;
}

}  // namespace
}  // namespace pv570
