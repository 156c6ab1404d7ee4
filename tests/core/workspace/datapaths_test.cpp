// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/files/FileMessages.h"
#include "core/workspace/DataPaths.h"
#include "support/datafiles_support.h"

namespace pv570 {
namespace {

using test::TempDir;
using Vars = std::map<std::string, std::string>;

// Builds a PathEnvironment that reads no real process state. getEnv answers only from the captured
// map, so a variable that isn't listed reads as unset (nullopt). An entry with an empty value
// comes back as an empty string, which lets the cases check that the resolvers themselves treat
// empty as unset. installDataDir is fixed, so the last-resort data folder is known in advance.
PathEnvironment FakeEnvironment(Vars vars, std::string executableDir = "", std::string homeDir = "") {
  PathEnvironment env;
  env.getEnv = [vars = std::move(vars)](const std::string& name) -> std::optional<std::string> {
    auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
  env.executableDir = std::move(executableDir);
  env.homeDir = std::move(homeDir);
  env.installDataDir = "/usr/local/share/pv570";
  return env;
}

// Cases follow the priority order. First comes the command line, then PV570_DATA_DIR, then a data/
// folder beside the executable, then share/pv570 beside the executable's bin/ folder, and last
// installDataDir.
TEST(DataDir, FirstRuleThatAppliesWins) {
  TempDir build;  // a build tree: bin/ with data/ beside the executable
  // Creating bin/data makes withData the only executable folder that passes the
  // data-beside-the-executable check. bare has nothing beside it, and prefix has only share/pv570
  // one level up.
  std::filesystem::create_directories(build.File("bin/data"));
  TempDir bare;   // an installed executable: no data/ beside it
  TempDir prefix;  // an installation under another prefix: bin/ and share/pv570/
  std::filesystem::create_directories(prefix.File("bin"));
  std::filesystem::create_directories(prefix.File("share/pv570"));
  // The first four cases use withData as the executable folder, so they show that the command line
  // and the variable win even when a data folder exists beside the executable.
  const std::string withData = build.File("bin");

  struct Case {
    const char* name;
    std::optional<std::string> commandLine;
    Vars vars;
    std::string executableDir;
    std::string expected;
  } cases[] = {
      {"command line first", "/cli", {{"PV570_DATA_DIR", "/env"}}, withData, "/cli"},
      {"empty command line value is no value", "", {{"PV570_DATA_DIR", "/env"}}, withData, "/env"},
      {"environment before the build tree", std::nullopt, {{"PV570_DATA_DIR", "/env"}}, withData, "/env"},
      {"empty variable is unset", std::nullopt, {{"PV570_DATA_DIR", ""}}, withData, withData + "/data"},
      {"data beside the executable", std::nullopt, {}, withData, withData + "/data"},
      {"installed: no data beside", std::nullopt, {}, bare.path(), "/usr/local/share/pv570"},
      {"installed elsewhere: share/pv570 beside bin", std::nullopt, {}, prefix.File("bin"),
       prefix.File("share/pv570")},
      {"executable unknown", std::nullopt, {}, "", "/usr/local/share/pv570"},
  };
  // The case name goes out with a failure, so the first rule that resolved differently can be
  // found.
  for (const Case& c : cases) {
    EXPECT_EQ(ResolveDataDir(c.commandLine, FakeEnvironment(c.vars, c.executableDir)), c.expected) << c.name;
  }
}

// The real environment depends on where the tests were built. Only its shape is checked:
// executableDir exists, and installDataDir ends in pv570.
TEST(DataDir, SystemEnvironmentKnowsTheExecutableAndTheInstallFolder) {
  const PathEnvironment env = SystemPathEnvironment();
  EXPECT_TRUE(std::filesystem::is_directory(env.executableDir)) << env.executableDir;
  EXPECT_EQ(std::filesystem::path(env.installDataDir).filename(), "pv570");
  // The test programs run from the build tree, where the data files are generated.
  EXPECT_EQ(ResolveDataDir(std::nullopt, FakeEnvironment({}, PV570_BUILD_BIN)), PV570_BUILD_BIN "/data");
}

// PV570_CONFIG_DIR is used as given. XDG_CONFIG_HOME gets /pv570 appended, and a relative XDG
// value is skipped rather than resolved. Home/.config/pv570 comes last.
TEST(ConfigDir, FirstRuleThatAppliesWinsAndNothingIsCreated) {
  TempDir tmp;
  const std::string home = tmp.File("home");
  // The home folder has to exist, because FailsWithoutAHome shows that a home path to a missing
  // folder is refused.
  std::filesystem::create_directory(home);
  struct Case {
    const char* name;
    Vars vars;
    std::string expected;
  } cases[] = {
      {"own variable first",
       {{"PV570_CONFIG_DIR", tmp.File("own")}, {"XDG_CONFIG_HOME", tmp.File("xdg")}},
       tmp.File("own")},
      {"XDG folder next", {{"XDG_CONFIG_HOME", tmp.File("xdg")}}, tmp.File("xdg") + "/pv570"},
      {"empty variables are unset",
       {{"PV570_CONFIG_DIR", ""}, {"XDG_CONFIG_HOME", ""}},
       home + "/.config/pv570"},
      {"relative XDG folder is ignored", {{"XDG_CONFIG_HOME", "relative"}}, home + "/.config/pv570"},
      {"home last", {}, home + "/.config/pv570"},
  };
  for (const Case& c : cases) {
    auto dir = ResolveConfigDir(FakeEnvironment(c.vars, "", home));
    ASSERT_TRUE(dir.ok()) << c.name << ": " << dir.error();
    EXPECT_EQ(*dir, c.expected) << c.name;
    // None of the expected folders was ever made, so this proves that ResolveConfigDir only
    // computes the path.
    EXPECT_FALSE(std::filesystem::exists(*dir)) << c.name << ": made before anything is written";
  }
}

// With no configuration variables set, both an empty homeDir and a homeDir naming a missing folder
// give kNoHomeFolder.
TEST(ConfigDir, FailsWithoutAHome) {
  TempDir tmp;
  for (const std::string& home : {std::string(), tmp.File("nowhere")}) {
    auto noHome = ResolveConfigDir(FakeEnvironment({}, "", home));
    ASSERT_FALSE(noHome.ok()) << home;
    EXPECT_EQ(noHome.error(), msg::kNoHomeFolder);
  }
  // The missing home folder is not created while being checked.
  EXPECT_FALSE(std::filesystem::exists(tmp.File("nowhere")));
}

}  // namespace
}  // namespace pv570
