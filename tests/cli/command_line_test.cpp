// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a whole: its version, unknown commands, lost standard
// output, and what reading needs of the user's configuration folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "cli/cli_support.h"

namespace pv570::testing {
namespace {

namespace fs = std::filesystem;


// regex_match must cover the whole output: the program name, a space, a version of two or more
// dotted numbers, one newline and nothing else.
TEST(CommandLine, VersionOfBothPrograms) {
  CliSandbox box;
  for (const char* program : {"pv570", "pv570-panel"}) {
    const RunResult r = box.RunProgram(program, "--version");
    EXPECT_EQ(r.status, 0) << program << "\n" << r.err;
    EXPECT_TRUE(std::regex_match(r.out, std::regex(std::string(program) + " [0-9]+\\.[0-9]+(\\.[0-9]+)*\n")))
        << r.out;
  }
}

// A missing or unknown command is reported with the full list of commands and status 2, in place
// of CLI11's generic text.
TEST(CommandLine, UnknownOrMissingCommandListsTheCommands) {
  CliSandbox box;
  struct Case {
    std::string args;
    std::string message;
  } cases[] = {
      {"frobnicate", "pv570: 未知命令frobnicate! 可用命令: new, info, convert, import, compile, render, picture, download, check, addresses, doc, table\n"},
      {"frobnicate p.kdp -o x", "pv570: 未知命令frobnicate! "},
      {"", "pv570: 缺少命令! 可用命令: new, info, convert, import, compile, render, picture, download, check, addresses, doc, table\n"},
  };
  // Only the start of standard error is compared, so the second case checks that the unknown
  // command is named even when arguments follow it.
  for (const Case& c : cases) {
    const RunResult r = box.Run(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_EQ(r.err.substr(0, c.message.size()), c.message) << c.args;
    // The generic subcommand message must not appear alongside the program's own one.
    EXPECT_EQ(r.err.find("A subcommand is required"), std::string::npos) << r.err;
  }
  // A mistake inside a known command is still CLI11's own, precise message.
  const RunResult r = box.Run("new x.kdp");
  // A known command with a missing option still fails with status 2, and the message names the
  // option that is missing.
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("--protocol"), std::string::npos) << r.err;
}

// Everything a command prints to standard output is its result: when it
// cannot be written, the command has failed.
TEST(CommandLine, UnwritableStandardOutputFailsTheCommand) {
  // Writes to /dev/full always fail, which is how standard output is made unwritable.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "this system has no /dev/full to fill standard output";
  CliSandbox box;
  // Several commands below read p.kdp, so it is made first.
  ASSERT_EQ(box.Run("convert '" + kDemo + "' -o p.kdp").status, 0);
  const char* commands[] = {
      "info p.kdp",     "info p.kdp --json",          "info --image '" PV570_TEST_FIXTURES "/demo.img'",
      "--help",         "--version",                  "compile p.kdp -o p.img --force",
      "convert p.kdp -o p.json --force", "render p.kdp -o p.png", "new n.kdp --protocol 3 --force",
  };
  for (const char* args : commands) {
    // Even --help and --version must fail with status 1 and say so once their output cannot be
    // written.
    const RunResult r = box.Run(args, {.environment = {}, .stdoutTo = "/dev/full"});
    EXPECT_EQ(r.status, 1) << args << "\n" << r.err;
    EXPECT_NE(r.err.find("写入标准输出时出错!"), std::string::npos) << args << "\n" << r.err;
  }
}

// Two ways to make the configuration folder unusable: its path runs through a regular file, or
// every variable that could name it is empty and HOME points to a folder that does not exist;
// every reading command must still succeed without a word on standard error.
TEST(CommandLine, ReadingNeedsNoWritableConfigurationFolder) {
  CliSandbox box;
  ASSERT_EQ(box.Run("convert '" + kDemo + "' -o p.kdp").status, 0);
  box.Write("file", "a file where a folder would be");
  struct Case {
    const char* name;
    std::string environment;
  } cases[] = {
      {"folder under a file", "PV570_CONFIG_DIR='" + box.Path("file/pv570") + "'"},
      {"home pointing nowhere", "PV570_CONFIG_DIR= XDG_CONFIG_HOME= HOME='" + box.Path("nowhere") + "'"},
  };
  const std::string commands[] = {"info p.kdp", "info p.kdp --json", "convert p.kdp -o c.json --force",
                                  "render p.kdp -o c.png", "compile p.kdp -o c.img"};
  for (const Case& c : cases) {
    for (const std::string& args : commands) {
      SCOPED_TRACE(std::string(c.name) + ": " + args);
      // SCOPED_TRACE adds the case and command to any failure in this loop.
      const RunResult r = box.Run(args, {.environment = c.environment, .stdoutTo = {}});
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_TRUE(r.err.empty()) << r.err;
    }
  }
  // Neither the missing home nor the sandbox's usual configuration folder may be created by any of
  // these runs.
  EXPECT_FALSE(box.Exists("nowhere")) << "a home folder was made";
  EXPECT_FALSE(box.Exists("config")) << "the sandbox's own folder was touched";
}

// Converting, reading and rendering leave the configuration folder absent; only compile, which
// loads the protocol's driver, writes In.dat under the sandbox's configuration folder.
TEST(CommandLine, InDatIsMadeOnlyByAWrite) {
  CliSandbox box;
  for (const std::string& args : {"convert '" + kDemo + "' -o p.kdp", std::string("info p.kdp"),
                                 std::string("render p.kdp -o p.png")}) {
    ASSERT_EQ(box.Run(args).status, 0) << args;
  }
  EXPECT_FALSE(box.Exists("config")) << "reading made the configuration folder";
  // Compiling loads the protocol's driver, which is remembered as a download
  // remembers it.
  ASSERT_EQ(box.Run("compile p.kdp -o p.img").status, 0);
  EXPECT_TRUE(box.Exists("config/In.dat"));
}

// The serial settings and the saver delay are shown as their value followed by the stored code in
// parentheses.
TEST(CommandLine, InfoShowsLinkValuesWithTheirCodes) {
  CliSandbox box;
  const RunResult r = box.Run("info '" + kDemo + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("通讯:            波特率 19200 (4), 数据位 8位 (1), 停止位 1位 (0), 校验 偶校验 (2)"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("延时 3分钟 (3)"), std::string::npos) << r.out;

  // Codes from a damaged or hand-made file are shown as codes, not as
  // someone else's value.
  box.Write("odd.json", "{\"format\": \"pv570-project\", \"version\": 1, \"protocol\": 2, "
                        "\"settings\": {\"baudIndex\": 2, \"parityIndex\": 9, \"saverTime\": 11}, \"screens\": []}");
  // The stored codes 2, 9 and 11 are each shown as unknown with the code kept, and info still
  // succeeds.
  const RunResult odd = box.Run("info odd.json");
  ASSERT_EQ(odd.status, 0) << odd.err;
  EXPECT_NE(odd.out.find("波特率 未知 (2)"), std::string::npos) << odd.out;
  EXPECT_NE(odd.out.find("校验 未知 (9)"), std::string::npos) << odd.out;
  EXPECT_NE(odd.out.find("延时 未知 (11)"), std::string::npos) << odd.out;
}

}  // namespace
}  // namespace pv570::testing
