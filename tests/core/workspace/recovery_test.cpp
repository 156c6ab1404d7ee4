// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "core/project/ProjectFile.h"
#include "core/workspace/Recovery.h"
#include "core/workspace/Workspace.h"
#include "support/datafiles_support.h"

namespace pv570 {
namespace {

TEST(Recovery, StateFolder) {
  test::TempDir home;
  struct Case {
    const char* name;
    std::optional<std::string> xdg;
    std::string homeDir;
    std::string expected;  // empty: no folder
  } cases[] = {
      {"XDG_STATE_HOME", "/xdg/state", home.path(), "/xdg/state/pv570"},
      {"relative XDG value ignored", "rel/state", home.path(), home.path() + "/.local/state/pv570"},
      {"empty XDG value ignored", "", home.path(), home.path() + "/.local/state/pv570"},
      {"home default", std::nullopt, home.path(), home.path() + "/.local/state/pv570"},
      {"no home", std::nullopt, "/no/such/home", ""},
  };
  for (const Case& c : cases) {
    PathEnvironment env;
    env.getEnv = [&](const std::string& n) -> std::optional<std::string> {
      return n == "XDG_STATE_HOME" ? c.xdg : std::nullopt;
    };
    env.homeDir = c.homeDir;
    auto dir = ResolveStateDir(env);
    if (c.expected.empty()) {
      EXPECT_FALSE(dir.ok()) << c.name;
    } else {
      ASSERT_TRUE(dir.ok()) << c.name;
      EXPECT_EQ(*dir, c.expected) << c.name;
    }
  }
}

Project Sample(const char* description) {
  Project project = StartupProject(3);
  project.ResetAsNew(3, project.settings);
  project.screens[0].description = description;
  return project;
}

TEST(Recovery, CopiesOfRunningEditorsStayHiddenAndEndedOnesComeBack) {
  test::TempDir state;
  const std::string dir = state.File("deep/pv570");  // made by the first write
  const Project project = Sample("kept");

  auto mine = std::make_unique<RecoveryStore>(dir, ::getpid());
  ASSERT_TRUE(mine->Write(project, "/projects/line 1.kdp").ok());
  EXPECT_TRUE(RecoveryStore::FindLeftBehind(dir).empty());  // its editor still runs

  // An editor that ends without removing its copy: a crash, to the next start.
  auto ended = std::make_unique<RecoveryStore>(dir, ::getpid());
  ASSERT_TRUE(ended->Write(project, "/projects/line 1.kdp").ok());
  const std::string endedCopy = ended->projectFile();
  ended.reset();
  auto left = RecoveryStore::FindLeftBehind(dir);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].projectFile, endedCopy);
  EXPECT_EQ(left[0].originalPath, "/projects/line 1.kdp");
  auto restored = RecoveryStore::Restore(left[0], Project{});
  ASSERT_TRUE(restored.ok()) << restored.error();
  EXPECT_EQ(WriteProject(*restored), WriteProject(project));

  RecoveryStore::Discard(left[0]);
  left.clear();
  EXPECT_TRUE(RecoveryStore::FindLeftBehind(dir).empty());
  mine->Remove();
  mine.reset();
  EXPECT_TRUE(std::filesystem::is_empty(dir));
  EXPECT_TRUE(RecoveryStore::FindLeftBehind(state.File("missing")).empty());
}

// Two editors under one process id (a PID namespace, a container), and two
// later starts looking for what they left: each copy has one owner, a
// running owner's copy is never offered nor removed by the other, and a
// copy left behind goes to one of the two starts only.
TEST(Recovery, TwoEditorsWithOneProcessIdKeepTheirOwnCopies) {
  test::TempDir state;
  const pid_t samePid = 4242;
  auto first = std::make_unique<RecoveryStore>(state.path(), samePid);
  auto second = std::make_unique<RecoveryStore>(state.path(), samePid);
  ASSERT_NE(first->projectFile(), second->projectFile());
  ASSERT_TRUE(first->Write(Sample("first"), "").ok());
  ASSERT_TRUE(second->Write(Sample("second"), "").ok());
  EXPECT_TRUE(RecoveryStore::FindLeftBehind(state.path()).empty());

  // The second ends cleanly: its copy goes, the first's stays.
  second->Remove();
  second.reset();
  EXPECT_TRUE(std::filesystem::exists(first->projectFile()));
  EXPECT_TRUE(RecoveryStore::FindLeftBehind(state.path()).empty());

  // The first is killed (its lock goes with it); two editors start at once.
  const std::string firstCopy = first->projectFile();
  first.reset();
  auto taken = RecoveryStore::FindLeftBehind(state.path());
  auto other = RecoveryStore::FindLeftBehind(state.path());
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].projectFile, firstCopy);
  EXPECT_TRUE(other.empty()) << "one copy offered by two editors";
  // Put off by its finder ("later"): the next start offers it again.
  taken.clear();
  EXPECT_EQ(RecoveryStore::FindLeftBehind(state.path()).size(), 1u);
}

// A folder that cannot take the copy: the write says why, nothing throws.
TEST(Recovery, UnwritableFolderGivesTheReason) {
  test::TempDir state;
  // Below a plain file no folder can be made, whoever runs the test.
  test::WriteBytes(state.File("file"), {'x'});
  RecoveryStore store(state.File("file/pv570"), ::getpid());
  const Status written = store.Write(Sample("x"), "");
  ASSERT_FALSE(written.ok());
  EXPECT_NE(written.error().find(state.File("file/pv570")), std::string::npos) << written.error();
}

}  // namespace
}  // namespace pv570
