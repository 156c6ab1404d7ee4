#include <gtest/gtest.h>

#include <string>

#include "cli/cli_support.h"

namespace pv570::testing {
namespace {

// The smallest old project: the 80-byte header (3, "QRM", old protocol type
// 3 at 13, one screen at 76) and screen 1 without description or components.
std::string OneEmptyScreenOldProject() {
  std::string file(80 + 57, '\0');
  file.replace(0, 4, "\x03QRM");
  file[13] = 3;
  file[76] = 1;
  file[80] = 1;
  return file;
}

TEST(ImportCommand, WritesBesideTheOldFileAndReplacesOnlyWhenForced) {
  CliSandbox box;
  box.Write("old.qrm", OneEmptyScreenOldProject());

  RunResult r = box.Run("import old.qrm");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "旧工程导入成功! old.kdp\n");
  EXPECT_EQ(box.Read("old.kdp").substr(0, 8), std::string("\x08Mdqmy\x01\x01", 8));
  EXPECT_EQ(box.Run("info old.kdp").status, 0);

  box.Write("old.kdp", "mine");
  r = box.Run("import old.qrm");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("已存在!"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--force"), std::string::npos) << r.err;
  EXPECT_EQ(box.Read("old.kdp"), "mine");

  ASSERT_EQ(box.Run("import old.qrm --force").status, 0);
  EXPECT_NE(box.Read("old.kdp"), "mine");

  r = box.Run("import old.qrm -o other.kdp");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "旧工程导入成功! other.kdp\n");
  EXPECT_EQ(box.Read("other.kdp"), box.Read("old.kdp"));
}

TEST(ImportCommand, FailuresAndUsageErrors) {
  CliSandbox box;
  box.Write("old.qrm", OneEmptyScreenOldProject());
  box.Write("bad.qrm", "\x03QRX" + std::string(200, '\0'));
  box.Write("short.qrm", OneEmptyScreenOldProject().substr(0, 100));
  struct Case {
    std::string args;
    int status;
    std::string message;  // expected on standard error
  };
  const Case cases[] = {
      {"import bad.qrm", 1, "文件格式非法!"},
      {"import short.qrm", 1, "文件格式非法!"},
      {"import missing.qrm", 1, "missing.qrm"},
      {"import old.qrm -o new.json", 2, ".kdp"},
      {"import", 2, ""},
  };
  for (const auto& c : cases) {
    RunResult r = box.Run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
    EXPECT_TRUE(r.out.empty()) << c.args;
  }
  for (const char* name : {"bad.kdp", "short.kdp", "missing.kdp", "new.json", "old.kdp"}) {
    EXPECT_FALSE(box.Exists(name)) << name;
  }
}

}  // namespace
}  // namespace pv570::testing
