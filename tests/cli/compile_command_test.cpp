// SPDX-License-Identifier: GPL-3.0-or-later
// pv570 compile and pv570 info --image, run as the user runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "cli/CliMessages.h"
#include "cli/cli_support.h"
#include "core/components/ComponentMessages.h"
#include "core/files/FileMessages.h"
#include "core/image/CompileMessages.h"
#include "core/image/ImageMapMessages.h"

namespace pv570::testing {
namespace {

// The golden image the compile test compares against.
const std::string kDemoImage = std::string(PV570_TEST_FIXTURES) + "/demo.img";

// Reads a whole file as bytes; a file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A one-screen project around the given components (JSON objects).
std::string OneScreenProject(const std::string& components) {
  // Unlike the check tests' project, this one has no settings key at all.
  return R"({"format": "pv570-project", "version": 1, "protocol": 3,
             "screens": [{"number": 1, "components": [)" +
         components + "]}]}";
}

TEST(CompileCommand, WritesTheImageAsSentAndSaysWhatIsInIt) {
  CliSandbox box;
  // PV570_LANG=en makes the summary English so it can be compared in full.
  RunResult r = box.Run("compile '" + kDemo + "' -o demo.img", {.environment = "PV570_LANG=en", .stdoutTo = {}});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The share is worked from the image size: 1926 of 32768 bytes is 5.88%, printed with one
  // decimal as 5.9%.
  EXPECT_EQ(r.out,
            "wrote demo.img: 3 screens, 21 components, glyphs 4 lamp + 6 key + 20 Chinese + 23 ASCII, "
            "1926 bytes (5.9% of 32768)\n");
  // The command must write exactly the bytes of the golden fixture.
  EXPECT_EQ(box.Read("demo.img"), ReadFile(kDemoImage)) << "the command and the golden test disagree";

  r = box.Run("info --image demo.img", {.environment = "PV570_LANG=en", .stdoutTo = {}});
  ASSERT_EQ(r.status, 0) << r.err;
  // Each expected line of the image map is searched for on its own; the mark ff ff is that of an
  // image as compiled, not yet sent.
  for (const char* line : {"  mark:            ff ff (compiled)\n", "  0x8720  102 bytes  alarm list (3)\n",
                           "  2: 6 components, up 1, down 3, directory 0x85bc\n",
                           "    Register at 0x86d1, 11 bytes\n"}) {
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\nin\n" << r.out;
  }
  // A well-formed image's map has no problems section.
  EXPECT_EQ(r.out.find("problems"), std::string::npos) << r.out;
}

TEST(CompileCommand, LimitWarningIsPrintedAndTheImageStillWritten) {
  CliSandbox box;
  box.Write("p.json", OneScreenProject(R"({"class": "CRegister", "x": 0, "y": 0, "limitsOn": 1,
                                      "inputHigh": 5, "inputLow": 10})"));
  const RunResult r = box.Run("compile p.json -o p.img");
  EXPECT_EQ(r.status, 0) << r.err;
  // The warning goes to standard error with the program's prefix, while the status stays 0 and the
  // image is still written.
  EXPECT_EQ(r.err, "pv570: " + msg::CliWarning(msg::kLimitWarning.str()) + "\n");
  EXPECT_TRUE(box.Exists("p.img"));
}

// A compile reads the project and writes only the image: the repairs the
// image carries are printed, and the project file keeps its bytes and time.
TEST(CompileCommand, LeavesTheProjectFileUntouchedAndPrintsTheRepairs) {
  CliSandbox box;
  box.Write("p.json", R"({"format": "pv570-project", "version": 1, "protocol": 3,
    "settings": {"initialScreen": 9},
    "screens": [{"number": 1, "components": [{"class": "CRegister", "x": 0, "y": 0, "limitsOn": 1,
                                               "inputHigh": 5, "inputLow": 10}]}]})");
  // The same project is tried as JSON and as the converted binary form, so both readers are
  // checked.
  ASSERT_EQ(box.Run("convert p.json -o p.kdp").status, 0);
  for (const std::string project : {"p.json", "p.kdp"}) {
    const std::string before = box.Read(project);
    // The write time is kept as well as the bytes, so even rewriting the same content would show.
    const auto stamp = std::filesystem::last_write_time(box.Path(project));
    const RunResult r = box.Run("compile " + project + " -o p.img");
    ASSERT_EQ(r.status, 0) << r.err;
    // The repairs follow their heading, each indented by two spaces, the component's repair before
    // the setting's.
    EXPECT_NE(r.out.find(std::string(msg::kRepairsHeading) + "\n  " +
                         msg::InComponent(1, 1, 2, msg::ValueRepaired("inputHigh", 5, 11)) + "\n  " +
                         msg::SettingRepaired("initialScreen", 9, 1) + "\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(box.Read(project), before) << project;
    EXPECT_EQ(std::filesystem::last_write_time(box.Path(project)), stamp) << project;
  }
}

// A file that is no download image is said to be none, with a failure
// status, rather than mapped as one with a list of problems.
TEST(CompileCommand, InfoRefusesWhatIsNoImage) {
  CliSandbox box;
  // The noise is 2000 bytes from a fixed-seed linear congruential step, keeping each state's top
  // byte, so every run writes the same file.
  std::string noise(2000, '\0');
  uint32_t state = 12345;
  for (char& c : noise) {
    state = state * 1103515245u + 12345u;
    c = static_cast<char>(state >> 24);
  }
  box.Write("noise.img", noise);
  ASSERT_EQ(box.Run("convert '" + kDemo + "' -o demo.kdp").status, 0);
  // Both a real project and random bytes are refused with status 1, a not-an-image message and
  // nothing on standard output.
  for (const char* file : {"demo.kdp", "noise.img"}) {
    const RunResult r = box.Run(std::string("info --image ") + file);
    EXPECT_EQ(r.status, 1) << file;
    EXPECT_NE(r.err.find(msg::NotAnImage(file, "")), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << file;
  }
}

TEST(CompileCommand, FailureLeavesNoImage) {
  CliSandbox box;
  // This project fails at compile, not at reading, so the failure is reported against screen 1,
  // component 1.
  box.Write("bad.json", OneScreenProject(R"({"class": "CChars", "x": 0, "y": 0, "text": "A丂"})"));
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
    // No failure may leave a partial out.img behind.
    EXPECT_FALSE(box.Exists("out.img")) << c.args;
  }
}

TEST(CompileCommand, InfoTakesAProjectOrAnImage) {
  CliSandbox box;
  box.Write("short.img", std::string(47, '\xFF'));
  // Status 2 when neither a project nor an image is given, or when both are.
  EXPECT_EQ(box.Run("info").status, 2);
  EXPECT_EQ(box.Run("info '" + kDemo + "' --image short.img").status, 2);
  // A 47-byte file is read but refused with status 1, and the message names it.
  const RunResult r = box.Run("info --image short.img");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("short.img"), std::string::npos) << r.err;
  EXPECT_EQ(box.Run("info --image missing.img").status, 1);
}

}  // namespace
}  // namespace pv570::testing
