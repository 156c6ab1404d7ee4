// SPDX-License-Identifier: GPL-3.0-or-later
// The image compiler against images written out by hand. Glyph bytes come
// from the glyph sources themselves (the built-in lamps and key symbols,
// the build's fonts), whose own tests check their dots; everything else is
// spelled out here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "core/components/ComponentMessages.h"
#include "core/datafiles/DataFileMessages.h"
#include "core/files/FileMessages.h"
#include "core/image/CompileMessages.h"
#include "core/workspace/DriverSelection.h"
#include "support/compile_support.h"
#include "core/components/CBar.h"
#include "core/components/CChars.h"
#include "core/components/CDynamic.h"
#include "core/components/CFunction.h"
#include "core/components/CLight.h"
#include "core/components/CRegister.h"
#include "core/components/CTide.h"
#include "core/datafiles/Glyphs.h"
#include "core/image/CompileRepairs.h"
#include "core/image/ImageLayout.h"
#include "core/project/LinkDefaults.h"
#include "core/project/ProjectEdit.h"
#include "core/project/ProjectFile.h"
#include "core/datafiles/KeySymbolGlyphs.h"
#include "core/files/AtomicFile.h"
#include "support/datafiles_support.h"

namespace pv570::test {
namespace {

Bytes Lamps() {
  Bytes out;
  for (const auto& lamp : kLampGlyphs) out.insert(out.end(), lamp.begin(), lamp.end());
  return out;
}
Bytes Key(size_t number) { return B(*KeySymbolGlyph(number)); }
Bytes Chinese(uint8_t q, uint8_t w) { return B(*BuildFonts().ReadChineseGlyph(q, w)); }
Bytes Ascii(char c) { return B(BuildFonts().ReadAsciiGlyph(static_cast<uint8_t>(c))); }

// "中" and "文" in GBK.
const std::string kZhong = "\xD6\xD0";
const std::string kWen = "\xCE\xC4";

TEST(ImageCompiler, ProjectWithoutScreensIsTheHeaderAlone) {
  Project p = NewProject();
  p.screens.clear();
  ProjectSettings& s = p.settings;
  s.fileVersion = 13;
  s.password = 1234;
  s.initialScreen = 7;  // no such screen: becomes 1
  s.saverAction = 1;
  s.saverScreen = 9;  // likewise
  s.saverTime = 4;    // 5 minutes
  s.controlStation = 3;
  s.controlArea = 1;  // "3x"
  s.controlRegister = 0x0102;
  s.statusStride = 2;
  s.statusControl = 0x05;
  s.baudIndex = 2;
  s.dataBitsIndex = 1;
  s.stopBitsIndex = 1;
  s.parityIndex = 2;
  s.plcStation = 17;
  s.linkType = 1;
  s.timeout = 500;

  const CompiledImage image = CompileOk(p);
  const Bytes expected = {
      0xFF, 0xFF,              // compiled mark
      0x80, 0x30,              // screen table: nothing in front of it
      0x80, 0x30,              // alarm list address (none follows)
      0x80, 0x30,              // data start
      0x80, 0x30,              // ASCII glyphs
      0x00, 17,   3,    1,     // 0, PLC station, protocol, driver version
      13,   0x00, 0x00, 0x00,  // file version, 0, no screens
      0x00, 0x01,              // initial screen, corrected
      0x00, 0x01,              // saver screen, corrected
      5,                       // saver delay index 4: 5 minutes
      3,    0x82, 0x01, 0x02,  // control station, "3x", register
      2,    0x00, 0x05,        // status stride, 0, status bits
      2,    8,    2,    2,     // baud code, data bits, stop bits, parity
      0,    0,                 // no alarm list, no password asked
      0x12, 0x34,              // password 1234 in BCD
      0x00, 1,    0x01, 0xF4,  // 0, link type, timeout 500
      0,    0,    0,    0,    0, 0,
  };
  EXPECT_EQ(image.bytes, expected);
  // The settings are left as they are; the corrections are listed.
  EXPECT_EQ(p.settings.initialScreen, 7);
  EXPECT_EQ(p.settings.saverScreen, 9);
  ASSERT_EQ(image.repairs.size(), 2u);
  EXPECT_EQ(DescribeRepair(image.repairs[0]), msg::SettingRepaired("initialScreen", 7, 1));
  EXPECT_EQ(DescribeRepair(image.repairs[1]), msg::SettingRepaired("saverScreen", 9, 1));
  EXPECT_TRUE(image.summary.initialScreenCorrected);
  EXPECT_TRUE(image.summary.saverScreenCorrected);
  EXPECT_EQ(image.driver.version, 1);
  EXPECT_FALSE(image.AsksLimitQuestion());
}

TEST(ImageCompiler, PasswordIsSentAsFourBcdDigits) {
  const struct {
    uint16_t password;
    Bytes bcd;
  } cases[] = {{0, {0x00, 0x00}},    {7, {0x00, 0x07}},    {999, {0x09, 0x99}},
               {1000, {0x10, 0x00}}, {1234, {0x12, 0x34}}, {9999, {0x99, 0x99}}};
  for (const auto& c : cases) {
    Project p = NewProject();
    p.settings.password = c.password;
    EXPECT_EQ(At(CompileOk(p).bytes, 0x8000 + image_header::kPassword, 2), c.bcd) << c.password;
  }
}

TEST(ImageCompiler, SaverDelayIndexIsSentInMinutes) {
  const uint8_t minutes[] = {0, 1, 2, 3, 5, 10, 15, 20, 30, 45, 60};
  for (uint8_t index = 0; index < std::size(minutes); ++index) {
    Project p = NewProject();
    p.settings.saverTime = index;
    EXPECT_EQ(CompileOk(p).bytes[image_header::kSaverMinutes], minutes[index]) << int(index);
  }
}

TEST(ImageCompiler, BaudCodeAddsTheProtocolsOffset) {
  Project p = NewProject(2);  // the one protocol whose baud codes start at 3
  p.settings.baudIndex = 1;
  EXPECT_EQ(CompileOk(p).bytes[image_header::kBaudCode], 4);
}

TEST(ImageCompiler, ScreenSettingsThatNameNoScreenBecomeTheFirstScreen) {
  const struct {
    uint16_t initial, saver;
    uint8_t saverAction;
    uint16_t sentInitial, sentSaver;
    uint16_t savedSaver;  // the settings once the repairs are applied
  } cases[] = {
      {5, 3, 1, 5, 3, 3},     // both exist: unchanged
      {4, 99, 1, 3, 3, 3},    // neither: the first screen, 3
      {4, 99, 0, 3, 0, 99},   // the saver turns the light off: 0, setting kept
      {0, 5, 1, 3, 5, 5},
  };
  for (const auto& c : cases) {
    Project p = NewProject();
    p.screens.clear();
    p.InsertScreen(5, "");
    p.InsertScreen(3, "");
    p.settings.initialScreen = c.initial;
    p.settings.saverScreen = c.saver;
    p.settings.saverAction = c.saverAction;
    const CompiledImage compiled = CompileOk(p);
    const Bytes& image = compiled.bytes;
    EXPECT_EQ(At(image, 0x8000 + image_header::kInitialScreen, 2), Be16(c.sentInitial)) << c.initial;
    EXPECT_EQ(At(image, 0x8000 + image_header::kSaverScreen, 2), Be16(c.sentSaver)) << c.saver;
    // The project is only read; the corrections come back as repairs.
    EXPECT_EQ(p.settings.initialScreen, c.initial);
    EXPECT_EQ(p.settings.saverScreen, c.saver);
    auto edit = RepairEdit(p, compiled.repairs);
    ASSERT_TRUE(edit.ok()) << edit.error();
    ASSERT_TRUE(ApplyEdit(p, std::move(*edit)).ok());
    EXPECT_EQ(p.settings.initialScreen, c.sentInitial);
    EXPECT_EQ(p.settings.saverScreen, c.savedSaver);
  }
}

TEST(ImageCompiler, SettingsTheHeaderCannotCarryAreRefused) {
  Project p = NewProject();
  p.settings.password = 10000;
  p.settings.initialScreen = 9;
  EXPECT_EQ(CompileError(p), msg::PasswordOutOfRange(10000));
  EXPECT_EQ(p.settings.initialScreen, 9) << "a refused compile corrects nothing";

  p = NewProject();
  p.settings.saverTime = 11;
  EXPECT_EQ(CompileError(p), msg::SaverTimeOutOfRange(11));
}

// One screen with a text, a light and a key, written out whole.
TEST(ImageCompiler, LightBringsTheLampGlyphsAndMovesTheKeyCodes) {
  Project p = NewProject();
  Add<CChars>(p, 0, 0, 0, "A");
  Add<CLight>(p, 0, 16, 0);
  Add<CFunction>(p, 0, 32, 16);  // a new key: "→" (key symbol 2), set coil ON
  const Bytes image = CompileOk(p).bytes;

  // 48 header + 128 lamps + 32 key + 16 'A' = 0xE0: the screen table.
  const Bytes expected = Cat({
      At(image, 0x8000, 2),
      {0x80, 0xE0, 0x81, 0x14, 0x80, 0x30, 0x80, 0xD0},
      At(image, 0x800A, 38),  // the settings, checked above
      Lamps(),
      Key(2),
      Ascii('A'),
      {0x00, 0x01, 3, 0x00, 0x00, 0x00, 0x02, 0x80, 0xE9},  // screen 1: 3 components, up 0, down 2
      {1, 0x80, 0xF2, 3, 0x80, 0xF7, 4, 0x81, 0x03},        // directory
      {0, 0, 0x00, 1, 0x00},                                // text: "A" is ASCII glyph 0
      {16, 0, 0, 1, 0x00, 0x00, 0x01, 0, 0, 0, 0, 1},       // light on coil 0x 1: lamps 0 (off) and 1 (on)
      {32, 16, 0, 1, 0x00, 0x00, 0x01, 0, 0, 6, 1, 0, 0, 0, 0, 2, 4},  // key: its glyph is code 4
  });
  EXPECT_EQ(image, expected);

  // Without the light: no lamp glyphs, and the key's glyph is code 0.
  p.screens[0].components.erase(p.screens[0].components.begin() + 1);
  const Bytes noLamps = CompileOk(p).bytes;
  EXPECT_EQ(At(noLamps, 0x8030, 32), Key(2));
  EXPECT_EQ(At(noLamps, 0x8000 + image_header::kAsciiGlyphs, 2), Be16(0x8050));
  EXPECT_EQ(noLamps.back(), 0) << "the key's glyph position";
}

TEST(ImageCompiler, RegistersFollowTheOtherComponentsByRowAndColumn) {
  Project p = NewProject();
  Add<CRegister>(p, 0, 0, 16);  // row 1, column 0
  Add<CChars>(p, 0, 0, 0, "T");
  Add<CRegister>(p, 0, 64, 0);  // row 0, column 8
  Add<CLight>(p, 0, 120, 32);
  Add<CRegister>(p, 0, 8, 0);  // row 0, column 1
  const Bytes image = CompileOk(p).bytes;

  // 48 + 128 lamps + 16 'T': screen table at 0x80C0, directory at 0x80C9,
  // records at 0x80C9 + 15.
  EXPECT_EQ(At(image, 0x80C0, 9), Bytes({0x00, 0x01, 5, 0x00, 0x00, 0x00, 0x02, 0x80, 0xC9}));
  EXPECT_EQ(At(image, 0x80C9, 15), Bytes({1, 0x80, 0xD8,   // the text
                                          3, 0x80, 0xDD,   // the light
                                          2, 0x80, 0xE9,   // (8, 0)
                                          2, 0x80, 0xF4,   // (64, 0)
                                          2, 0x80, 0xFF}));  // (0, 16)
  const Bytes newRegister = {0x20, 1, 0x02, 0x00, 0x00, 2, 0, 5, 0};  // decimal, "4x" 0, 5 digits
  EXPECT_EQ(At(image, 0x80E9, 11), Cat({{8, 0}, newRegister}));
  EXPECT_EQ(At(image, 0x80F4, 11), Cat({{64, 0}, newRegister}));
  EXPECT_EQ(At(image, 0x80FF, 11), Cat({{0, 16}, newRegister}));
  EXPECT_EQ(image.size(), 0x10Au);
}

TEST(ImageCompiler, TrendsAreNumberedPerScreen) {
  Project p = NewProject();
  p.InsertScreen(2, "");
  Add<CTide>(p, 0, 0, 0);
  Add<CBar>(p, 0, 100, 0);
  Add<CTide>(p, 0, 96, 16);
  Add<CTide>(p, 1, 0, 8);
  const Bytes image = CompileOk(p).bytes;

  // No glyphs: screen table at 0x8030, directories at 0x8042 and 0x804B,
  // records from 0x804E: trend 24, bar 20, trend 24 | trend 24.
  EXPECT_EQ(At(image, 0x8042, 12), Bytes({7, 0x80, 0x4E, 6, 0x80, 0x66, 7, 0x80, 0x7A, 7, 0x80, 0x92}));
  const Bytes trend = {0x20, 1, 0x02, 0x00, 0x00, 2, 0,  // decimal, station 1, "4x" 0
                       96, 48,                            // width, height
                       0x00, 0x00, 0xFF, 0xFF,            // full scale 65535
                       0x00, 0x00, 0x00, 0x00,            // zero scale
                       20, 0x00, 0x05};                   // 20 points every 5 s
  EXPECT_EQ(At(image, 0x804E, 24), Cat({{0, 0}, trend, {2, 0}}));
  EXPECT_EQ(At(image, 0x807A, 24), Cat({{96, 16}, trend, {2, 1}}));
  EXPECT_EQ(At(image, 0x8092, 24), Cat({{0, 8}, trend, {1, 0}}));
}

// Sets the rows of a dynamic text: (value, text) pairs, the rest unused.
void SetRows(CDynamic& d, const std::vector<std::pair<int32_t, std::string>>& rows) {
  for (size_t i = 0; i < d.RowCount(); ++i) {
    d.texts[i].clear();
    d.valueStrings[i].clear();
    d.values[i] = 0;
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    d.values[i] = rows[i].first;
    d.valueStrings[i] = std::to_string(rows[i].first);
    d.texts[i] = rows[i].second;
  }
}

TEST(ImageCompiler, DynamicTextsShareOneTextBlock) {
  Project p = NewProject();
  SetRows(Add<CDynamic>(p, 0, 0, 0, "x"), {{0, "A"}, {1, "BC"}});
  SetRows(Add<CDynamic>(p, 0, 0, 16, "x"), {{5, "C"}});
  const Bytes image = CompileOk(p).bytes;

  const Bytes expected = Cat({
      At(image, 0x8000, 2),
      {0x80, 0x60, 0x80, 0x9D, 0x80, 0x30, 0x80, 0x30},
      At(image, 0x800A, 38),
      Ascii('A'), Ascii('B'), Ascii('C'),
      {0x00, 0x01, 2, 0x00, 0x00, 0x00, 0x02, 0x80, 0x69},
      {8, 0x80, 0x6F, 8, 0x80, 0x83},
      // x, y, decimal, station 1, "4x" 0, 2 bytes, sub 0, 0, rows, width,
      // then per row its value and the address of its text entry.
      {0, 0, 0x20, 1, 0x02, 0x00, 0x00, 2, 0, 0, 2, 2, 0x00, 0x00, 0x80, 0x93, 0x00, 0x01, 0x80, 0x96},
      {0, 16, 0x20, 1, 0x02, 0x00, 0x00, 2, 0, 0, 1, 1, 0x00, 0x05, 0x80, 0x9A},
      // The block: attributes, length, glyph codes.
      {0x20, 1, 0, 0x20, 2, 1, 2},
      {0x20, 1, 2},
  });
  EXPECT_EQ(image, expected);
}

TEST(ImageCompiler, PicturesShareOneDataListAndTakeTheirAddressesInTurn) {
  Project p = NewProject();
  AddPicture(p, 0, 0, 0, {"#..", ".##"});
  AddPicture(p, 0, 8, 0, {"#.", "..", "..", "..", "..", "..", "..", "..", ".#"});
  const Bytes image = CompileOk(p).bytes;

  const Bytes expected = Cat({
      At(image, 0x8000, 2),
      {0x80, 0x37, 0x80, 0x58, 0x80, 0x30, 0x80, 0x30},
      At(image, 0x800A, 38),
      {0x01, 0x02, 0x02},        // 3 x 2: one band, a byte per column
      {0x01, 0x00, 0x00, 0x01},  // 2 x 9: two bands
      {0x00, 0x01, 2, 0x00, 0x00, 0x00, 0x02, 0x80, 0x40},
      {5, 0x80, 0x46, 5, 0x80, 0x4F},
      {0, 0, 0, 3, 2, 0x80, 0x30, 0, 0},
      {8, 0, 0, 2, 9, 0x80, 0x33, 0, 0},
  });
  EXPECT_EQ(image, expected);
}

TEST(ImageCompiler, TextsAndAlarmTextsShareTheCharacterTables) {
  Project p = NewProject();
  Add<CLight>(p, 0, 0, 0);
  Add<CFunction>(p, 0, 16, 0);
  Add<CChars>(p, 0, 0, 16, kZhong + "A");
  p.alarms.texts = {"A" + kZhong + kWen};
  const CompiledImage compiled = CompileOk(p);
  const Bytes& image = compiled.bytes;

  // Codes before the first Chinese glyph: 4 lamps and 1 key symbol.
  const uint16_t ascii = 0x8030 + 128 + 32 + 2 * 32;
  EXPECT_EQ(At(image, 0x8030, 128 + 32 + 64 + 16), Cat({Lamps(), Key(2), Chinese(0xD6, 0xD0), Chinese(0xCE, 0xC4),
                                                         Ascii('A')}));
  EXPECT_EQ(At(image, 0x8000 + image_header::kAsciiGlyphs, 2), Be16(ascii));
  // Screen table at ascii + 16; directory of 3; text record after the light
  // and the key.
  const uint16_t text = ascii + 16 + 9 + 9 + 12 + 17;
  EXPECT_EQ(At(image, text, 7), Bytes({0, 16, 0, 3, 0x80, 0x05, 0x00}));

  const uint16_t alarms = text + 7;
  EXPECT_EQ(At(image, 0x8000 + image_header::kAlarmList, 2), Be16(alarms));
  EXPECT_EQ(image[image_header::kAlarmFlag], 1);
  EXPECT_EQ(At(image, alarms, 4), Bytes({1, 1, 0, 1}));  // one text, 1, 0, station 1
  EXPECT_EQ(At(image, alarms + 10, 3), Cat({{0}, Be16(alarms + 13)}));
  EXPECT_EQ(At(image, alarms + 13, 23), Cat({{5}, Bytes(17, 0), {0x00, 0x80, 0x05, 0x80, 0x06}}));
  EXPECT_EQ(image.size(), alarms + 36u - 0x8000u);
  EXPECT_EQ(compiled.summary.chineseGlyphs, 2u);
  EXPECT_EQ(compiled.summary.asciiGlyphs, 1u);
  EXPECT_EQ(compiled.summary.alarmTexts, 1u);
}

TEST(ImageCompiler, FlagsTheDownloadAsksAbout) {
  const struct {
    const char* what;
    std::function<void(Project&)> add;
    uint8_t limitWarning;
    bool password;
  } cases[] = {
      {"nothing", [](Project&) {}, 0, false},
      {"inverted register limits",
       [](Project& p) {
         auto& r = Add<CRegister>(p, 0, 0, 0);
         r.inputHigh = 5;
         r.inputLow = 10;
       },
       1, false},
      {"inverted bar scale",
       [](Project& p) {
         auto& b = Add<CBar>(p, 0, 0, 0);
         b.fullScale = 0;
         b.zeroScale = 10;
       },
       3, false},
      {"protected register", [](Project& p) { Add<CRegister>(p, 0, 0, 0).passwordProtected = 1; }, 0, true},
      {"protected key", [](Project& p) { Add<CFunction>(p, 0, 0, 0).password = 1; }, 0, true},
  };
  for (const auto& c : cases) {
    Project p = NewProject();
    c.add(p);
    const CompiledImage image = CompileOk(p);
    EXPECT_EQ(image.limitWarning, c.limitWarning) << c.what;
    EXPECT_EQ(image.AsksLimitQuestion(), c.limitWarning != 0) << c.what;
    EXPECT_EQ(image.passwordUsed, c.password) << c.what;
    EXPECT_EQ(image.bytes[image_header::kPasswordFlag], c.password ? 1 : 0) << c.what;
  }
}

// 21 full-screen pictures, one picture `width` dots wide and 8 high, and a
// text of `textBytes` A's:
//   48 header + 16 'A' + 21 x 1536 + width picture data
//   + 9 screen table + 23 x 3 directory + 22 x 9 + 4 + textBytes records
//   = 32600 + width + textBytes.
Project ProjectOfSize(int width, int textBytes) {
  Project p = NewProject();
  const std::vector<std::string> full(64, std::string(192, '#'));
  for (int i = 0; i < 21; ++i) AddPicture(p, 0, 0, 0, full);
  AddPicture(p, 0, 0, 0, std::vector<std::string>(8, std::string(static_cast<size_t>(width), '.')));
  Add<CChars>(p, 0, 0, 0, std::string(static_cast<size_t>(textBytes), 'A'));
  return p;
}

TEST(ImageCompiler, ImageOf32767BytesIsSentAndOf32768Refused) {
  Project fits = ProjectOfSize(157, 10);
  EXPECT_EQ(CompileOk(fits).bytes.size(), 32767u);

  Project tooLarge = ProjectOfSize(157, 11);
  EXPECT_EQ(CompileError(tooLarge), msg::kImageTooLarge);
}

TEST(ImageCompiler, RunsAreIndependentAndLeaveNoRecords) {
  Project p = DemoProject();
  const Bytes saved = WriteProject(p);
  const Bytes first = CompileOk(p).bytes;
  EXPECT_EQ(CompileOk(p).bytes, first) << "a second compile must start from empty tables";
  EXPECT_EQ(WriteProject(p), saved) << "a compile reads the project and changes nothing";
}

// What the panel's rules repair is sent repaired and listed, never written
// into the project; applied as one edit, the project holds what was sent,
// and the edit's inverse gives back what the user entered.
TEST(ImageCompiler, RepairsAreListedNotMadeInTheProject) {
  Project p = NewProject();
  p.InsertScreen(4, "");
  p.settings.initialScreen = 9;
  Add<CChars>(p, 1, 0, 0, "A");
  auto& reg = Add<CRegister>(p, 1, 0, 16);
  reg.limitsOn = 1;
  reg.inputHigh = 5;
  reg.inputLow = 10;
  auto& bar = Add<CBar>(p, 1, 64, 0);
  bar.signedFlag = 1;
  bar.fullScale = -3;
  bar.zeroScale = -1;  // low -1: the pair becomes -1 / -2
  p.AssignIds();
  const Bytes saved = WriteProject(p);

  const CompiledImage compiled = CompileOk(p);
  EXPECT_EQ(WriteProject(p), saved);
  const ScreenId screen = p.screens[1].id;
  using T = CompileRepair::Target;
  const std::vector<CompileRepair> expected = {
      {T::Component, 4, screen, 2, 2, reg.id, "inputHigh", 5, 11},
      {T::Component, 4, screen, 3, 6, bar.id, "fullScale", -3, -1},
      {T::Component, 4, screen, 3, 6, bar.id, "zeroScale", -1, -2},
      {T::Settings, 0, 0, 0, 0, 0, "initialScreen", 9, 1},
  };
  EXPECT_EQ(compiled.repairs, expected);
  EXPECT_EQ(DescribeRepair(compiled.repairs[0]), msg::InComponent(4, 2, 2, msg::ValueRepaired("inputHigh", 5, 11)));
  EXPECT_EQ(DescribeRepair(compiled.repairs[3]), msg::SettingRepaired("initialScreen", 9, 1));

  auto edit = RepairEdit(p, compiled.repairs);
  ASSERT_TRUE(edit.ok()) << edit.error();
  auto inverse = ApplyEdit(p, std::move(*edit));
  ASSERT_TRUE(inverse.ok()) << inverse.error();
  const CompiledImage again = CompileOk(p);
  EXPECT_EQ(again.bytes, compiled.bytes) << "the repaired project sends what was sent";
  EXPECT_TRUE(again.repairs.empty());
  EXPECT_EQ(again.limitWarning, 0);
  ASSERT_TRUE(ApplyEdit(p, std::move(*inverse)).ok());
  EXPECT_EQ(WriteProject(p), saved);
}

// A screen list out of order (a file may hold one): the start-up and saver
// screens are looked for in the whole list, not by a sorted search.
TEST(ImageCompiler, StartupAndSaverScreensAreFoundInAListOutOfOrder) {
  Project p = NewProject();
  p.screens.clear();
  for (int number : {7, 2, 5}) {
    CMainView screen;
    screen.number = static_cast<uint16_t>(number);
    p.screens.push_back(std::move(screen));
  }
  p.settings.initialScreen = 2;
  p.settings.saverScreen = 5;
  p.settings.saverAction = 1;
  const CompiledImage compiled = CompileOk(p);
  EXPECT_EQ(At(compiled.bytes, 0x8000 + image_header::kInitialScreen, 2), Be16(2));
  EXPECT_EQ(At(compiled.bytes, 0x8000 + image_header::kSaverScreen, 2), Be16(5));
  EXPECT_TRUE(compiled.repairs.empty());
}

// Values the panel cannot hold are refused with the screen and component
// (or the setting) named, never sent as other values.
TEST(ImageCompiler, ValuesThePanelCannotHoldAreRefused) {
  const struct {
    const char* what;
    std::function<void(Project&)> make;
    std::string message;
  } cases[] = {
      {"x far right", [](Project& p) { Add<CChars>(p, 0, 70000, 0, "A"); },
       msg::InComponent(1, 1, 1, msg::PositionOffPanel(70000, 0))},
      {"x left of the panel", [](Project& p) { Add<CLight>(p, 0, -5, 0); },
       msg::InComponent(1, 1, 3, msg::PositionOffPanel(-5, 0))},
      {"x one past the edge", [](Project& p) { Add<CRegister>(p, 0, 192, 0); },
       msg::InComponent(1, 1, 2, msg::PositionOffPanel(192, 0))},
      {"y below the panel", [](Project& p) {
         Add<CChars>(p, 0, 0, 0, "A");
         Add<CBar>(p, 0, 0, 64);
       },
       msg::InComponent(1, 2, 6, msg::PositionOffPanel(0, 64))},
      {"y above the panel", [](Project& p) { Add<CTide>(p, 0, 0, -1); },
       msg::InComponent(1, 1, 7, msg::PositionOffPanel(0, -1))},
      {"baud index", [](Project& p) { p.settings.baudIndex = 200; },
       msg::SettingIndexOutOfRange("baudIndex", 200, BaudRates(3).size())},
      {"data bits index", [](Project& p) { p.settings.dataBitsIndex = 2; },
       msg::SettingIndexOutOfRange("dataBitsIndex", 2, 2)},
      {"stop bits index", [](Project& p) { p.settings.stopBitsIndex = 2; },
       msg::SettingIndexOutOfRange("stopBitsIndex", 2, 2)},
      {"parity index", [](Project& p) { p.settings.parityIndex = 3; },
       msg::SettingIndexOutOfRange("parityIndex", 3, 3)},
      {"link type", [](Project& p) { p.settings.linkType = 2; }, msg::SettingIndexOutOfRange("linkType", 2, 2)},
  };
  for (const auto& c : cases) {
    Project p = NewProject();
    c.make(p);
    EXPECT_EQ(CompileError(p), c.message) << c.what;
  }
  // The last positions and indexes the panel holds still compile.
  Project edge = NewProject();
  Add<CLight>(edge, 0, 191, 63);
  edge.settings.baudIndex = static_cast<uint8_t>(BaudRates(3).size() - 1);
  edge.settings.parityIndex = 2;
  EXPECT_EQ(CompileOk(edge).bytes[image_header::kParity], 2);
}

// Mended faults: what the image's one-byte counts and the panel's fonts
// cannot carry stops the compile with a message that says where.
TEST(ImageCompiler, WhatThePanelCannotTakeStopsTheCompile) {
  const std::string nonGb2312 = "\x81\x40";  // GBK, but no GB2312 glyph
  const struct {
    const char* what;
    std::function<void(Project&)> make;
    std::string messageStart;
  } cases[] = {
      {"text",
       [&](Project& p) {
         p.InsertScreen(2, "");
         Add<CChars>(p, 1, 0, 0, "ok");
         Add<CLight>(p, 1, 0, 16);
         Add<CChars>(p, 1, 0, 32, "a" + nonGb2312);
       },
       msg::InComponent(2, 3, 1, "")},
      {"dynamic text row",
       [&](Project& p) { SetRows(Add<CDynamic>(p, 0, 0, 0, "x"), {{1, "ok"}, {2, nonGb2312}}); },
       msg::InComponent(1, 1, 8, "")},
      {"alarm text", [&](Project& p) { p.alarms.texts = {"ok", nonGb2312}; }, msg::InAlarmList("")},
      {"key number", [](Project& p) { Add<CFunction>(p, 0, 0, 0).face = 25; },
       msg::InComponent(1, 1, 4, "")},
      {"256 components",
       [](Project& p) {
         for (int i = 0; i < 256; ++i) Add<CLight>(p, 0, 0, 0);
       },
       msg::TooManyComponents(1, 256)},
      {"256 alarm texts", [](Project& p) { p.alarms.texts.assign(256, "A"); }, msg::AlarmListTooLong(256)},
      {"kind code of another class",
       [](Project& p) { Add<CChars>(p, 0, 0, 0, "A").kind = static_cast<uint8_t>(ComponentKind::Register); },
       msg::InComponent(1, 1, 1, msg::KindCodeMismatch(2))},
  };
  for (const auto& c : cases) {
    Project p = NewProject();
    c.make(p);
    const std::string error = CompileError(p);
    EXPECT_EQ(error.substr(0, c.messageStart.size()), c.messageStart) << c.what << ": " << error;
  }
}

TEST(ImageCompiler, CountsUpTo255Fit) {
  Project p = NewProject();
  for (int i = 0; i < 255; ++i) Add<CLight>(p, 0, 0, 0);
  p.alarms.texts.assign(255, "A");
  const Bytes image = CompileOk(p).bytes;
  EXPECT_EQ(At(image, 0x8030 + 128 + 16 + 2, 1), Bytes{255});  // the screen's count
  EXPECT_EQ(At(image, (image[image_header::kAlarmList] << 8) | image[image_header::kAlarmList + 1], 1),
            Bytes{255});
}

// The data directory as a download finds it, file by file.
TEST(ImageCompiler, MissingDataFilesAreNamed) {
  TempDir data;
  TempDir config;
  const std::string built = BuildDataDir();
  auto copy = [&](const char* name) {
    std::filesystem::copy_file(built + "/" + name, data.File(name));
  };

  Project p = NewProject();
  Add<CChars>(p, 0, 0, 0, "\x81\x40");
  DataDirSources sources(data.path());
  auto image = CompileImage(p, sources);
  ASSERT_FALSE(image.ok());
  EXPECT_EQ(image.error().rfind(msg::InComponent(1, 1, 1, ""), 0), 0u) << "the text is named before the fonts";

  p = NewProject();
  image = CompileImage(p, sources);
  ASSERT_FALSE(image.ok());
  EXPECT_EQ(image.error(), msg::CheckFileExists(data.File("NorvaleC.dat")));

  copy("NorvaleC.dat");
  image = CompileImage(p, sources);
  ASSERT_FALSE(image.ok());
  EXPECT_EQ(image.error(), msg::CheckFileExists(data.File("NorvaleE.dat")));

  copy("NorvaleE.dat");
  image = CompileImage(p, sources);
  ASSERT_FALSE(image.ok());
  EXPECT_EQ(image.error(), msg::FileMissing(data.File("NorvaleP1.dat")));

  copy("NorvaleP1.dat");
  p.SetProtocolCode(41);  // the placeholder file has no driver for it
  image = CompileImage(p, sources);
  ASSERT_FALSE(image.ok());
  EXPECT_EQ(image.error(), msg::kProtocolMissing);

  p.SetProtocolCode(3);
  image = CompileImage(p, sources);
  ASSERT_TRUE(image.ok()) << image.error();
  EXPECT_EQ(image->driver.version, 1);
  EXPECT_EQ(image->bytes[image_header::kDriverVersion], 1);
  // Compiling writes nothing; the front end keeps the driver's position
  // (protocols 1, 2, 3, ...) for the editor.
  EXPECT_FALSE(std::filesystem::exists(config.File("In.dat")));
  ASSERT_TRUE(RememberDriverPosition(config.path(), image->driver).ok());
  EXPECT_EQ(ReadBytes(config.File("In.dat")).at(0), 2);
}

// The golden image. Regenerate only on purpose, when the image format or the
// demo project changes, and give the reason in the commit:
//   build/bin/pv570 compile examples/demo.json -o tests/fixtures/demo.img
TEST(ImageCompiler, DemoProjectCompilesToTheCheckedInImage) {
  Project p = DemoProject();
  const CompiledImage image = CompileOk(p);
  auto golden = ReadWholeFile(std::string(PV570_TEST_FIXTURES) + "/demo.img");
  ASSERT_TRUE(golden.ok()) << golden.error();
  ASSERT_EQ(image.bytes.size(), golden->size());
  const auto diff = std::mismatch(image.bytes.begin(), image.bytes.end(), golden->begin());
  EXPECT_TRUE(diff.first == image.bytes.end())
      << "first difference at image offset " << (diff.first - image.bytes.begin());
  EXPECT_EQ(image.limitWarning, 0);
  EXPECT_TRUE(image.passwordUsed);
}

}  // namespace
}  // namespace pv570::test
