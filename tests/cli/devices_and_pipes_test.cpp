// SPDX-License-Identifier: GPL-3.0-or-later
// Devices and pipes named as a command's input or output: refused at once
// with what they are, or, for a device that takes bytes, written in place
// with every failure told.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "cli/cli_support.h"
#include "core/files/FileMessages.h"

namespace pv570::testing {
namespace {

namespace fs = std::filesystem;


TEST(SpecialFiles, InputThatIsNoRegularFileIsRefusedWithoutWaiting) {
  CliSandbox box;
  ASSERT_EQ(mkfifo(box.Path("p.kdp").c_str(), 0600), 0);
  const struct {
    std::string args;
    std::string reason;
  } cases[] = {
      {"check p.kdp", msg::kIsPipe.str()},
      {"check /dev/zero", msg::kIsCharacterDevice.str()},
      {"addresses /dev/zero", msg::kIsCharacterDevice.str()},
      {"info --image p.kdp", msg::kIsPipe.str()},
      {"check .", "Is a directory"},
  };
  for (const auto& c : cases) {
    const RunResult r = box.Run(c.args);
    EXPECT_NE(r.status, 0) << c.args;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.args << ": " << r.err;
  }
  // The image is refused before the window or the line is opened.
  const RunResult panel = box.RunProgram("pv570-panel", "--show --image p.kdp", {"QT_QPA_PLATFORM=offscreen", ""});
  EXPECT_NE(panel.status, 0);
  EXPECT_NE(panel.err.find(msg::kIsPipe.str()), std::string::npos) << panel.err;
}

TEST(SpecialFiles, OutputOntoAFullDeviceOrAPipeFails) {
  CliSandbox box;
  ASSERT_EQ(mkfifo(box.Path("pipe.bin").c_str(), 0600), 0);
  const struct {
    std::string output;
    std::string reason;
  } cases[] = {
      {"/dev/full", "No space left on device"},
      {"pipe.bin", msg::kIsPipe.str()},
  };
  for (const auto& c : cases) {
    const RunResult r = box.Run("compile '" + kDemo + "' -o " + c.output);
    EXPECT_EQ(r.status, 1) << c.output;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.output << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.output;
  }
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  EXPECT_TRUE(fs::is_fifo(box.Path("pipe.bin")));
}

}  // namespace
}  // namespace pv570::testing
