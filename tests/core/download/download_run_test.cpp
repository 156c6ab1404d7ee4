// SPDX-License-Identifier: GPL-3.0-or-later
// The compile-then-send routine both front ends use, end to end against
// pv570-panel over a pseudo-terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

#include "core/datafiles/DataFileMessages.h"
#include "core/download/DownloadRun.h"
#include "core/link/LinkMessages.h"
#include "core/project/ProjectForms.h"
#include "core/serial/SerialMessages.h"
#include "support/PanelProcess.h"
#include "support/datafiles_support.h"
#include "support/workspace_support.h"

namespace pv570 {
namespace {

using test::TestWorkspace;

using namespace std::chrono_literals;

// If the demo project does not open, a failure is recorded and an empty Project is returned, so
// the caller still gets a value.
Project Demo(const Workspace& ws) {
  auto opened = OpenProjectAnyForm(std::string(PV570_SOURCE_DIR) + "/examples/demo.json", ws.project);
  EXPECT_TRUE(std::holds_alternative<Project>(opened));
  return std::holds_alternative<Project>(opened) ? std::move(std::get<Project>(opened)) : Project{};
}

// Returns null when the panel does not start; callers check this with ASSERT_TRUE before using the
// panel.
std::unique_ptr<PanelProcess> StartPanel(const std::vector<std::string>& args) {
  auto panel = PanelProcess::Start(std::string(PV570_BUILD_BIN) + "/pv570-panel", args);
  EXPECT_TRUE(panel.ok()) << (panel.ok() ? "" : panel.error());
  return panel.ok() ? std::move(panel).value() : nullptr;
}

// Gives up the first time the panel fails to answer, so Send ends with kGaveUp instead of waiting
// longer.
class GiveUpWhenSilent final : public LinkObserver {
 public:
  void OnNoAnswer() override { silent = true; }
  bool ShouldGiveUp() override { return silent; }
  bool silent = false;
};

// The port is closed after every send, and remembered only when the
// download worked.
TEST(DownloadRun, ClosesThePortAndRemembersItOnlyWhenItWorked) {
  test::TempDir config;
  const Workspace ws = TestWorkspace(config.path());
  const Project project = Demo(ws);
  // An earlier remembered port, used to show that a failed download leaves it unchanged.
  ASSERT_TRUE(ws.RememberPort("/dev/earlier").ok());

  // The panel is started with options that make it silent, so the observer gives up.
  auto silent = StartPanel({"--silent-first", "100000"});
  ASSERT_TRUE(silent);
  auto run = DownloadRun::Prepare(project, ws);
  ASSERT_TRUE(run.ok()) << run.error();
  ASSERT_TRUE(run->OpenPort(silent->device()).ok());
  GiveUpWhenSilent observer;
  EXPECT_EQ(run->Send(observer, false).result, LinkResult::kGaveUp);
  EXPECT_FALSE(run->portOpen());
  EXPECT_EQ(ws.RememberedPort(), "/dev/earlier");
  EXPECT_TRUE(SerialPort::Open(silent->device()).ok()) << "the port was released";

  auto panel = StartPanel({});
  ASSERT_TRUE(panel);
  run = DownloadRun::Prepare(project, ws);
  ASSERT_TRUE(run.ok()) << run.error();
  ASSERT_TRUE(run->OpenPort(panel->device()).ok());
  LinkObserver quiet;
  const LinkOutcome outcome = run->Send(quiet, false);
  EXPECT_TRUE(outcome.ok()) << outcome.message;
  // On success the message gives the size of the sent image, and the panel process ends with exit
  // code 0.
  EXPECT_EQ(outcome.message, msg::DownloadDone(run->image().bytes.size()));
  EXPECT_EQ(panel->Wait(5s), 0);
  // Only the successful send replaces the earlier remembered port with this one.
  EXPECT_EQ(ws.RememberedPort(), panel->device());
}

TEST(DownloadRun, FailuresNameWhatFailed) {
  test::TempDir config;
  const Workspace ws = TestWorkspace(config.path());
  Project project = Demo(ws);
  auto run = DownloadRun::Prepare(project, ws);
  ASSERT_TRUE(run.ok()) << run.error();
  const Status opened = run->OpenPort("/dev/pv570-no-such-port");
  ASSERT_FALSE(opened.ok());
  // The error begins with the open-error text and goes on with the system's reason, so only its
  // prefix is compared.
  EXPECT_EQ(opened.error().rfind(msg::PortOpenError("/dev/pv570-no-such-port"), 0), 0u) << opened.error();

  project.SetProtocolCode(200);  // no driver file entry has it
  auto refused = DownloadRun::Prepare(project, ws);
  ASSERT_FALSE(refused.ok());
  // Prepare refuses the run when the protocol code has no entry in the driver file, before any
  // port is opened.
  EXPECT_EQ(refused.error(), msg::kProtocolMissing);
}

}  // namespace
}  // namespace pv570
