// SPDX-License-Identifier: GPL-3.0-or-later
// pv570-panel --lcd: the virtual panel run without a window, its exit
// statuses and the LCD it writes.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "core/files/AtomicFile.h"
#include "core/project/ProjectJson.h"
#include "panel_support.h"
#include "support/compile_support.h"

namespace pv570 {
namespace {

// "AB" over a settable three-digit register on screen 1; "CD" on screen 2.
constexpr const char* kHeadlessProject = R"({
  "format": "pv570-project", "version": 1, "protocol": 3,
  "screens": [
    {"number": 1, "upScreen": 0, "downScreen": 2, "components": [
      {"class": "CChars", "x": 0, "y": 0, "text": "AB"},
      {"class": "CRegister", "x": 16, "y": 24, "address": 10, "digits": 3, "settable": 1}
    ]},
    {"number": 2, "upScreen": 1, "downScreen": 0, "components": [
      {"class": "CChars", "x": 8, "y": 8, "text": "CD"}
    ]}
  ]
})";

class PanelHeadless : public ::testing::Test {
 protected:
  void SetUp() override {
    auto project = ProjectFromJsonText(kHeadlessProject, test::NewProject());
    ASSERT_TRUE(project.ok()) << project.error();
    ASSERT_TRUE(WriteFileAtomically(image_, test::CompileOk(*project).bytes).ok());
    const std::string values = R"({"values": [{"station": 1, "area": 2, "address": 10, "value": 7}]})";
    ASSERT_TRUE(WriteFileAtomically(values_, std::span(reinterpret_cast<const uint8_t*>(values.data()),
                                                       values.size())).ok());
  }
  std::string Quoted(const std::string& path) const { return "'" + path + "'"; }

  test::ScratchDir dir_;
  const std::string image_ = dir_.path() + "/panel.img";
  const std::string values_ = dir_.path() + "/values.json";
  const std::string png_ = dir_.path() + "/lcd.png";
};

TEST_F(PanelHeadless, ExitStatusesNameTheProblem) {
  struct Case {
    std::string args;
    int status;
    std::string said;  // in the message
  };
  const std::string notImage = values_;  // a file of another kind
  const Case cases[] = {
      {"--keys 'SET 1 2 ENT'", 0, ""},
      {"--keys 'SET 1 2 FOO'", 1, "\"FOO\""},
      {"--screen 9", 1, "9"},
      {"--values " + Quoted(dir_.path() + "/none.json"), 1, "none.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    std::filesystem::remove(png_);
    auto [status, error] = test::RunToEnd("--image " + Quoted(image_) + " --lcd " + Quoted(png_) + " " + c.args);
    EXPECT_EQ(status, c.status) << error;
    EXPECT_NE(error.find(c.said), std::string::npos) << error;
    // A run that fails writes nothing.
    EXPECT_EQ(std::filesystem::exists(png_), c.status == 0);
  }
  auto [status, error] = test::RunToEnd("--image " + Quoted(notImage) + " --lcd " + Quoted(png_));
  EXPECT_EQ(status, 1);
  EXPECT_NE(error.find(notImage), std::string::npos) << error;
  std::tie(status, error) = test::RunToEnd("--lcd " + Quoted(png_));  // no image to run
  EXPECT_EQ(status, 2) << error;
  std::tie(status, error) = test::RunToEnd("--image " + Quoted(image_) + " --keys SET");  // keys without --lcd
  EXPECT_EQ(status, 2) << error;
}

// The entry after SET 1 2 on the register holding 7, two pixels a dot: the
// LCD as the golden picture has it, "AB" and "12" inverted under the cursor.
TEST_F(PanelHeadless, WritesTheLcdAfterTheKeys) {
  auto [status, error] = test::RunToEnd("--image " + Quoted(image_) + " --values " + Quoted(values_) +
                                        " --keys 'SET 1 2' --scale 2 --lcd " + Quoted(png_));
  ASSERT_EQ(status, 0) << error;
  const QImage written(QString::fromStdString(png_));
  const QImage golden(QStringLiteral(PV570_TEST_FIXTURES "/panel/headless-entry.png"));
  ASSERT_FALSE(golden.isNull());
  ASSERT_EQ(written.size(), QSize(384, 128));
  EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), golden.convertToFormat(QImage::Format_RGB32));

  // Screen 2 without keys: another picture.
  std::tie(status, error) = test::RunToEnd("--image " + Quoted(image_) + " --screen 2 --scale 2 --lcd " + Quoted(png_));
  ASSERT_EQ(status, 0) << error;
  EXPECT_NE(QImage(QString::fromStdString(png_)).convertToFormat(QImage::Format_RGB32),
            golden.convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace pv570
