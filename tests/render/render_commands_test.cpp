// SPDX-License-Identifier: GPL-3.0-or-later
// pv570 render and pv570 picture, run as the user runs them.
#include <gtest/gtest.h>

#include <QImage>

#include "cli/CliMessages.h"
#include "cli/cli_support.h"
#include "core/components/ComponentMessages.h"
#include "render/bmp_support.h"

namespace pv570::testing {
namespace {

using pv570::test::BmpFile;
using pv570::test::BmpLayout;


// Gives a null image if the file was not written.
QImage Png(const CliSandbox& box, const std::string& name) { return QImage(QString::fromStdString(box.Path(name))); }

TEST(RenderCommand, DrawsOneScreenOrAllOfThem) {
  CliSandbox box;
  RunResult r = box.Run("render '" + kDemo + "' --all -o shots");
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* name : {"shots/screen-1.png", "shots/screen-2.png", "shots/screen-3.png"}) {
    // A canvas picture is 9/4 of the 192 x 64 panel, which is 432 x 144.
    EXPECT_EQ(Png(box, name).size(), QSize(432, 144)) << name;
  }
  // One screen by number is the same picture; without a number the current one.
  ASSERT_EQ(box.Run("render '" + kDemo + "' --screen 2 -o two.png").status, 0);
  EXPECT_EQ(Png(box, "two.png"), Png(box, "shots/screen-2.png"));
  ASSERT_EQ(box.Run("render '" + kDemo + "' -o current.png").status, 0);
  EXPECT_EQ(Png(box, "current.png"), Png(box, "shots/screen-1.png"));

  // The panel's dots, 4 pixels per dot unless told otherwise.
  ASSERT_EQ(box.Run("render '" + kDemo + "' --screen 3 --lcd -o lcd.png").status, 0);
  // 192 x 64 dots at the default 4 pixels each make 768 x 256.
  EXPECT_EQ(Png(box, "lcd.png").size(), QSize(768, 256));
  ASSERT_EQ(box.Run("render '" + kDemo + "' --screen 3 --lcd --scale 1 -o dots.png").status, 0);
  const QImage dots = Png(box, "dots.png");
  ASSERT_EQ(dots.size(), QSize(192, 64));
  // Qt's default scaling is nearest neighbour, so this checks that each dot is a plain 4 x 4
  // block.
  EXPECT_EQ(Png(box, "lcd.png"), dots.scaled(768, 256));
  ASSERT_EQ(box.Run("render '" + kDemo + "' --screen 3 --scale 2 -o big.png").status, 0);
  // --scale 2 without --lcd doubles the canvas picture to 864 x 288.
  EXPECT_EQ(Png(box, "big.png").size(), QSize(864, 288));
}

TEST(RenderCommand, ReportsWhatItCannotDraw) {
  CliSandbox box;
  struct Case {
    std::string args;
    int status;
    std::string message;
  };
  // Usage errors exit with status 2 and an empty expected message, which any output contains, so
  // only their status is checked. Failures while running exit with status 1 and must name the
  // screen or file that caused them.
  const Case cases[] = {
      {"render '" + kDemo + "' --screen 9 -o x.png", 1, msg::NoSuchScreen(9)},
      {"render '" + kDemo + "' --screen 1 --all -o x.png", 2, ""},
      {"render '" + kDemo + "' --lcd --scale 0 -o x.png", 2, ""},
      {"render missing.json -o x.png", 1, "missing.json"},
      {"render '" + kDemo + "' -o /nonexistent/x.png", 1, "/nonexistent/x.png"},
      {"render '" + kDemo + "' --data-dir /nonexistent -o x.png", 1, "NorvaleC.dat"},
  };
  for (const auto& c : cases) {
    RunResult r = box.Run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
  }
  // No case may leave the output file behind, not even one that failed after reading the project.
  EXPECT_FALSE(box.Exists("x.png"));
}

TEST(PictureCommand, PrintsThePictureComponentOrTheError) {
  CliSandbox box;
  // Index 0 is grey 128, which stays dark, and index 1 is grey 129, which is lit.
  const BmpLayout mono{1, pv570::test::kBiRgb, false, {qRgb(128, 128, 128), qRgb(129, 129, 129)}};
  // The values are read as two rows of three, so the top row is 1, 0, 1 and becomes "#.#".
  box.Write("small.bmp", BmpFile(mono, 3, 2, {1, 0, 1, 0, 1, 0}));
  RunResult r = box.Run("picture small.bmp");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "{\n  \"class\": \"CUpLoadPic\",\n  \"kind\": 5,\n  \"x\": 0,\n  \"y\": 0,\n  \"width\": 3,\n"
            "  \"height\": 2,\n  \"rows\": [\n    \"#.#\",\n    \".#.\"\n  ]\n}\n");

  ASSERT_EQ(box.Run("picture small.bmp -o small.json").status, 0);
  // With -o, the file gets exactly the text that would otherwise be printed.
  EXPECT_EQ(box.Read("small.json"), r.out);

  // One dot wider than the 192-dot limit.
  box.Write("wide.bmp", BmpFile(mono, 193, 1, std::vector<uint32_t>(193, 0)));
  box.Write("junk.bmp", "not a bitmap");
  const std::pair<const char*, const char*> failures[] = {{"wide.bmp", msg::kBitmapTooLarge},
                                                          {"junk.bmp", msg::kBitmapOpenError},
                                                          {"missing.bmp", msg::kBitmapOpenError}};
  for (const auto& [file, message] : failures) {
    r = box.Run(std::string("picture ") + file + " -o out.json");
    EXPECT_EQ(r.status, 1) << file;
    EXPECT_NE(r.err.find(message), std::string::npos) << file << ": " << r.err;
  }
  // None of the failing runs may create the output file.
  EXPECT_FALSE(box.Exists("out.json"));
}

}  // namespace
}  // namespace pv570::testing
