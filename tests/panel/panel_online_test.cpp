// SPDX-License-Identifier: GPL-3.0-or-later
// pv570-panel --lcd online: the LCD drawn from a live Modbus server equals
// the one drawn from the same values in a file; a link that fails is an
// exit status of 1 with the reason.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "core/files/AtomicFile.h"
#include "core/project/ProjectJson.h"
#include "panel_support.h"
#include "support/ModbusTestServer.h"
#include "support/compile_support.h"

namespace pv570 {
namespace {

// The %d takes the protocol code, so one project text gives images for different protocols.
constexpr const char* kOnlineProjectFormat = R"({
  "format": "pv570-project", "version": 1, "protocol": %d,
  "screens": [
    {"number": 1, "upScreen": 0, "downScreen": 0, "components": [
      {"class": "CChars", "x": 0, "y": 0, "text": "AB"},
      {"class": "CRegister", "x": 16, "y": 24, "address": 10, "digits": 3, "settable": 1}
    ]}
  ]
})";

class PanelOnline : public ::testing::Test {
 protected:
  // Compiles the project for the given protocol into p<protocol>.img and returns the path in
  // single quotes for the command line. EXPECT is used rather than ASSERT because gtest's fatal
  // assertions only work in functions returning void.
  std::string Image(int protocol) {
    char text[1024];
    // 1024 bytes hold the template with any int substituted. snprintf would truncate rather than
    // overrun.
    std::snprintf(text, sizeof text, kOnlineProjectFormat, protocol);
    auto project = ProjectFromJsonText(text, test::NewProject(uint8_t(protocol)));
    EXPECT_TRUE(project.ok()) << project.error();
    const std::string path = dir_.path() + "/p" + std::to_string(protocol) + ".img";
    EXPECT_TRUE(WriteFileAtomically(path, test::CompileOk(*project).bytes).ok());
    return "'" + path + "'";
  }
  // Converting to RGB32 makes the comparisons independent of the format the PNG loads in.
  QImage Png() const { return QImage(QString::fromStdString(png_)).convertToFormat(QImage::Format_RGB32); }

  test::ScratchDir dir_;
  const std::string png_ = dir_.path() + "/lcd.png";
};

// Register 10 holds 617 both in the values file and on the server, so the two LCDs must match
// pixel for pixel. When a Modbus link is given, --values is ignored, and the warning names the
// option.
TEST_F(PanelOnline, TheLcdFromTheServerEqualsTheOneFromAFile) {
  const std::string image = Image(3);
  const std::string values = R"({"values": [{"station": 1, "area": 2, "address": 10, "value": 617}]})";
  const std::string valuesFile = dir_.path() + "/values.json";
  ASSERT_TRUE(WriteFileAtomically(valuesFile, std::span(reinterpret_cast<const uint8_t*>(values.data()), values.size())).ok());
  auto [status, error] = test::RunToEnd("--image " + image + " --values '" + valuesFile + "' --lcd '" + png_ + "'");
  ASSERT_EQ(status, 0) << error;
  const QImage offline = Png();

  auto server = test::ModbusTestServer::Tcp();
  server->SetRegister(false, 10, 617);
  std::tie(status, error) = test::RunToEnd("--image " + image + " --modbus-tcp " + server->where() + " --values '" +
                                           valuesFile + "' --lcd '" + png_ + "'");
  ASSERT_EQ(status, 0) << error;
  EXPECT_NE(error.find("--values"), std::string::npos) << "the values file is ignored with a warning: " << error;
  EXPECT_EQ(Png(), offline);
}

// Each failing link exits 1, the message names its cause, and no LCD is written. Giving both
// --modbus-tcp and --modbus-rtu is a usage error with status 2. Images compiled for protocols 16
// and 1 fail with the protocol named: Modbus ASCII for 16, the number for 1.
TEST_F(PanelOnline, ALinkThatFailsIsStatusOneWithTheReason) {
  // A server that is started and then destroyed leaves an address where nothing listens, so
  // connecting to it is refused.
  auto gone = test::ModbusTestServer::Tcp();
  const std::string refused = gone->where();
  gone.reset();
  auto excepting = test::ModbusTestServer::Tcp();
  // Every request gets Modbus exception 2, illegal data address, and the run reports it in the
  // tool's own message.
  excepting->AnswerWith(test::ModbusAnswer::Exception, 2);
  struct Case {
    std::string args;
    int status;
    std::string said;
  };
  const Case cases[] = {
      {"--image " + Image(3) + " --modbus-tcp " + refused, 1, refused},
      {"--image " + Image(3) + " --modbus-tcp " + excepting->where(), 1, "非法数据地址"},
      {"--image " + Image(3) + " --modbus-rtu /dev/pv570-no-such-port", 1, "/dev/pv570-no-such-port"},
      {"--image " + Image(3) + " --modbus-tcp nohostport", 1, "nohostport"},
      {"--image " + Image(16) + " --modbus-tcp " + excepting->where(), 1, "Modbus ASCII"},
      {"--image " + Image(1) + " --modbus-tcp " + excepting->where(), 1, "1"},
      {"--image " + Image(3) + " --modbus-tcp " + excepting->where() + " --modbus-rtu /dev/null", 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    std::filesystem::remove(png_);
    auto [status, error] = test::RunToEnd(c.args + " --lcd '" + png_ + "'");
    EXPECT_EQ(status, c.status) << error;
    EXPECT_NE(error.find(c.said), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(png_));
  }
}

}  // namespace
}  // namespace pv570
