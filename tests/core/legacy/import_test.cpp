// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/components/CBar.h"
#include "core/components/CChars.h"
#include "core/components/CDynamic.h"
#include "core/components/CFunction.h"
#include "core/components/CLight.h"
#include "core/components/CRegister.h"
#include "core/components/CTide.h"
#include "core/components/CUpLoadPic.h"
#include "core/files/AtomicFile.h"
#include "core/files/FileMessages.h"
#include "core/legacy/ImportMessages.h"
#include "core/legacy/OldProjectImport.h"
#include "core/legacy/OldProjectRules.h"
#include "core/project/ProjectFile.h"
#include "import_support.h"

namespace pv570 {
namespace {

using namespace import_test;

// Offset of the screen count in a converted (version 1) file.
constexpr size_t kScreenCountAt = 128;

// Every converted file starts with these eight bytes, followed by the current screen index at
// offset 8.
const Bytes kFileStart = {0x08, 'M', 'd', 'q', 'm', 'y', 0x01, 0x01};

// The converted project as the project reader reads it.
Project ConvertAndRead(const Bytes& oldFile) {
  // A refused conversion, or a result that can't be read, is recorded as a non-fatal failure. An
  // empty Project comes back, so the test goes on and its size checks fail as well.
  auto converted = ConvertOldProject(oldFile);
  if (!converted) {
    ADD_FAILURE() << converted.error();
    return Project{};
  }
  // Read against an empty project, so no setting can come from an open one.
  auto project = ReadProject(*converted, Project{});
  if (!project) {
    ADD_FAILURE() << project.error();
    return Project{};
  }
  return std::move(project).value();
}

Bytes Convert(const Bytes& oldFile) {
  // Like ConvertAndRead, but keeps the raw bytes and returns an empty vector after a recorded
  // failure.
  auto converted = ConvertOldProject(oldFile);
  if (!converted) {
    ADD_FAILURE() << converted.error();
    return {};
  }
  return *converted;
}

bool RefusedAsInvalid(const Result<std::vector<uint8_t>>& r) {
  // rfind from position 0 is a starts-with test. Only an error whose text begins with
  // kOldFileInvalid counts; a success or any other error does not.
  return !r.ok() && r.error().rfind(msg::kOldFileInvalid, 0) == 0;
}

template <typename T>
const T& Component(const Project& p, size_t screen, size_t index) {
  // A component of another kind makes dynamic_cast throw std::bad_cast, and a wrong screen or
  // index makes at() throw. Either exception fails the test.
  return dynamic_cast<const T&>(*p.screens.at(screen).components.at(index));
}

OldScreenSpec Screen(std::vector<Bytes> components, uint16_t number = 1) {
  OldScreenSpec s;
  s.number = number;
  // The neighbours are the screens before and after. Screen 1 gets up 0 and down 2, the defaults
  // of OldScreenSpec, and screen 2 gets 1 and 3.
  s.up = static_cast<uint16_t>(number - 1);
  s.down = static_cast<uint16_t>(number + 1);
  s.components = std::move(components);
  return s;
}

// One record of every old kind, in the reverse of the order the converter
// writes them, with a text on screen 1, an empty screen 2 and two alarms.
Bytes EveryKindFile() {
  OldHeader h;
  // With the default old type 3 (protocol 5, 16 bits per word), bit 35 is word 2, bit 3.
  h.alarmStart = 35;
  // Screen 1's records take 85 + 96 + 56 + 52 + 41 + 31 + 51 + 39 = 451 bytes, from offset 137 to
  // 588. Screen 2's 57-byte record and two 25-byte alarm entries bring the file to 695 bytes. The
  // second alarm text is empty.
  return OldFile(h,
                 {Screen({Record(OldDynamic{.rows = {"A", "BC"}}), PictureRecord(18, 27, SmallBitmapFile()),
                          TrendRecord(OldGraph{}), BarRecord(OldGraph{}), Record(OldKey{}), Record(OldLight{}),
                          Record(OldRegister{}), Record(OldText{})}),
                  Screen({}, 2)},
                 {"ALARM", ""});
}

// --- The file, byte by byte -------------------------------------------------

TEST(OldProjectImport, OneScreenWithOneTextIsExactlyTheseBytes) {
  OldHeader h;
  h.protocolType = 3;  // protocol 5
  h.plcStation = 7;
  h.initialScreen = 2;
  h.password = 1234;
  h.alarmStation = 4;
  h.alarmStart = 35;  // protocol 5: word 2, bit 3
  h.baudCode = 5;
  h.parity = 2;
  h.dataBitsFlag = 0;
  h.stopBitsFlag = 1;
  h.statusControl = 0x23;
  h.controlStation = 9;
  h.controlRegister = 300;
  h.saverDelay = 4;
  h.saverFlag = 0;
  h.saverScreen = 3;
  OldScreenSpec screen = Screen({Record(OldText{.x = 9, .y = 18, .doubleSize = 1, .text = "AB"})});
  screen.description = "Main";

  // The header fields before the screen count add up to 30 bytes, and the 98 zeros bring it to
  // offset 128, kScreenCountAt. The screen record holds number 1, the description's length 4 and
  // text, up 0, down 2, 20 zeros and one component. The text record keeps double size 1, inverse 0
  // and length 2 before its letters.
  const Bytes expected = Cat({
      kFileStart,                    // 8, magic, version 1, compatibility 1
      Le16(0),                       // current screen index
      {0x05},                        // protocol 5 for old type 3
      Le16(1234), Le16(2),           // password, initial screen
      {0x09}, Le16(300), {0x00},     // control station, register, area
      Le16(3), {0x04},               // saver screen, saver time
      {0x07},                        // status control 0x23: 3 + 4
      {0x03, 0x01, 0x00, 0x02},      // baud "9600", 8 data bits, 1 stop bit, parity
      {0x07, 0x01, 0x01},            // PLC station, status stride, saver shows a screen
      Zeros(98),
      Le16(1),                       // one screen
      NewClassTag("CMainView"),
      Le16(1), {0x04}, Ascii("Main"), Le16(0), Le16(2), Zeros(20), Le16(1),
      NewClassTag("CChars"),
      {0x01}, Le32(4), Le32(8),      // kind, x 9 -> 4, y 18 -> 8
      {0x01, 0x00, 0x02}, Ascii("AB"), Zeros(50),
      {0x04}, Le16(2), {0x03, 0x00, 0x00}, Zeros(100),  // alarm list: station, word, bit, area, offset
      Le16(1), {0x02}, Ascii("AL"),
      Zeros(111),
  });
  // After the components comes the alarm list: the header's alarm station 4, bit 35 split into
  // word 2 and bit 3, then the one text "AL" with its length byte.
  EXPECT_EQ(Convert(OldFile(h, {screen}, {"AL"})), expected);
}

TEST(OldProjectImport, LaterObjectsReferToTheirClassByIndex) {
  // Index 1 is the class CMainView, 2 the first screen, 3 the class CChars,
  // 4 and 5 the texts, 6 the class CLight, 7 the light, 8 the second screen.
  const Bytes text = Record(OldText{.text = "T"});
  const Bytes light = Record(OldLight{.face = 1, .station = 3, .area = 1, .bitAddress = 35});
  const Bytes file = OldFile(OldHeader{}, {Screen({text, light, text}, 1), Screen({light, text}, 2)});

  // A converted text is kind 1, x and y as 32-bit values, double size 0, inverse 0, length 1, "T"
  // and 50 zero bytes.
  const Bytes newText = Cat({{0x01}, Le32(0), Le32(0), {0x00, 0x00, 0x01, 'T'}, Zeros(50)});
  // Protocol 5: bit address 35 is word 2, bit 3; positive logic is inverse 0.
  const Bytes newLight = Cat({{0x03}, Le32(0), Le32(0), {0x00, 0x00, 0x03, 0x01, 0x03, 0x01}, Le16(2), {0x00},
                              Zeros(50)});
  // A later object refers to its class by index with the top bit set, written little-endian:
  // 0x8003 as 03 80 for CChars. Screen 1's second text moves ahead of the light because texts are
  // grouped first. The list ends with the default alarm list: station 1, word 0 and no texts.
  const Bytes expected = Cat({
      Le16(2),
      NewClassTag("CMainView"), Le16(1), {0x00}, Le16(0), Le16(2), Zeros(20), Le16(3),
      NewClassTag("CChars"), newText,
      {0x03, 0x80}, newText,
      NewClassTag("CLight"), newLight,
      {0x01, 0x80}, Le16(2), {0x00}, Le16(1), Le16(3), Zeros(20), Le16(2),
      {0x03, 0x80}, newText,
      {0x06, 0x80}, newLight,
      {0x01}, Le16(0), {0x00, 0x00, 0x00}, Zeros(100), Le16(0),
      Zeros(111),
  });
  const Bytes converted = Convert(file);
  // Only the part from the screen count onward is compared; the header is left to the other
  // checks.
  ASSERT_GT(converted.size(), kScreenCountAt);
  EXPECT_EQ(Bytes(converted.begin() + kScreenCountAt, converted.end()), expected);
}

TEST(OldProjectImport, DynamicTextHasSixtyFourRowsInEachList) {
  // Row i gets the value i + 1 and that value as a string, so the two rows give 1 and 2, and "1"
  // and "2". The other 62 slots of each list stay empty or zero.
  const Bytes file =
      OldFile(OldHeader{}, {Screen({Record(OldDynamic{.address = 5, .decimalMode = 1, .rows = {"AB", "C"}})})});
  const Bytes expected = Cat({
      NewClassTag("CDynamic"),
      {0x08}, Le32(0), Le32(0),
      {0x00, 0x00, 0x01, 0x00}, Le16(5), {0x01, 0x01},  // sizes, station, area, address, regCount, decimalMode
      Le16(64), {0x02, 'A', 'B', 0x01, 'C'}, Zeros(62),  // texts
      Le16(64), Le32(1), Le32(2), Zeros(62 * 4),         // values
      Le16(64), {0x01, '1', 0x01, '2'}, Zeros(62),       // value strings
      {0x00}, Zeros(99),                                 // subAddress, reserved
  });
  const Bytes converted = Convert(file);
  // The first 15 bytes, the class tag (4 + 2 + 8 for "CDynamic") plus the kind byte, find the
  // record wherever the converter placed it.
  const auto at = std::search(converted.begin(), converted.end(), expected.begin(), expected.begin() + 15);
  ASSERT_NE(at, converted.end());
  // Checked first, so the slice below can't run past the end.
  ASSERT_GE(static_cast<size_t>(converted.end() - at), expected.size());
  EXPECT_EQ(Bytes(at, at + static_cast<std::ptrdiff_t>(expected.size())), expected);
}

// --- The header ------------------------------------------------------------

TEST(OldProjectImport, HeaderSettingsAreTranslated) {
  struct Case {
    const char* what;
    std::function<void(OldHeader&)> set;
    size_t offset;
    Bytes expected;
  };
  // Each case changes a default header and reads where the result sits in the converted file: 10
  // protocol, 15 control station, 16 register, 22 status control, 23 baud, 24 data bits, 25 stop
  // bits, 28 status stride, 29 saver.
  const Case cases[] = {
      {"old type 12 is protocol 11", [](OldHeader& h) { h.protocolType = 12; }, 10, {11}},
      {"old type 20 stays 20", [](OldHeader& h) { h.protocolType = 20; }, 10, {20}},
      {"old type 0 is protocol 4", [](OldHeader& h) { h.protocolType = 0; }, 10, {4}},
      {"baud code 5 is 9600 (index 3)", [](OldHeader& h) { h.baudCode = 5; }, 23, {3}},
      {"baud code 8 is index 5", [](OldHeader& h) { h.baudCode = 8; }, 23, {5}},
      {"baud code 7 is kept", [](OldHeader& h) { h.baudCode = 7; }, 23, {7}},
      {"protocol 2, baud code 5", [](OldHeader& h) { h.protocolType = 2; h.baudCode = 5; }, 23, {0}},
      {"protocol 2, baud code 6", [](OldHeader& h) { h.protocolType = 2; h.baudCode = 6; }, 23, {1}},
      {"protocol 2, other baud code", [](OldHeader& h) { h.protocolType = 2; h.baudCode = 3; }, 23, {5}},
      {"status high nibble 2", [](OldHeader& h) { h.statusControl = 0x21; }, 22, {0x05}},
      {"status high nibble 1 is kept", [](OldHeader& h) { h.statusControl = 0x13; }, 22, {0x13}},
      {"data bits flag 0 is 8 bits", [](OldHeader& h) { h.dataBitsFlag = 0; }, 24, {1}},
      {"data bits flag 1 is 7 bits", [](OldHeader& h) { h.dataBitsFlag = 1; }, 24, {0}},
      {"stop bits flag 0 is 2 bits", [](OldHeader& h) { h.stopBitsFlag = 0; }, 25, {1}},
      {"stop bits flag 2 is 1 bit", [](OldHeader& h) { h.stopBitsFlag = 2; }, 25, {0}},
      {"saver flag 0 shows a screen", [](OldHeader& h) { h.saverFlag = 0; }, 29, {1}},
      {"saver flag 1 turns the light off", [](OldHeader& h) { h.saverFlag = 1; }, 29, {0}},
      {"protocol 5 keeps the control register", [](OldHeader& h) { h.controlRegister = 1777; }, 16, Le16(1777)},
      {"protocol 7 reads it as octal", [](OldHeader& h) { h.protocolType = 1; h.controlRegister = 1777; }, 16,
       Le16(1023)},
      {"protocol 2: station, register / 8, area",
       [](OldHeader& h) { h.protocolType = 2; h.controlStation = 9; h.controlRegister = 800; }, 15,
       {0x02, 0x64, 0x00, 0x01}},
      {"protocol 2: status stride 2", [](OldHeader& h) { h.protocolType = 2; }, 28, {2}},
      {"other protocols: station as is, area 0, stride 1",
       [](OldHeader& h) { h.controlStation = 9; h.controlRegister = 800; }, 15, {0x09, 0x20, 0x03, 0x00}},
  };
  // A status value with high nibble 2 becomes its low nibble plus 4, so 0x21 gives 5. Octal 1777
  // is 1023. Protocol 2 turns register 800 into 800 / 8 = 100 (0x64) with area 1, while protocol 5
  // keeps 800 as 20 03.
  for (const Case& c : cases) {
    OldHeader h;
    c.set(h);
    // Every case converts one empty screen, so only the header differs between cases.
    const Bytes converted = Convert(OldFile(h, {Screen({})}));
    ASSERT_GE(converted.size(), c.offset + c.expected.size()) << c.what;
    EXPECT_EQ(Bytes(converted.begin() + static_cast<std::ptrdiff_t>(c.offset),
                    converted.begin() + static_cast<std::ptrdiff_t>(c.offset + c.expected.size())),
              c.expected)
        << c.what;
  }
}

TEST(OldProjectImport, HeaderReadsBackAsVersionOneSettings) {
  OldHeader h;
  h.protocolType = 3;
  h.password = 4321;
  h.initialScreen = 7;
  h.saverScreen = 8;
  h.saverDelay = 2;
  h.parity = 1;
  h.plcStation = 12;
  // current stands for the open project. Its link type and timeout are set to values that must not
  // appear in what is read back.
  Project current;
  current.settings.linkType = 1;
  current.settings.timeout = 777;
  auto converted = ConvertOldProject(OldFile(h, {Screen({}), Screen({}, 2)}));
  ASSERT_TRUE(converted.ok()) << converted.error();
  auto p = ReadProject(*converted, current);
  ASSERT_TRUE(p.ok()) << p.error();
  EXPECT_EQ(p->settings.fileVersion, 1);
  EXPECT_EQ(p->protocolCode(), 5);
  EXPECT_EQ(p->currentIndex, 0);
  EXPECT_EQ(p->settings.password, 4321);
  EXPECT_EQ(p->settings.initialScreen, 7);
  EXPECT_EQ(p->settings.saverScreen, 8);
  EXPECT_EQ(p->settings.saverTime, 2);
  EXPECT_EQ(p->settings.parityIndex, 1);
  EXPECT_EQ(p->settings.plcStation, 12);
  EXPECT_EQ(p->settings.linkType, 0) << "a converted file holds no link type: protocol 5's, not the open project's";
  EXPECT_EQ(p->settings.timeout, 500) << "nor a timeout: protocol 5's default, not the open project's";
  ASSERT_EQ(p->screens.size(), 2u);
  EXPECT_EQ(p->screens[1].number, 2);
  EXPECT_EQ(p->screens[1].upScreen, 1);
  EXPECT_EQ(p->screens[1].downScreen, 3);
}

// --- Every kind of record, read back -----------------------------------------

TEST(OldProjectImport, EveryOldKindReadsBackWithEveryField) {
  OldHeader h;
  h.protocolType = 3;  // protocol 5: bit addresses have 16 bits per word
  h.alarmStation = 4;
  h.alarmStart = 35;
  // These strings are passed through byte for byte, and the checks compare the same bytes on the
  // way back.
  const std::string zhong = "\xD6\xD0", kai = "\xBF\xAA", alarm = "\xB1\xA8\xBE\xAF";
  OldScreenSpec screen = Screen({
      Record(OldDynamic{.y = 108, .doubleSize = 1, .station = 8, .area = 1, .address = 42, .decimalMode = 0,
                        .rows = {kai, "OFF"}}),
      PictureRecord(18, 27, SmallBitmapFile()),
      TrendRecord(OldGraph{.x = 0, .y = 0, .station = 7, .area = 0, .address = 41, .regCount = 1,
                           .decimalMode = 1, .unsignedFlag = 0, .width = 216, .height = 100,
                           .zero = static_cast<uint32_t>(-5), .full = 50, .directionOrPoints = 30,
                           .interval = 0x10007}),
      BarRecord(OldGraph{.x = 9, .y = 9, .station = 6, .area = 1, .address = 40, .regCount = 2, .decimalMode = 0,
                         .unsignedFlag = 1, .width = 36, .height = 108, .zero = 200, .full = 100,
                         .directionOrPoints = 2}),
      Record(OldKey{.x = 45, .y = 90, .inverse = 1, .key = 8, .hidden = 1, .hand = 1, .password = 1, .action = 1,
                    .station = 5, .area = 2, .bitAddress = 33, .coilOp = 3, .jumpTarget = 2, .screenNo = 300}),
      Record(OldLight{.x = 27, .y = 45, .doubleSize = 1, .face = 1, .station = 4, .area = 1, .bitAddress = 35,
                      .positive = 0}),
      Record(OldRegister{.x = 180, .inverse = 1, .station = 0x103, .area = 0x201, .address = 70000, .regCount = 2,
                         .digits = 6, .decimals = 2, .decimalMode = 0, .unsignedFlag = 0, .settable = 1,
                         .password = 1, .limitsOn = 1, .high = 500, .low = static_cast<uint32_t>(-20)}),
      Record(OldText{.x = 90, .y = 36, .doubleSize = 1, .inverse = 1, .text = zhong + "OK"}),
  });
  screen.description = "\xBB\xAD\xC3\xE6";  // 画面
  const Project p = ConvertAndRead(OldFile(h, {screen}, {alarm, "X"}));
  ASSERT_EQ(p.screens.size(), 1u);
  EXPECT_EQ(p.screens[0].description, screen.description);
  // The components read back grouped by kind, the reverse of the order given: text, register,
  // light, key, bar, trend, picture, dynamic text.
  ASSERT_EQ(p.screens[0].components.size(), 8u);

  const auto& text = Component<CChars>(p, 0, 0);
  // Positions scale by 4/9 and round, so 90 and 36 pixels become 40 and 16 dots.
  EXPECT_EQ(text.x, 40);
  EXPECT_EQ(text.y, 16);
  EXPECT_EQ(text.doubleSize, 1);
  EXPECT_EQ(text.inverse, 1);
  EXPECT_EQ(text.text, zhong + "OK");

  const auto& reg = Component<CRegister>(p, 0, 1);
  EXPECT_EQ(reg.x, 80);
  EXPECT_EQ(reg.y, 0);
  EXPECT_EQ(reg.doubleSize, 0);
  EXPECT_EQ(reg.inverse, 1);
  // Station 0x103 and area 0x201 fill four-byte old fields, and only their low bytes, 3 and 1,
  // survive. The address 70000 is cut to 70000 - 65536 = 4464.
  EXPECT_EQ(reg.station, 3) << "low byte";
  EXPECT_EQ(reg.areaIndex, 1) << "low byte";
  EXPECT_EQ(reg.address, 70000 & 0xFFFF);
  EXPECT_EQ(reg.regCount, 2);
  EXPECT_EQ(reg.digits, 6);
  EXPECT_EQ(reg.decimals, 2);
  EXPECT_EQ(reg.settable, 1);
  EXPECT_EQ(reg.limitsOn, 1);
  EXPECT_EQ(reg.inputHigh, 500);
  // unsignedFlag 0 makes the register signed, so the low limit's bytes read back as -20 and the
  // signed flag is set.
  EXPECT_EQ(reg.inputLow, -20);
  // The old register record has no engineering range, and the converted register reads back with
  // high 1 and low 0.
  EXPECT_EQ(reg.engHigh, 1);
  EXPECT_EQ(reg.engLow, 0);
  EXPECT_EQ(reg.passwordProtected, 1);
  EXPECT_EQ(reg.decimalMode, 0);
  EXPECT_EQ(reg.signedFlag, 1);
  EXPECT_EQ(reg.dataMode, 0);
  EXPECT_EQ(reg.subAddress, 0);

  const auto& light = Component<CLight>(p, 0, 2);
  EXPECT_EQ(light.x, 12);
  EXPECT_EQ(light.y, 20);
  EXPECT_EQ(light.doubleSize, 1);
  // positive 0 turns into inverse 1. Bit 35 is word 2, bit 3 at 16 bits per word.
  EXPECT_EQ(light.inverse, 1) << "negative logic";
  EXPECT_EQ(light.address, 2);
  EXPECT_EQ(light.subAddress, 3);
  EXPECT_EQ(light.face, 1);
  EXPECT_EQ(light.station, 4);
  EXPECT_EQ(light.areaIndex, 1);
  EXPECT_EQ(light.bitOffset, 0);

  const auto& key = Component<CFunction>(p, 0, 3);
  EXPECT_EQ(key.x, 20);
  EXPECT_EQ(key.y, 40);
  EXPECT_EQ(key.doubleSize, 0);
  EXPECT_EQ(key.inverse, 1);
  // Bit 33 is word 2, bit 1. The key at 45, 90 pixels lands at 20, 40 dots.
  EXPECT_EQ(key.address, 2);
  EXPECT_EQ(key.subAddress, 1);
  EXPECT_EQ(key.face, 19) << "old key 8";
  EXPECT_EQ(key.station, 5);
  EXPECT_EQ(key.areaIndex, 2);
  EXPECT_EQ(key.hand, 1);
  EXPECT_EQ(key.hidden, 1);
  EXPECT_EQ(key.password, 1);
  EXPECT_EQ(key.action, 1);
  EXPECT_EQ(key.coilOp, 3);
  EXPECT_EQ(key.jumpTarget, 2);
  EXPECT_EQ(key.screenNo, 300);
  EXPECT_EQ(key.value, 0);
  EXPECT_EQ(key.valueFormat, 0);
  EXPECT_EQ(key.signedValue, 0);

  const auto& bar = Component<CBar>(p, 0, 4);
  EXPECT_EQ(bar.x, 4);
  EXPECT_EQ(bar.y, 4);
  // Sizes scale like positions: 36 and 108 pixels become 16 and 48 dots.
  EXPECT_EQ(bar.width, 16);
  EXPECT_EQ(bar.height, 48);
  EXPECT_EQ(bar.decimalMode, 0);
  EXPECT_EQ(bar.signedFlag, 0);
  EXPECT_EQ(bar.zeroScale, 200);
  // Zero 200 is not below full 100, so full becomes zero + 1 = 201.
  EXPECT_EQ(bar.fullScale, 201) << "zero at or above full";
  EXPECT_EQ(bar.station, 6);
  EXPECT_EQ(bar.areaIndex, 1);
  EXPECT_EQ(bar.address, 40);
  EXPECT_EQ(bar.regCount, 2);
  EXPECT_EQ(bar.direction, 3) << "old 2";
  EXPECT_EQ(bar.subAddress, 0);

  const auto& trend = Component<CTide>(p, 0, 5);
  // Width 216 pixels becomes 96 dots. The interval 0x10007 keeps only its low 16 bits, 7.
  EXPECT_EQ(trend.width, 96);
  EXPECT_EQ(trend.height, 44) << "100 pixels: 44.4";
  EXPECT_EQ(trend.decimalMode, 1);
  EXPECT_EQ(trend.signedFlag, 1);
  EXPECT_EQ(trend.zeroScale, -5);
  EXPECT_EQ(trend.fullScale, 50);
  EXPECT_EQ(trend.station, 7);
  EXPECT_EQ(trend.areaIndex, 0);
  EXPECT_EQ(trend.address, 41);
  EXPECT_EQ(trend.regCount, 1);
  EXPECT_EQ(trend.interval, 7) << "low 16 bits";
  EXPECT_EQ(trend.points, 30);
  EXPECT_EQ(trend.subAddress, 0);

  const auto& picture = Component<CUpLoadPic>(p, 0, 6);
  // The picture at 18, 27 pixels lands at 8, 12 dots.
  EXPECT_EQ(picture.x, 8);
  EXPECT_EQ(picture.y, 12);
  ASSERT_EQ(picture.Width(), 8);
  ASSERT_EQ(picture.Height(), 2);
  const Bytes bitmap = SmallBitmapFile();
  // BitmapInfo is the 48 bytes after the 14-byte file header: the information header and the
  // two-colour table.
  EXPECT_EQ(Bytes(picture.BitmapInfo().begin(), picture.BitmapInfo().end()),
            Bytes(bitmap.begin() + 14, bitmap.begin() + 62));
  // The stored rows are bottom-up, so the top row comes from the second stored byte, 0xA5 =
  // 10100101, and the bottom row from 0x3C = 00111100. Each set bit reads as a dot.
  const char* const rows[] = {"#.#..#.#", "..####.."};
  for (int row = 0; row < 2; ++row) {
    std::string seen;
    for (int column = 0; column < 8; ++column) seen += picture.Dot(row, column) ? '#' : '.';
    EXPECT_EQ(seen, rows[row]) << "row " << row;
  }

  const auto& dynamic = Component<CDynamic>(p, 0, 7);
  EXPECT_EQ(dynamic.x, 0);
  // y 108 pixels becomes 48 dots.
  EXPECT_EQ(dynamic.y, 48);
  EXPECT_EQ(dynamic.doubleSize, 1);
  EXPECT_EQ(dynamic.inverse, 0);
  EXPECT_EQ(dynamic.station, 8);
  EXPECT_EQ(dynamic.areaIndex, 1);
  EXPECT_EQ(dynamic.address, 42);
  EXPECT_EQ(dynamic.regCount, 1);
  EXPECT_EQ(dynamic.decimalMode, 0);
  EXPECT_EQ(dynamic.subAddress, 0);
  // Only two rows are given, but all kRows slots are kept. The expected vectors are full size,
  // with only their first two entries set.
  ASSERT_EQ(dynamic.RowCount(), CDynamic::kRows);
  std::vector<std::string> texts(CDynamic::kRows), strings(CDynamic::kRows);
  std::vector<int32_t> values(CDynamic::kRows, 0);
  texts[0] = kai;
  texts[1] = "OFF";
  strings[0] = "1";
  strings[1] = "2";
  values[0] = 1;
  values[1] = 2;
  EXPECT_EQ(dynamic.texts, texts);
  EXPECT_EQ(dynamic.values, values);
  EXPECT_EQ(dynamic.valueStrings, strings);

  // Alarm start 35 is word 2, bit 3 under protocol 5.
  EXPECT_EQ(p.alarms.station, 4);
  EXPECT_EQ(p.alarms.address, 2);
  EXPECT_EQ(p.alarms.subAddress, 3);
  EXPECT_EQ(p.alarms.areaIndex, 0);
  EXPECT_EQ(p.alarms.bitOffset, 0);
  EXPECT_EQ(p.alarms.texts, (std::vector<std::string>{alarm, "X"}));
}

TEST(OldProjectImport, ProtocolTwoTakesStationTwoAndAreasOneLower) {
  OldHeader h;
  h.protocolType = 2;
  h.alarmStation = 9;
  h.alarmStart = 21;  // 8 bits per word: word 2, bit 5
  const Project p = ConvertAndRead(OldFile(
      h, {Screen({
             Record(OldRegister{.station = 9, .area = 3, .address = 800}),
             Record(OldRegister{.station = 9, .area = 0, .address = 7}),
             Record(OldLight{.station = 9, .area = 1, .bitAddress = 21}),
             Record(OldKey{.station = 9, .area = 1, .bitAddress = 21}),
             BarRecord(OldGraph{.station = 9, .area = 1, .address = 80}),
             TrendRecord(OldGraph{.station = 9, .area = 2, .address = 88}),
             Record(OldDynamic{.station = 9, .area = 2, .address = 16}),
         })},
      {"A"}));
  ASSERT_EQ(p.screens.size(), 1u);
  ASSERT_EQ(p.screens[0].components.size(), 7u);
  struct Expected {
    uint8_t station, areaIndex;
    uint16_t address;
    uint8_t subAddress;
  };
  // Bar, trend and dynamic text follow the register rule, with the area one lower: 80 / 8 = 10, 88
  // / 8 = 11, 16 / 8 = 2. Station 9 becomes 2 for every component.
  const Expected expected[] = {
      {2, 2, 100, 0},  // register: area 3 - 1, address 800 / 8
      {2, 0, 0, 0},    // register: area 0 stays the first area
      {2, 1, 2, 5},    // light: area as is, bit address 21 = word 2, bit 5
      {2, 1, 2, 5},    // key
      {2, 0, 10, 0},   // bar
      {2, 1, 11, 0},   // trend
      {2, 1, 2, 0},    // dynamic text
  };
  for (size_t i = 0; i < 7; ++i) {
    const CBase& c = *p.screens[0].components[i];
    EXPECT_EQ(c.station, expected[i].station) << "component " << i;
    EXPECT_EQ(c.areaIndex, expected[i].areaIndex) << "component " << i;
    EXPECT_EQ(c.address, expected[i].address) << "component " << i;
    EXPECT_EQ(c.subAddress, expected[i].subAddress) << "component " << i;
  }
  // The alarm station 9 becomes 2 as well, and bit 21 = 2 x 8 + 5.
  EXPECT_EQ(p.alarms.station, 2);
  EXPECT_EQ(p.alarms.address, 2);
  EXPECT_EQ(p.alarms.subAddress, 5);
}

TEST(OldProjectImport, CoordinatesAreRoundedToDots) {
  // Pixels times 4/9, rounded to the nearest dot: 10 gives 4.44, so 4; 11 gives 4.89, so 5; 431
  // gives 191.56, so 192.
  const std::pair<int32_t, int32_t> cases[] = {{9, 4}, {18, 8}, {10, 4}, {11, 5}, {0, 0}, {431, 192}};
  for (auto [pixels, dots] : cases) {
    const Project p = ConvertAndRead(OldFile(OldHeader{}, {Screen({Record(OldText{.x = pixels, .y = pixels})})}));
    ASSERT_EQ(p.screens.size(), 1u);
    ASSERT_EQ(p.screens[0].components.size(), 1u);
    EXPECT_EQ(p.screens[0].components[0]->x, dots) << pixels << " pixels";
    EXPECT_EQ(p.screens[0].components[0]->y, dots) << pixels << " pixels";
  }
}

TEST(OldProjectImport, UpperLimitIsKeptAboveTheLowerOne) {
  struct Case {
    uint8_t unsignedFlag;
    uint32_t high, low;
    int32_t expected;
  };
  // When the high value is not above the low one, it becomes low + 1: 100 over 100 gives 101, and
  // 100 over 200 gives 201. The two 0xFFFFFFFF cases show that the comparison follows the unsigned
  // flag. The stored bits read back as a signed 32-bit value.
  const Case cases[] = {
      {1, 100, 0, 100},
      {1, 100, 100, 101},
      {1, 100, 200, 201},
      {1, 0xFFFFFFFF, 0, -1},  // all 32 bits of an unsigned register: above 0
      {0, 0xFFFFFFFF, 0, 1},   // -1 when signed: below 0
      {0, 500, static_cast<uint32_t>(-20), 500},
  };
  for (const Case& c : cases) {
    const Project p = ConvertAndRead(OldFile(
        OldHeader{}, {Screen({Record(OldRegister{.unsignedFlag = c.unsignedFlag, .high = c.high, .low = c.low}),
                              BarRecord(OldGraph{.unsignedFlag = c.unsignedFlag, .zero = c.low, .full = c.high})})}));
    ASSERT_EQ(p.screens.size(), 1u);
    ASSERT_EQ(p.screens[0].components.size(), 2u);
    EXPECT_EQ(Component<CRegister>(p, 0, 0).inputHigh, c.expected) << c.high << " over " << c.low;
    EXPECT_EQ(Component<CBar>(p, 0, 1).fullScale, c.expected) << c.high << " over " << c.low;
  }
}

TEST(OldProjectImport, ComponentsAreGroupedByKindInOldOrderWithinAKind) {
  // Old order: the x coordinate names each component (9 pixels = 4 dots).
  const Project p = ConvertAndRead(OldFile(
      OldHeader{}, {Screen({
                       Record(OldDynamic{.x = 0}), Record(OldText{.x = 9}), BarRecord(OldGraph{.x = 18}),
                       Record(OldText{.x = 27}), TrendRecord(OldGraph{.x = 36}), Record(OldRegister{.x = 45}),
                       PictureRecord(54, 0, SmallBitmapFile()), Record(OldKey{.x = 63}), Record(OldLight{.x = 72}),
                       Record(OldText{.x = 81}), Record(OldRegister{.x = 90}),
                   })}));
  ASSERT_EQ(p.screens.size(), 1u);
  std::vector<std::pair<ComponentKind, int32_t>> seen;
  // x / 4 recovers the old position, since 9k pixels scale to exactly 4k dots.
  for (const auto& c : p.screens[0].components) seen.emplace_back(c->Kind(), c->x / 4);
  using K = ComponentKind;
  // Texts come first, then registers, lights, keys, bars, trends, pictures and dynamic texts.
  // Within a kind the old order stays, as the texts 1, 3 and 9 show.
  const std::vector<std::pair<ComponentKind, int32_t>> expected = {
      {K::Text, 1},        {K::Text, 3},  {K::Text, 9},  {K::Register, 5}, {K::Register, 10}, {K::Light, 8},
      {K::FunctionKey, 7}, {K::Bar, 2},   {K::Trend, 4}, {K::Picture, 6},  {K::DynamicText, 0},
  };
  EXPECT_EQ(seen, expected);
}

TEST(OldProjectImport, FullSlotsAndEmptyListsConvert) {
  // 24 bytes fill a text or alarm slot and 40 fill a description, the most the old record layout
  // holds.
  const std::string text24(24, 'x'), description40(40, 'd');
  std::vector<std::string> rows64(64, "r");
  OldScreenSpec full = Screen({Record(OldText{.text = text24}), Record(OldDynamic{.rows = rows64}),
                               Record(OldDynamic{.rows = {}})});
  full.description = description40;
  const Project p = ConvertAndRead(OldFile(OldHeader{}, {full, Screen({}, 2)}, {text24}));
  ASSERT_EQ(p.screens.size(), 2u);
  EXPECT_EQ(p.screens[0].description, description40);
  ASSERT_EQ(p.screens[0].components.size(), 3u);
  EXPECT_EQ(Component<CChars>(p, 0, 0).text, text24);
  const auto& all = Component<CDynamic>(p, 0, 1);
  ASSERT_EQ(all.RowCount(), 64u);
  EXPECT_EQ(all.texts[63], "r");
  // The last row, index 63, gets the value 64 and the string "64".
  EXPECT_EQ(all.values[63], 64);
  EXPECT_EQ(all.valueStrings[63], "64");
  const auto& none = Component<CDynamic>(p, 0, 2);
  ASSERT_EQ(none.RowCount(), 64u);
  // With no rows given, all 64 slots are still there and every value string stays empty.
  EXPECT_FALSE(std::any_of(none.valueStrings.begin(), none.valueStrings.end(),
                           [](const std::string& s) { return !s.empty(); }));
  EXPECT_TRUE(p.screens[1].components.empty());
  EXPECT_EQ(p.alarms.texts, std::vector<std::string>{text24});

  // A file with no screens and no alarms still converts to a readable project.
  const Project empty = ConvertAndRead(OldFile(OldHeader{}, {}));
  EXPECT_TRUE(empty.screens.empty());
  EXPECT_TRUE(empty.alarms.texts.empty());
}

TEST(OldProjectImport, PictureImageSizeLeftZeroIsFilledInAndTrailingBytesDropped) {
  const Bytes rows = {0x3C, 0, 0, 0, 0xA5, 0, 0, 0};
  // Two bytes follow the rows, past the file's own pixel data.
  const Bytes withTail = Cat({BitmapFile(8, 2, rows, 8), {0xEE, 0xEE}});
  const Project p = ConvertAndRead(OldFile(
      OldHeader{}, {Screen({PictureRecord(0, 0, BitmapFile(8, 2, rows, 0)), PictureRecord(0, 0, withTail)})}));
  ASSERT_EQ(p.screens.size(), 1u);
  ASSERT_EQ(p.screens[0].components.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const auto& picture = Component<CUpLoadPic>(p, 0, i);
    // A claimed size of 0 is replaced by rows x stride = 2 x 4 = 8. The trailing bytes are not
    // kept in Bits.
    EXPECT_EQ(picture.Header().imageSize, 8u) << i;
    EXPECT_EQ(picture.Bits(), rows) << i;
  }

  // Four bytes of rows against a claimed 8 is refused as invalid.
  const Bytes shortRows = BitmapFile(8, 2, {0x3C, 0, 0, 0}, 8);
  EXPECT_TRUE(RefusedAsInvalid(ConvertOldProject(OldFile(OldHeader{}, {Screen({PictureRecord(0, 0, shortRows)})}))))
      << "rows shorter than the image size";
}

// --- Rules ------------------------------------------------------------------

TEST(OldProjectRules, ProtocolTypes) {
  const uint8_t renumbered[] = {4, 7, 2, 5, 8, 4, 6, 13, 10, 4, 11, 14, 11, 4};
  // Old types 0 to 13 are renumbered by this table, and the larger types checked come back
  // unchanged.
  for (uint8_t t = 0; t < 14; ++t) EXPECT_EQ(ProtocolForOldType(t), renumbered[t]) << int(t);
  for (int t : {14, 20, 44, 45, 255}) EXPECT_EQ(ProtocolForOldType(static_cast<uint8_t>(t)), t);
}

TEST(OldProjectRules, RegisterNumbersAndBitAddresses) {
  // Protocol 2 divides by 8 and drops the remainder, so 100 gives 12. Protocol 7 reads the digits
  // as octal, so 1777 gives 1023.
  EXPECT_EQ(ConvertOldRegister(2, 100), 12);
  EXPECT_EQ(ConvertOldRegister(7, 1777), 1023);
  EXPECT_EQ(ConvertOldRegister(7, 123456), 023456) << "the lowest five digits";
  EXPECT_EQ(ConvertOldRegister(7, 19), 17) << "digits 8 and 9 are taken as they are";
  EXPECT_EQ(ConvertOldRegister(4, 70000), 70000 - 65536) << "cut to 16 bits";

  struct Case {
    uint8_t protocol;
    uint32_t value;
    uint16_t word;
    uint8_t bit;
  };
  // Protocol 2 splits at 8 bits per word: 100 = 12 x 8 + 4. The 16-bit protocols give 35 = 2 x 16
  // + 3. Protocols 7, 4 and 13 keep a register number with bit 0: octal 1777 becomes 1023, 35
  // stays as it is, and 70000 is cut to 4464.
  const Case cases[] = {
      {2, 100, 12, 4},  {5, 35, 2, 3},  {6, 35, 2, 3},  {11, 35, 2, 3}, {12, 35, 2, 3}, {14, 35, 2, 3},
      {18, 35, 2, 3},   {22, 35, 2, 3}, {44, 35, 2, 3}, {7, 1777, 1023, 0}, {4, 35, 35, 0}, {13, 70000, 4464, 0},
  };
  for (const Case& c : cases) {
    const OldBitAddress a = ConvertOldBitAddress(c.protocol, c.value);
    EXPECT_EQ(a.word, c.word) << "protocol " << int(c.protocol);
    EXPECT_EQ(a.bit, c.bit) << "protocol " << int(c.protocol);
  }
}

TEST(OldProjectRules, FunctionKeys) {
  const std::pair<int, int> cases[] = {{0, 0},  {1, 7},   {2, 4},   {3, 3},   {4, 2},   {5, 1},   {6, 5},
                                       {7, 6},  {8, 19},  {9, 18},  {10, 8},  {15, 13}, {19, 17}, {20, 20},
                                       {255, 255}};
  // The old keys checked from 0 to 19 are renumbered; 20 and 255 come back unchanged.
  for (auto [old, key] : cases) EXPECT_EQ(KeyForOldKey(static_cast<uint8_t>(old)), key) << old;
}

// --- Damaged files ------------------------------------------------------------

TEST(OldProjectImport, EveryTruncationIsRefused) {
  const Bytes file = EveryKindFile();
  ASSERT_TRUE(ConvertOldProject(file).ok());
  for (size_t n = 0; n < file.size(); ++n) {
    // Each prefix, from empty to one byte short, must be refused with the invalid-file error and
    // never read as a shorter project.
    const auto r = ConvertOldProject(std::span<const uint8_t>(file.data(), n));
    EXPECT_TRUE(RefusedAsInvalid(r)) << "cut at " << n;
  }
}

TEST(OldProjectImport, DamagedFilesAreRefused) {
  // Offsets in EveryKindFile: header 0, screen 1 at 80, its records from 137
  // in the order dynamic text (35 + 2 x 25), picture (26 + 70), trend,
  // bar, key, light, register, text.
  constexpr size_t kScreen = 80, kDynamic = 137, kPicture = kDynamic + 85, kText = 588 - 39;
  // Skips the picture's 26-byte record and the 14-byte file header to reach the information
  // header, where the width is at +4, bits per pixel at +14 and image size at +20.
  constexpr size_t kBitmapInfo = kPicture + 40;
  struct Case {
    const char* what;
    std::function<void(Bytes&)> damage;
  };
  // Each case goes just past a limit: rows 65 over 64, lengths 25 over 24 and 41 over 40, and
  // kinds outside 1 to 8. b.size() - 50 is the length byte of the first of the two alarm entries.
  const Case cases[] = {
      {"empty file", [](Bytes& b) { b.clear(); }},
      {"wrong first byte", [](Bytes& b) { Put8(b, 0, 2); }},
      {"wrong magic", [](Bytes& b) { Put8(b, 3, 'N'); }},
      {"65535 screens", [](Bytes& b) { Put16(b, 76, 0xFFFF); }},
      {"65535 components", [](Bytes& b) { Put16(b, kScreen + 53, 0xFFFF); }},
      {"255 alarms", [](Bytes& b) { Put8(b, 29, 255); }},
      {"255 dynamic rows", [](Bytes& b) { Put8(b, kDynamic + 27, 255); }},
      {"65 dynamic rows", [](Bytes& b) { Put8(b, kDynamic + 27, 65); }},
      {"dynamic row text of 25 bytes", [](Bytes& b) { Put8(b, kDynamic + 31, 25); }},
      {"picture of 4 GB", [](Bytes& b) { Put32(b, kPicture + 22, 0xFFFFFFFF); }},
      {"picture shorter than its headers", [](Bytes& b) { Put32(b, kPicture + 22, 10); }},
      {"picture of 4 bits per pixel", [](Bytes& b) { Put16(b, kBitmapInfo + 14, 4); }},
      {"picture 200 dots wide", [](Bytes& b) { Put32(b, kBitmapInfo + 4, 200); }},
      {"picture image size not rows x stride", [](Bytes& b) { Put32(b, kBitmapInfo + 20, 16); }},
      {"component kind 0", [](Bytes& b) { Put8(b, kText + 10, 0); }},
      {"component kind 9", [](Bytes& b) { Put8(b, kText + 10, 9); }},
      {"text of 25 bytes", [](Bytes& b) { Put8(b, kText + 14, 25); }},
      {"text of 255 bytes", [](Bytes& b) { Put8(b, kText + 14, 255); }},
      {"description of 41 bytes", [](Bytes& b) { Put8(b, kScreen + 2, 41); }},
      {"alarm text of 25 bytes", [](Bytes& b) { Put8(b, b.size() - 50, 25); }},
  };
  const Bytes good = EveryKindFile();
  // 588 + 57 + 50 = 695: screen 1 ends at 588, screen 2 adds 57 bytes and the two alarms add 50.
  ASSERT_EQ(good.size(), 588 + 57 + 50u) << "the offsets above describe this file";
  // Kind 1 at kText + 10 confirms that the text record sits last on screen 1.
  ASSERT_EQ(good[kText + 10], 1) << "the offsets above describe this file";
  for (const Case& c : cases) {
    Bytes bad = good;
    c.damage(bad);
    EXPECT_TRUE(RefusedAsInvalid(ConvertOldProject(bad))) << c.what;
  }
}

// --- Import to disk -------------------------------------------------------------

class OldProjectImportFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // One folder per test, named after it and cleared first, so files left by an earlier run do
    // not show up in Files().
    dir_ = std::filesystem::temp_directory_path() / (std::string("pv570-import-") + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "old");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }
  static void WriteFile(const std::string& path, const Bytes& bytes) {
    // Binary mode keeps each byte as given, and the stream closes when the temporary goes out of
    // scope.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  }
  // The files in the test's folder tree, by path relative to it.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir_)) {
      // Relative, sorted paths make the listing comparable as a plain vector.
      if (e.is_regular_file()) names.push_back(std::filesystem::relative(e.path(), dir_).string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path dir_;
};

TEST(OldProjectImportPath, IsTheOldNameWithKdpInTheOldFolder) {
  // The last extension, .qrm in any case, is replaced. A name without it gets .kdp appended, and a
  // dot in a folder name is not taken as an extension.
  EXPECT_EQ(DefaultImportPath("a/b.qrm"), "a/b.kdp");
  EXPECT_EQ(DefaultImportPath("/x/y/B.QRM"), "/x/y/B.kdp");
  EXPECT_EQ(DefaultImportPath("dir.v2/name"), "dir.v2/name.kdp");
  EXPECT_EQ(DefaultImportPath("x.tar.qrm"), "x.tar.kdp");
}

TEST_F(OldProjectImportFiles, WritesTheProjectBesideTheOldFile) {
  const std::string old = PathOf("old/line 1.qrm");
  WriteFile(old, EveryKindFile());
  const std::string target = DefaultImportPath(old);
  ASSERT_TRUE(ImportOldProject(old, target, false).ok());
  // Only the old file and the new project are listed, so nothing else written during the import is
  // left behind.
  EXPECT_EQ(Files(), (std::vector<std::string>{"old/line 1.kdp", "old/line 1.qrm"})) << "no temporary file is left";
  auto project = LoadProjectFile(target, Project{});
  ASSERT_TRUE(project.ok()) << project.error();
  EXPECT_EQ(project->ComponentCount(), 8u);
  auto written = ReadWholeFile(target);
  ASSERT_TRUE(written.ok());
  // What is written on disk equals the in-memory conversion, byte for byte.
  EXPECT_EQ(*written, Convert(EveryKindFile()));
}

TEST_F(OldProjectImportFiles, NeverReplacesAProjectUnlessForced) {
  const std::string old = PathOf("old/p.qrm"), target = PathOf("old/p.kdp");
  WriteFile(old, EveryKindFile());
  WriteFile(target, Ascii("keep me"));

  // Without force, an existing target is refused with its path in the message and left as it was.
  // With force, it is replaced.
  Status refused = ImportOldProject(old, target, false);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(), msg::ImportTargetExists(target));
  EXPECT_EQ(*ReadWholeFile(target), Ascii("keep me"));

  ASSERT_TRUE(ImportOldProject(old, target, true).ok());
  EXPECT_EQ(*ReadWholeFile(target), Convert(EveryKindFile()));
}

TEST_F(OldProjectImportFiles, WritesNothingForABadOrMissingOldFile) {
  const std::string bad = PathOf("old/bad.qrm");
  Bytes truncated = EveryKindFile();
  // Dropping the last byte is enough to make the old file invalid.
  truncated.pop_back();
  WriteFile(bad, truncated);
  Status st = ImportOldProject(bad, DefaultImportPath(bad), true);
  ASSERT_FALSE(st.ok());
  EXPECT_NE(st.error().find(msg::kOldFileInvalid), std::string::npos) << st.error();

  const std::string missing = PathOf("old/missing.qrm");
  Status gone = ImportOldProject(missing, DefaultImportPath(missing), true);
  ASSERT_FALSE(gone.ok());
  // For a file that can't be opened, the error starts with the open error for its path.
  EXPECT_EQ(gone.error().rfind(msg::OpenFileError(missing), 0), 0u) << gone.error();

  // Neither import leaves a .kdp beside its old file.
  EXPECT_EQ(Files(), std::vector<std::string>{"old/bad.qrm"});
}

}  // namespace
}  // namespace pv570
