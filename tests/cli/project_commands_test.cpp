// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cli/cli_support.h"

namespace pv570::testing {
namespace {

// new writes a project that info reads back as Modbus RTU with one screen. The demo is then
// converted to kdp, to json and back to kdp. The two kdp files must be identical, so neither
// conversion loses anything. info --json must print exactly what convert wrote to demo.json.
TEST(ProjectCommands, NewInfoConvertRoundTrip) {
  CliSandbox box;
  RunResult r = box.Run("new p.kdp --protocol 3");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(box.Read("p.kdp").substr(0, 8), std::string("\x08Mdqmy\x0D\x01", 8));

  r = box.Run("info p.kdp");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Modbus RTU"), std::string::npos) << r.out;
  // The screen count is matched together with its padding spaces, so a change to info's column
  // layout fails this check.
  EXPECT_NE(r.out.find("画面:            1"), std::string::npos) << r.out;

  ASSERT_EQ(box.Run("convert '" + kDemo + "' -o demo.kdp").status, 0);
  ASSERT_EQ(box.Run("convert demo.kdp -o demo.json").status, 0);
  ASSERT_EQ(box.Run("convert demo.json -o again.kdp").status, 0);
  EXPECT_EQ(box.Read("demo.kdp"), box.Read("again.kdp"));

  r = box.Run("info demo.kdp --json");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, box.Read("demo.json"));
}

// Files that cannot be read or parsed give status 1, and usage errors give status 2. Protocol 41
// passes the option check and is then refused as an unknown protocol. Protocol 45 is already
// refused as a usage error, as is new without --protocol.
TEST(ProjectCommands, FailuresAndUsageErrors) {
  CliSandbox box;
  struct Case {
    std::string args;
    int status;
    std::string message;  // expected on standard error
  };
  box.Write("notproject.kdp", "hello");
  box.Write("notproject.json", "hello");
  // future.kdp holds the same eight bytes that new writes, except that the last byte is changed;
  // info must report it as a version mismatch.
  box.Write("future.kdp", std::string("\x08Mdqmy\x0D\x02", 8));
  box.Write("format.json", "{\"format\": 1}");
  box.Write("version.json", "{\"format\": \"pv570-project\", \"version\": \"1\"}");
  const Case cases[] = {
      {"new x.kdp --protocol 41", 1, "此协议不存在!"},
      {"new x.kdp --protocol 45", 2, ""},
      {"new x.kdp", 2, ""},
      {"info missing.kdp", 1, "missing.kdp"},
      {"info notproject.kdp", 1, "请确认是否为kdp文件!"},
      {"info notproject.json", 1, "JSON第1行第1列有语法错误!"},
      {"info future.kdp", 1, "软件版本不匹配!"},
      {"info format.json", 1, "不是JSON形式的PV570工程"},
      {"info version.json", 1, "字段version应为整数"},
      {"convert '" + kDemo + "' -o out.txt", 2, ""},
      {"frobnicate", 2, ""},
  };
  for (const auto& c : cases) {
    RunResult r = box.Run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
  }
  // None of the refused new or convert runs may leave its output behind.
  EXPECT_FALSE(box.Exists("x.kdp"));
  EXPECT_FALSE(box.Exists("out.txt"));
}

// box.Path("nodata") names a folder that is never made, so no driver list can be read. new must
// report the driver data file error and write nothing.
TEST(ProjectCommands, EmptyDriverListRefusesNewProjects) {
  CliSandbox box;
  RunResult r = box.Run("new x.kdp --protocol 3 --data-dir '" + box.Path("nodata") + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("文件NorvaleP1.dat出错!!!"), std::string::npos) << r.err;
  EXPECT_FALSE(box.Exists("x.kdp"));
}

// --data-dir is taken by every one of these commands, so each help screen must list it.
TEST(ProjectCommands, HelpOnEachCommand) {
  CliSandbox box;
  for (const char* command : {"new", "info", "convert"}) {
    RunResult r = box.Run(std::string(command) + " --help");
    EXPECT_EQ(r.status, 0) << command;
    EXPECT_NE(r.out.find("--data-dir"), std::string::npos) << command;
  }
}

}  // namespace
}  // namespace pv570::testing
