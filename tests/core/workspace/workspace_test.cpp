// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/files/FileMessages.h"
#include "core/workspace/Workspace.h"
#include "support/datafiles_support.h"

namespace pv570::test {
namespace {

// Unlike the helper in the data path tests, this one filters out empty values, so they read as
// unset. executableDir is the build bin folder, where the data folder is found beside the
// executable.
PathEnvironment Environment(std::map<std::string, std::string> vars, std::string home = {}) {
  PathEnvironment env;
  env.getEnv = [vars](const std::string& name) -> std::optional<std::string> {
    auto it = vars.find(name);
    if (it == vars.end() || it->second.empty()) return std::nullopt;
    return it->second;
  };
  env.homeDir = std::move(home);
  env.executableDir = PV570_BUILD_BIN;
  return env;
}

// Load must still find drivers when the configuration folder is unknown or can't be written.
// configStatus only reports whether a path was resolved, so a PV570_CONFIG_DIR under a plain file
// counts as known.
TEST(Workspace, ReadingNeedsNoWritableConfigurationFolder) {
  TempDir tmp;
  struct Case {
    const char* name;
    PathEnvironment env;
    bool configKnown;
  } cases[] = {
      {"home pointing nowhere", Environment({}, tmp.File("nowhere/home")), false},
      {"no home at all", Environment({}), false},
      {"folder under a file", Environment({{"PV570_CONFIG_DIR", tmp.File("file/pv570")}}), true},
  };
  WriteBytes(tmp.File("file"), {1});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Workspace w = Workspace::Load(std::nullopt, c.env);
    EXPECT_FALSE(w.drivers.available.empty()) << w.drivers.status.error();
    EXPECT_EQ(w.configStatus.ok(), c.configKnown);
    EXPECT_FALSE(std::filesystem::exists(tmp.File("nowhere")));
    // None of these environments yields a remembered port.
    EXPECT_FALSE(w.RememberedPort().has_value());
  }
}

// RememberPort creates the configured folder and writes the port as one newline-ended line to
// serial-port. A fresh Load reads it back, and In.dat stays unwritten.
TEST(Workspace, RemembersThePortForBothFrontEnds) {
  TempDir tmp;
  const auto env = Environment({{"PV570_CONFIG_DIR", tmp.File("config/pv570")}});
  const Workspace w = Workspace::Load(std::nullopt, env);
  ASSERT_TRUE(w.RememberPort("/dev/ttyUSB1").ok());
  const std::string line = "/dev/ttyUSB1\n";
  EXPECT_EQ(ReadBytes(tmp.File("config/pv570/serial-port")), std::vector<uint8_t>(line.begin(), line.end()));
  EXPECT_EQ(Workspace::Load(std::nullopt, env).RememberedPort(), "/dev/ttyUSB1");
  EXPECT_FALSE(std::filesystem::exists(tmp.File("config/pv570/In.dat"))) << "In.dat is written only when it changes";

  // Without a home folder or any variables, RememberPort returns kNoHomeFolder instead of writing.
  const Workspace homeless = Workspace::Load(std::nullopt, Environment({}));
  const Status refused = homeless.RememberPort("/dev/ttyS0");
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(), msg::kNoHomeFolder);
}

}  // namespace
}  // namespace pv570::test
