// SPDX-License-Identifier: GPL-3.0-or-later
// What a command may write over: never its own input, under any name, and
// an existing project only when told to.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "cli/cli_support.h"

namespace pv570::testing {
namespace {

namespace fs = std::filesystem;


// A 2 x 1 bitmap, 24 bits per pixel: one white and one black pixel.
std::string TinyBitmap() {
  std::string bmp(14 + 40 + 8, '\0');
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp[at + i] = static_cast<char>(v >> (8 * i));
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put32(2, static_cast<uint32_t>(bmp.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, 2);   // width
  put32(22, 1);   // height
  bmp[26] = 1;    // planes
  bmp[28] = 24;   // bits per pixel
  put32(34, 8);   // image size
  for (int i = 0; i < 3; ++i) bmp[54 + i] = static_cast<char>(0xFF);
  return bmp;
}

// Runs `command(output)` for every name that leads to the file `input` in
// the sandbox (its own name, other spellings, a symbolic and a hard link),
// with --force as well: each run must fail, name the clash and leave the
// input as it was.
void ExpectNeverWritesOverInput(CliSandbox& box, const std::string& input,
                                const std::function<std::string(const std::string& output)>& command) {
  const std::string ext = fs::path(input).extension().string();
  const std::string before = box.Read(input);
  fs::create_directory(box.Path("sub"));
  fs::remove(box.Path("link" + ext));
  fs::remove(box.Path("hard" + ext));
  fs::create_symlink(input, box.Path("link" + ext));
  fs::create_hard_link(box.Path(input), box.Path("hard" + ext));
  const std::string outputs[] = {input, "./" + input, "sub/../" + input, box.Path(input), "link" + ext, "hard" + ext};
  for (const std::string& output : outputs) {
    for (const char* force : {"", " --force"}) {
      const std::string args = command(output) + force;
      SCOPED_TRACE(args);
      const RunResult r = box.Run(args);
      EXPECT_EQ(r.status, 1) << r.err;
      EXPECT_NE(r.err.find("就是输入文件"), std::string::npos) << r.err;
      EXPECT_NE(r.err.find(output), std::string::npos) << r.err;
      EXPECT_TRUE(box.Read(input) == before) << "the input was changed";
    }
  }
  EXPECT_TRUE(fs::is_symlink(box.Path("link" + ext)));
}

TEST(OutputOntoInput, Convert) {
  CliSandbox box;
  ASSERT_EQ(box.Run("convert '" + kDemo + "' -o p.kdp").status, 0);
  ExpectNeverWritesOverInput(box, "p.kdp", [](const std::string& out) { return "convert p.kdp -o " + out; });
  ASSERT_EQ(box.Run("convert p.kdp -o p.json").status, 0);
  ExpectNeverWritesOverInput(box, "p.json", [](const std::string& out) { return "convert p.json -o " + out; });
}

TEST(OutputOntoInput, Compile) {
  CliSandbox box;
  ASSERT_EQ(box.Run("convert '" + kDemo + "' -o p.kdp").status, 0);
  ExpectNeverWritesOverInput(box, "p.kdp", [](const std::string& out) { return "compile p.kdp -o " + out; });
}

TEST(OutputOntoInput, Render) {
  CliSandbox box;
  ASSERT_EQ(box.Run("convert '" + kDemo + "' -o p.kdp").status, 0);
  ExpectNeverWritesOverInput(box, "p.kdp", [](const std::string& out) { return "render p.kdp -o " + out; });
  ExpectNeverWritesOverInput(box, "p.kdp", [](const std::string& out) { return "render p.kdp --lcd -o " + out; });

  // With --all the outputs are the folder's screen-N.png: a project kept
  // under such a name is an input all the same, and nothing is drawn.
  fs::create_directory(box.Path("shots"));
  box.Write("shots/screen-2.png", box.Read("p.kdp"));
  const RunResult r = box.Run("render shots/screen-2.png --all -o shots --force");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find("就是输入文件"), std::string::npos) << r.err;
  EXPECT_TRUE(box.Read("shots/screen-2.png") == box.Read("p.kdp")) << "the input was changed";
  EXPECT_FALSE(box.Exists("shots/screen-1.png")) << "written before the clash was seen";
}

TEST(OutputOntoInput, Picture) {
  CliSandbox box;
  box.Write("in.bmp", TinyBitmap());
  const RunResult shown = box.Run("picture in.bmp");
  ASSERT_EQ(shown.status, 0) << shown.err;
  ExpectNeverWritesOverInput(box, "in.bmp", [](const std::string& out) { return "picture in.bmp -o " + out; });
}

TEST(OutputOntoInput, Import) {
  CliSandbox box;
  // An old project under a name the output may have.
  box.Write("old.kdp", OneEmptyScreenOldProject());
  ExpectNeverWritesOverInput(box, "old.kdp", [](const std::string& out) { return "import old.kdp -o " + out; });
}

// An existing project is replaced only with --force, by every command that
// writes files; other existing outputs of the commands that make images,
// pictures and PNGs are simply made again.
TEST(OutputOntoInput, DownloadTrace) {
  CliSandbox box;
  ASSERT_EQ(box.Run("convert '" + kDemo + "' -o p.kdp").status, 0);
  const std::string before = box.Read("p.kdp");
  fs::create_symlink(box.Path("p.kdp"), box.Path("link.kdp"));
  for (const std::string trace : {"p.kdp", "link.kdp"}) {
    SCOPED_TRACE(trace);
    const RunResult r = box.Run("download p.kdp --port /dev/null --wait 0 --trace " + trace);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("就是输入文件"), std::string::npos) << r.err;
    EXPECT_TRUE(box.Read("p.kdp") == before) << "the project was changed";
  }
}

TEST(OutputRules, ExistingProjectIsReplacedOnlyWhenForced) {
  CliSandbox box;
  ASSERT_EQ(box.Run("convert '" + kDemo + "' -o p.kdp").status, 0);
  ASSERT_EQ(box.Run("convert p.kdp -o p.json").status, 0);
  box.Write("in.bmp", TinyBitmap());
  box.Write("old.qrm", OneEmptyScreenOldProject());
  // The projects in the way: another one, so every replacement shows.
  ASSERT_EQ(box.Run("new other.kdp --protocol 5").status, 0);
  ASSERT_EQ(box.Run("convert other.kdp -o other.json").status, 0);
  const std::string kdp = box.Read("other.kdp");
  const std::string json = box.Read("other.json");
  struct Case {
    std::string args;  // without -o
    std::string existing;
    std::string content;
  };
  const Case cases[] = {
      {"new --protocol 3", "keep.kdp", kdp},
      {"new --protocol 3", "keep.json", json},
      {"new --protocol 3", "keep.kdp", "not a project, but where a project was asked for"},
      {"convert p.kdp -o", "keep.json", json},
      {"convert p.json -o", "keep.kdp", kdp},
      {"import old.qrm -o", "keep.kdp", kdp},
      {"compile p.kdp -o", "keep.img", kdp},
      {"compile p.kdp -o", "keep.img", json},
      {"render p.kdp -o", "keep.png", json},
      {"picture in.bmp -o", "keep.json", json},
      {"picture in.bmp -o", "keep.json", kdp.substr(0, 8)},  // a project of any version
  };
  for (const Case& c : cases) {
    const std::string args = c.args + " " + c.existing;
    SCOPED_TRACE(args);
    box.Write(c.existing, c.content);
    RunResult r = box.Run(args);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("文件" + c.existing + "已存在!"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--force"), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_TRUE(box.Read(c.existing) == c.content) << "replaced without --force";

    r = box.Run(args + " --force");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(box.Read(c.existing) != c.content) << "not replaced";
  }

  const Case remade[] = {
      {"compile p.kdp -o", "again.img", "an older image"},
      {"render p.kdp -o", "again.png", "an older drawing"},
      {"picture in.bmp -o", "again.json", "{\"class\": \"CUpLoadPic\"}"},
  };
  for (const Case& c : remade) {
    const std::string args = c.args + " " + c.existing;
    box.Write(c.existing, c.content);
    const RunResult r = box.Run(args);
    EXPECT_EQ(r.status, 0) << args << "\n" << r.err;
    EXPECT_TRUE(box.Read(c.existing) != c.content) << args << ": not made again";
  }
}

TEST(OutputRules, NewOntoAnExistingProjectKeepsIt) {
  CliSandbox box;
  ASSERT_EQ(box.Run("convert '" + kDemo + "' -o p.kdp").status, 0);
  const std::string before = box.Read("p.kdp");
  const RunResult r = box.Run("new p.kdp --protocol 3");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "pv570: 文件p.kdp已存在! (加--force替换)\n");
  EXPECT_EQ(box.Read("p.kdp"), before);
}

}  // namespace
}  // namespace pv570::testing
