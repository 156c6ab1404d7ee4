// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "cli/cli_support.h"

namespace pv570::testing {
namespace {

// The steps share one sandbox and run in order. The first import writes old.kdp beside the input.
// A second import onto that existing file fails with status 1 and leaves it untouched. With
// --force the file is replaced, and -o chooses another name.
TEST(ImportCommand, WritesBesideTheOldFileAndReplacesOnlyWhenForced) {
  CliSandbox box;
  box.Write("old.qrm", OneEmptyScreenOldProject());

  RunResult r = box.Run("import old.qrm");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "旧工程导入成功! old.kdp\n");
  // Only the leading eight bytes are compared, so this check holds whatever the rest of the
  // written project contains.
  EXPECT_EQ(box.Read("old.kdp").substr(0, 8), std::string("\x08Mdqmy\x01\x01", 8));
  // A nonzero status here would mean info cannot read the file that import just wrote.
  EXPECT_EQ(box.Run("info old.kdp").status, 0);

  // Putting text that is not a project in the way makes a wrongful replacement show: the read
  // below would no longer give back this text.
  box.Write("old.kdp", "mine");
  r = box.Run("import old.qrm");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("已存在!"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--force"), std::string::npos) << r.err;
  EXPECT_EQ(box.Read("old.kdp"), "mine");

  ASSERT_EQ(box.Run("import old.qrm --force").status, 0);
  // After --force the placeholder text is gone, which shows the existing file was written over.
  EXPECT_NE(box.Read("old.kdp"), "mine");

  r = box.Run("import old.qrm -o other.kdp");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "旧工程导入成功! other.kdp\n");
  // Both runs import the same old.qrm, so the -o output must equal the forced import byte for
  // byte.
  EXPECT_EQ(box.Read("other.kdp"), box.Read("old.kdp"));
}

// An old project with one component of every kind on screen 1, an empty
// screen 2 and one alarm text.
const std::string kEveryKind = std::string(PV570_TEST_FIXTURES) + "/old_every_kind.qrm";

// The fixture is copied into the sandbox, so the import writes every.kdp there and not beside the
// fixture. Info must count eight components, one of each kind. The English compile summary counts
// two screens, because the fixture's empty screen 2 is kept.
TEST(ImportCommand, AnImportedProjectCompiles) {
  CliSandbox box;
  std::ifstream in(kEveryKind, std::ios::binary);
  // The two istreambuf_iterators copy the whole binary file, NUL bytes included, into one string.
  box.Write("every.qrm", {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  RunResult r = box.Run("import every.qrm");
  ASSERT_EQ(r.status, 0) << r.err;
  r = box.Run("info every.kdp");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("8个部件 (1个文本, 1个寄存器, 1个指示灯, 1个功能键, 1个图片, 1个棒状图, 1个趋势图, 1个动态文本)"),
            std::string::npos)
      << r.out;
  // PV570_LANG=en applies to this run only, so the compile summary can be matched in English while
  // the other runs keep the default messages.
  r = box.Run("compile every.kdp -o every.img", {.environment = "PV570_LANG=en", .stdoutTo = {}});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("2 screens, 8 components"), std::string::npos) << r.out;
}

// bad.qrm is a short prefix followed by 200 zero bytes, and short.qrm is a valid old project cut
// to 100 bytes. Both must be refused with the invalid-format message and status 1. The two usage
// errors, a .json output and no input at all, give status 2.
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
  // The bare import case has an empty message, so it checks only the status: find("") always
  // matches at position 0.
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
    // Standard output must stay empty on every failure; all of the text goes to standard error.
    EXPECT_TRUE(r.out.empty()) << c.args;
  }
  // No refused run may leave an output behind. old.kdp is listed because the -o new.json run must
  // fail before any default output is written.
  for (const char* name : {"bad.kdp", "short.kdp", "missing.kdp", "new.json", "old.kdp"}) {
    EXPECT_FALSE(box.Exists(name)) << name;
  }
}

}  // namespace
}  // namespace pv570::testing
