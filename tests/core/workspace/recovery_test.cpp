#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/Messages.h"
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

TEST(Recovery, CopiesOfLiveProcessesStayHiddenAndGoneOnesComeBack) {
  test::TempDir state;
  const std::string dir = state.File("deep/pv570");  // made by the first write
  Project project = StartupProject(3);
  project.ResetAsNew(3, project.settings);
  project.screens[0].description = "kept";

  RecoveryStore mine(dir, ::getpid());
  ASSERT_TRUE(mine.Write(project, "/projects/line 1.kdp").ok());
  EXPECT_TRUE(RecoveryStore::FindLeftBehind(dir).empty());  // this process still runs

  // pid_max is far below this, so no process has the number.
  RecoveryStore gone(dir, 999999999);
  ASSERT_TRUE(gone.Write(project, "/projects/line 1.kdp").ok());
  auto left = RecoveryStore::FindLeftBehind(dir);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].projectFile, gone.projectFile());
  EXPECT_EQ(left[0].originalPath, "/projects/line 1.kdp");
  auto restored = RecoveryStore::Restore(left[0], Project{});
  ASSERT_TRUE(restored.ok()) << restored.error();
  EXPECT_EQ(WriteProject(*restored), WriteProject(project));

  RecoveryStore::Discard(left[0]);
  EXPECT_TRUE(RecoveryStore::FindLeftBehind(dir).empty());
  mine.Remove();
  EXPECT_TRUE(std::filesystem::is_empty(dir));
  EXPECT_TRUE(RecoveryStore::FindLeftBehind(state.File("missing")).empty());
}

}  // namespace
}  // namespace pv570
