// SPDX-License-Identifier: GPL-3.0-or-later
// pv570 check and pv570 addresses, run as the user runs them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/cli_support.h"
#include "core/check/CheckMessages.h"
#include "core/components/ComponentMessages.h"
#include "core/image/CompileMessages.h"

namespace pv570::testing {
namespace {

// A one-screen project around the given components (JSON objects).
std::string ProjectJson(const std::string& components, const std::string& settings = "{}") {
  // The settings text is spliced in unparsed, so a caller must pass a whole JSON object; an empty
  // components string gives a screen with an empty component list.
  return R"({"format": "pv570-project", "version": 1, "protocol": 3, "settings": )" + settings +
         R"(, "screens": [{"number": 1, "components": [)" + components + "]}]}";
}

// A register whose limits a download repairs, and a text past the panel's edge.
const std::string kWarnings = R"({"class": "CRegister", "x": 0, "y": 0, "limitsOn": 1, "inputHigh": 5,
                                  "inputLow": 10}, {"class": "CChars", "x": 180, "y": 0, "text": "AB"})";
// A text off the panel: a download refuses it.
const std::string kRefused = R"({"class": "CChars", "x": 200, "y": 0, "text": "A"})";

// Three exit statuses are told apart: 0 when a download would go ahead, with or without warnings;
// 1 when it would be refused; 2 when the command itself cannot run.
TEST(CheckCommand, ExitStatusSaysWhetherADownloadWouldBeRefused) {
  CliSandbox box;
  box.Write("clean.json", ProjectJson(""));
  box.Write("warned.json", ProjectJson(kWarnings));
  // The off-panel text comes after the two warned components, so it is the third component of
  // screen 1, which is why its finding below names position 3.
  box.Write("refused.json", ProjectJson(kWarnings + ", " + kRefused));
  box.Write("broken.json", "{");

  RunResult r = box.Run("check clean.json");
  EXPECT_EQ(r.status, 0) << r.err;
  // An rfind starting at 0 can only match at 0, so this asserts that the output begins with the
  // clean message.
  EXPECT_EQ(r.out.rfind(msg::kCheckClean, 0), 0u) << r.out;

  r = box.Run("check warned.json");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The same finding the JSON test reads as screen 1, position 1, kind 2: a high input limit of 5
  // under a low of 10 comes out as 11.
  EXPECT_NE(r.out.find(std::string(msg::kSeverityWarning) + ": " +
                       msg::InComponent(1, 1, 2, msg::ValueRepaired("inputHigh", 5, 11)) + "\n"),
            std::string::npos)
      << r.out;
  // A text at x 180 only runs past the edge and is a warning, while the text at x 200 starts off
  // the panel and is an error.
  EXPECT_NE(r.out.find(std::string(msg::kSeverityWarning) + ": " + msg::InComponent(1, 2, 1, msg::kOutsideCanvas.str())),
            std::string::npos)
      << r.out;
  // The size is that of the image a compile writes.
  ASSERT_EQ(box.Run("compile warned.json -o warned.img").status, 0);
  // r still holds the output of the check, since the compile's result is not kept; the summary's
  // size must equal the byte count of the image that compile wrote: 0 errors, 2 warnings.
  EXPECT_NE(r.out.find(msg::CheckSummary(0, 2) + "; " + msg::ImageBytes(box.Read("warned.img").size()) + "\n"),
            std::string::npos)
      << r.out;

  // Only the error raises the status to 1; the two warnings are still listed beside it.
  r = box.Run("check refused.json");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.out.find(std::string(msg::kSeverityError) + ": " +
                       msg::InComponent(1, 3, 1, msg::PositionOffPanel(200, 0))),
            std::string::npos)
      << r.out;
  // Warnings are listed too, and the size is that of what compiles: the
  // project without the text at fault.
  EXPECT_NE(r.out.find(msg::CheckSummary(1, 2) + "; " + msg::ImageBytesWithoutFaults(box.Read("warned.img").size()) +
                       "\n"),
            std::string::npos)
      << r.out;

  // A malformed file, a missing file, no file at all and an unknown option all count as usage
  // failures: status 2, nothing on standard output, a reason on standard error.
  for (const char* args : {"check broken.json", "check missing.json", "check", "check clean.json --nonsense"}) {
    r = box.Run(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.out, "") << args;
    EXPECT_NE(r.err, "") << args;
  }
}

// An initialScreen of 9 on a one-screen project is repaired to 1 and reported with place settings,
// so the list holds two warnings, the error and that setting repair, the components first in their
// order and the setting last.
TEST(CheckCommand, JsonIsAnArrayOfFindings) {
  CliSandbox box;
  box.Write("p.json", ProjectJson(kWarnings + ", " + kRefused, R"({"initialScreen": 9})"));
  RunResult r = box.Run("check p.json --json");
  EXPECT_EQ(r.status, 1) << r.err;
  const auto list = nlohmann::json::parse(r.out);
  ASSERT_TRUE(list.is_array());
  ASSERT_EQ(list.size(), 4u) << r.out;
  EXPECT_EQ(list[0]["severity"], "warning");
  EXPECT_EQ(list[0]["place"], "component");
  EXPECT_EQ(list[0]["screen"], 1);
  EXPECT_EQ(list[0]["position"], 1);
  EXPECT_EQ(list[0]["kind"], 2);
  EXPECT_EQ(list[0]["message"], msg::ValueRepaired("inputHigh", 5, 11));
  EXPECT_EQ(list[2]["severity"], "error");
  EXPECT_EQ(list[2]["x"], 200);
  EXPECT_EQ(list[3]["place"], "settings");
  EXPECT_EQ(list[3]["text"], msg::SettingRepaired("initialScreen", 9, 1));
  // A settings finding belongs to no screen, so the key is left out rather than set to some value.
  EXPECT_FALSE(list[3].contains("screen"));

  box.Write("clean.json", ProjectJson(""));
  r = box.Run("check clean.json --json");
  EXPECT_EQ(r.status, 0);
  // A project with no findings still prints a JSON array, an empty one, so a reader can always
  // parse the output.
  EXPECT_EQ(r.out, "[]\n");
}

TEST(AddressesCommand, TableAndCsv) {
  CliSandbox box;
  RunResult r = box.Run("addresses '" + kDemo + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  // The first line of the table is the column header, compared in full, so its spacing is part of
  // the format.
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "画面  部件      位置       局号  类型  地址  子地址  偏移  个数  子类型  读写");
  EXPECT_NE(r.out.find("\n1     寄存器    (40, 16)   1     4x    100   0             1             读写\n"),
            std::string::npos)
      << r.out;

  r = box.Run("addresses '" + kDemo + "' --csv");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find("\r\n") + 2), "画面,部件,位置,局号,类型,地址,子地址,偏移,个数,子类型,读写\r\n");
  // A field holding a comma is quoted, an empty column stays as two adjacent commas, and every row
  // ends in CRLF.
  EXPECT_NE(r.out.find("\r\n1,寄存器,\"(40, 16)\",1,4x,100,0,,1,,读写\r\n"), std::string::npos) << r.out;
  // This row's screen and position are empty.
  EXPECT_NE(r.out.find("\r\n,报警列表,,1,0x,1,0,0,3,,读\r\n"), std::string::npos) << r.out;

  r = box.Run("addresses missing.json");
  // An unreadable project gives status 1 here, where check gives 2.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
}

}  // namespace
}  // namespace pv570::testing
