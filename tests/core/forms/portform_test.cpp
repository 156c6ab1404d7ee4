// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/forms/PortForm.h"
#include "core/workspace/UserState.h"
#include "support/datafiles_support.h"

namespace pv570::test {
namespace {

// Builds port entries that carry only a device path. All other SerialPortInfo fields keep their
// defaults.
std::vector<SerialPortInfo> Ports(std::initializer_list<const char*> devices) {
  std::vector<SerialPortInfo> ports;
  for (const char* d : devices) {
    SerialPortInfo p;
    p.device = d;
    ports.push_back(p);
  }
  return ports;
}

TEST(PortForm, OpensOnTheRememberedPortElseTheComPortElseTheFirst) {
  const auto present = Ports({"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyUSB0"});
  struct Case {
    const char* name;
    std::vector<SerialPortInfo> ports;
    std::optional<std::string> remembered;
    uint8_t com;
    int selection;
    const char* device;
    size_t entries;
  } cases[] = {
      {"remembered and present", present, "/dev/ttyUSB0", 1, 2, "/dev/ttyUSB0", 3},
      {"remembered but not listed comes first", present, "/dev/pts/4", 1, 0, "/dev/pts/4", 4},
      {"In.dat's COM2", present, std::nullopt, 1, 1, "/dev/ttyS1", 3},
      {"COM index past the list of six", Ports({"/dev/ttyS5", "/dev/ttyUSB0"}), std::nullopt, 9, 0, "/dev/ttyS5", 2},
      {"COM port absent", Ports({"/dev/ttyUSB0", "/dev/ttyUSB1"}), std::nullopt, 1, 0, "/dev/ttyUSB0", 2},
      {"nothing at all", {}, std::nullopt, 1, -1, "", 0},
  };
  // The order of choice is: remembered device, then COM byte, then first entry. A remembered
  // device that is not detected is put first, so three ports give four entries. With nothing
  // remembered, COM 1 selects /dev/ttyS1. A COM index of 9, or a COM port missing from the list,
  // falls to entry 0. No ports at all gives selection -1 and an empty device.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PortForm form(c.ports, c.remembered, c.com);
    EXPECT_EQ(form.selection(), c.selection);
    EXPECT_EQ(form.device(), c.device);
    EXPECT_EQ(form.Entries().size(), c.entries);
  }
}

TEST(PortForm, ComPortByteFollowsOnlyTheFirstSixUarts) {
  // ComPortIndex maps /dev/ttyS0 to ttyS5 to their own number and anything else to the fallback
  // given. So ttyS0 gives 0, ttyS3 gives 3, and ttyS6 or ttyUSB0 give 9. Typing a listed device
  // selects its entry, while an unlisted path leaves selection -1 and keeps the typed text as the
  // device.
  PortForm form(Ports({"/dev/ttyS0", "/dev/ttyS3", "/dev/ttyS6", "/dev/ttyUSB0"}), std::nullopt, 0);
  struct Case {
    int choose;
    uint8_t byte;
  } cases[] = {{0, 0}, {1, 3}, {2, 9}, {3, 9}};
  for (const Case& c : cases) {
    form.Choose(c.choose);
    EXPECT_EQ(form.ComPortIndex(9), c.byte) << form.device();
  }
  form.Type("/dev/ttyS3");
  EXPECT_EQ(form.selection(), 1);
  form.Type("/dev/pts/7");
  EXPECT_EQ(form.selection(), -1);
  EXPECT_EQ(form.device(), "/dev/pts/7");
}

TEST(PortForm, ClosingRewritesInDatAndOkRemembersTheDevice) {
  TempDir config;
  Workspace ws;
  ws.configDir = config.path();
  // The form opens with COM 4, while In.dat's second byte is also 4. Cancel must write the file
  // back byte for byte.
  WriteBytes(config.File("In.dat"), {7, 4, 0xAA});
  PortForm form(Ports({"/dev/ttyS2", "/dev/ttyUSB0"}), std::nullopt, 4);
  form.Choose(0);

  // Cancel: In.dat is written again unchanged; nothing is remembered.
  ASSERT_TRUE(FinishPortChoice(ws, form, false).ok());
  EXPECT_EQ(ReadBytes(config.File("In.dat")), (std::vector<uint8_t>{7, 4, 0xAA}));
  EXPECT_FALSE(ws.RememberedPort().has_value());

  // OK writes the chosen UART's number (ttyS2 gives 2) into In.dat's second byte and remembers the
  // device. Later choosing ttyUSB0 leaves that byte at 2 but still remembers the new device.
  ASSERT_TRUE(FinishPortChoice(ws, form, true).ok());
  EXPECT_EQ(ReadBytes(config.File("In.dat")), (std::vector<uint8_t>{7, 2, 0xAA}));
  EXPECT_EQ(ws.RememberedPort(), "/dev/ttyS2");

  form.Choose(1);
  ASSERT_TRUE(FinishPortChoice(ws, form, true).ok());
  EXPECT_EQ(ReadBytes(config.File("In.dat")), (std::vector<uint8_t>{7, 2, 0xAA}));
  EXPECT_EQ(ws.RememberedPort(), "/dev/ttyUSB0");
}

TEST(PortForm, CancelCreatesAMissingInDat) {
  TempDir config;
  Workspace ws;
  ws.configDir = config.path();
  const PortForm form(Ports({"/dev/ttyUSB0"}), std::nullopt, 1);
  // With no In.dat present, Cancel still writes the two bytes 0 and 1, the second being the COM
  // value 1 the form was opened with.
  ASSERT_TRUE(FinishPortChoice(ws, form, false).ok());
  EXPECT_EQ(ReadBytes(config.File("In.dat")), (std::vector<uint8_t>{0, 1}));
}

}  // namespace
}  // namespace pv570::test
