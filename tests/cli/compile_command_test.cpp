// pv570 compile and pv570 info --image, run as the user runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "cli/cli_support.h"
#include "core/Messages.h"

namespace pv570::testing {
namespace {

const std::string kDemo = std::string(PV570_SOURCE_DIR) + "/examples/demo.json";
const std::string kDemoImage = std::string(PV570_TEST_FIXTURES) + "/demo.img";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A one-screen project around the given components (JSON objects).
std::string ProjectJson(const std::string& components) {
  return R"({"format": "pv570-project", "version": 1, "protocol": 3,
             "screens": [{"number": 1, "components": [)" +
         components + "]}]}";
}

TEST(CompileCommand, WritesTheImageAsSentAndSaysWhatIsInIt) {
  CliSandbox box;
  RunResult r = box.Run("compile '" + kDemo + "' -o demo.img");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "wrote demo.img: 3 screens, 21 components, glyphs 4 lamp + 7 key + 20 Chinese + 23 ASCII, "
            "1958 bytes (6.0% of 32768)\n");
  EXPECT_EQ(box.Read("demo.img"), ReadFile(kDemoImage)) << "the command and the golden test disagree";

  r = box.Run("info --image demo.img");
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* line : {"  mark:            ff ff (compiled)\n", "  0x8740  102 bytes  alarm list (3)\n",
                           "  2: 6 components, up 1, down 3, directory 0x85dc\n",
                           "    register at 0x86f1, 11 bytes\n"}) {
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\nin\n" << r.out;
  }
  EXPECT_EQ(r.out.find("problems"), std::string::npos) << r.out;
}

TEST(CompileCommand, LimitWarningIsPrintedAndTheImageStillWritten) {
  CliSandbox box;
  box.Write("p.json", ProjectJson(R"({"class": "CRegister", "x": 0, "y": 0, "limitsOn": 1,
                                      "inputHigh": 5, "inputLow": 10})"));
  const RunResult r = box.Run("compile p.json -o p.img");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, std::string("pv570: warning: ") + msg::kLimitWarning + "\n");
  EXPECT_TRUE(box.Exists("p.img"));
}

TEST(CompileCommand, FailureLeavesNoImage) {
  CliSandbox box;
  box.Write("bad.json", ProjectJson(R"({"class": "CChars", "x": 0, "y": 0, "text": "A丂"})"));
  std::filesystem::create_directory(box.Path("empty"));
  const struct {
    std::string args;
    std::string message;
  } cases[] = {
      {"compile missing.json -o out.img", "missing.json"},
      {"compile bad.json -o out.img", msg::InComponent(1, 1, 1, "")},
      {"compile '" + kDemo + "' -o out.img --data-dir empty", msg::CheckFileExists("empty/NorvaleC.dat")},
      {"compile '" + kDemo + "' -o nofolder/out.img", "nofolder/out.img"},
  };
  for (const auto& c : cases) {
    const RunResult r = box.Run(c.args);
    EXPECT_EQ(r.status, 1) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.args;
    EXPECT_FALSE(box.Exists("out.img")) << c.args;
  }
}

TEST(CompileCommand, InfoTakesAProjectOrAnImage) {
  CliSandbox box;
  box.Write("short.img", std::string(47, '\xFF'));
  EXPECT_EQ(box.Run("info").status, 2);
  EXPECT_EQ(box.Run("info '" + kDemo + "' --image short.img").status, 2);
  const RunResult r = box.Run("info --image short.img");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("short.img"), std::string::npos) << r.err;
  EXPECT_EQ(box.Run("info --image missing.img").status, 1);
}

}  // namespace
}  // namespace pv570::testing
