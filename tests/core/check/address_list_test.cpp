// SPDX-License-Identifier: GPL-3.0-or-later
// The address list: one row per address a project reads or writes, in the
// protocol's base, and its CSV form.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/check/AddressList.h"
#include "core/check/AddressListMessages.h"
#include "core/components/CBar.h"
#include "core/components/CChars.h"
#include "core/components/CDynamic.h"
#include "core/components/CFunction.h"
#include "core/components/CLight.h"
#include "core/components/CRegister.h"
#include "core/components/CTide.h"
#include "core/components/ComponentMessages.h"
#include "core/project/ProjectSettings.h"
#include "support/compile_support.h"

namespace pv570::test {
namespace {

using Row = std::vector<std::string>;

// Each entry is turned into its CSV cells, so the tests compare the text exactly as the list shows
// it.
std::vector<Row> Rows(const Project& p) {
  std::vector<Row> rows;
  for (const AddressEntry& e : ListAddresses(p)) rows.push_back(AddressCells(e));
  return rows;
}

// Modbus RTU: registers "4x 3x", coils "0x", lights and the alarm list
// "0x 1x"; decimal addresses.
TEST(AddressList, EveryKindSaysWhatItReadsOrWrites) {
  Project p = NewProject(3);
  // areaIndex 1 picks the register area 3x. regCount 2 becomes the count, and settable 1 makes the
  // access read-write.
  auto& reg = Add<CRegister>(p, 0, 8, 16);
  reg.areaIndex = 1;
  reg.address = 100;
  reg.regCount = 2;
  reg.settable = 1;
  // Left at its defaults, a register reads 4x on station 1 with a count of 1.
  auto& shown = Add<CRegister>(p, 0, 64, 16);
  shown.address = 7;
  auto& dyn = Add<CDynamic>(p, 0, 0, 32, "A");
  dyn.address = 12;
  dyn.settable = 1;
  Add<CBar>(p, 0, 100, 0).address = 20;
  Add<CTide>(p, 0, 0, 0).address = 21;
  auto& light = Add<CLight>(p, 0, 120, 0);
  light.areaIndex = 1;
  light.address = 5;
  light.bitOffset = 3;
  // Action 0 writes a coil in 0x. Action 2 writes a register in 4x on its own station 4 instead of
  // 1. Action 1, the screen jump below, gives no row at all.
  auto& coil = Add<CFunction>(p, 0, 140, 0);
  coil.action = 0;
  coil.address = 30;
  auto& setReg = Add<CFunction>(p, 0, 160, 0);
  setReg.action = 2;
  setReg.address = 31;
  setReg.station = 4;
  Add<CFunction>(p, 0, 176, 0).action = 1;  // a screen jump addresses nothing
  Add<CChars>(p, 0, 0, 48, "T");            // nor does a text
  AddPicture(p, 0, 180, 48, {"#"});         // nor a picture
  // Three alarm texts give a count of 3, starting at bit 2 of 1x address 40.
  p.alarms.texts = {"A", "B", "C"};
  p.alarms.areaIndex = 1;
  p.alarms.address = 40;
  p.alarms.bitOffset = 2;
  // Report screen is off, so it takes no word. With the default stride, the screen choice is read
  // from word 50 and the clock is written to word 51, both on station 3.
  p.settings.statusControl = kStatusAutoChangeScreen | kStatusClockModule;
  p.settings.controlRegister = 50;
  p.settings.controlStation = 3;

  // The rows follow the components in the order they were added, then the alarm list, then the
  // control register words. Rows that belong to no component leave the screen and position cells
  // empty.
  const std::vector<Row> expected = {
      {"1", "寄存器", "(8, 16)", "1", "3x", "100", "0", "", "2", "", "读写"},
      {"1", "寄存器", "(64, 16)", "1", "4x", "7", "0", "", "1", "", "读"},
      {"1", "动态文本", "(0, 32)", "1", "4x", "12", "0", "", "1", "", "读写"},
      {"1", "棒状图", "(100, 0)", "1", "4x", "20", "0", "", "1", "", "读"},
      {"1", "趋势图", "(0, 0)", "1", "4x", "21", "0", "", "1", "", "读"},
      {"1", "指示灯", "(120, 0)", "1", "1x", "5", "0", "3", "1", "", "读"},
      {"1", "功能键", "(140, 0)", "1", "0x", "30", "0", "", "1", "", "写"},
      {"1", "功能键", "(160, 0)", "4", "4x", "31", "0", "", "1", "", "写"},
      {"", "报警列表", "", "1", "1x", "40", "0", "2", "3", "", "读"},
      // The PLC names the screen in the control register; the clock is the
      // next word.
      {"", "控制寄存器: 自动变换显示画面", "", "3", "4x", "50", "0", "", "1", "", "读"},
      {"", "控制寄存器: 时钟模块", "", "3", "4x", "51", "0", "", "1", "", "写"},
  };
  EXPECT_EQ(Rows(p), expected);

  const std::vector<AddressEntry> entries = ListAddresses(p);
  // Each entry keeps its component's id, so a row can lead back to the component it came from.
  EXPECT_EQ(entries[0].componentId, reg.id);
  EXPECT_EQ(DescribeOwner(entries[1]), msg::ComponentPlace(1, 2, 2));
}

// A control register address on its own gives no row; a row appears only once a status function is
// switched on. Reporting the screen is written by the panel.
TEST(AddressList, NothingForAnEmptyAlarmListOrAnUnusedControlRegister) {
  Project p = NewProject(3);
  p.settings.controlRegister = 50;
  EXPECT_TRUE(ListAddresses(p).empty());
  p.settings.statusControl = kStatusReportScreen;
  ASSERT_EQ(ListAddresses(p).size(), 1u);
  EXPECT_EQ(ListAddresses(p)[0].access, AddressAccess::Write);
}

// Each function that is on takes the next word of the run, `statusStride`
// addresses on; each word says what it is for.
TEST(AddressList, EachWordThePanelReadsOrWritesWithWhatItIsFor) {
  struct Case {
    uint8_t statusControl;
    std::vector<std::tuple<uint16_t, AddressAccess, std::string>> words;
  };
  const std::string chosen = msg::kScreenChosenOwner.str();
  const std::string shown = msg::kScreenShownOwner.str();
  const std::string clock = msg::kClockOwner.str();
  // With stride 2 the words that are on take 100, 102 and 104, in the order chosen, shown, clock.
  // A function that is off takes no word, so with only screen reporting on, "shown" sits at 100.
  const Case cases[] = {
      {kStatusAutoChangeScreen | kStatusReportScreen | kStatusClockModule,
       {{100, AddressAccess::Read, chosen}, {102, AddressAccess::Write, shown}, {104, AddressAccess::Write, clock}}},
      {kStatusAutoChangeScreen | kStatusReportScreen,
       {{100, AddressAccess::Read, chosen}, {102, AddressAccess::Write, shown}}},
      {kStatusReportScreen, {{100, AddressAccess::Write, shown}}},
      {kStatusReportScreen | kStatusClockModule, {{100, AddressAccess::Write, shown}, {102, AddressAccess::Write, clock}}},
  };
  for (const Case& c : cases) {
    Project p = NewProject(3);
    p.settings.controlRegister = 100;
    p.settings.statusStride = 2;
    p.settings.statusControl = c.statusControl;
    std::vector<std::tuple<uint16_t, AddressAccess, std::string>> words;
    for (const AddressEntry& e : ListAddresses(p)) {
      EXPECT_EQ(e.owner, AddressEntry::Owner::ControlRegister);
      // Every control register word is in area 4x, whichever functions are on.
      EXPECT_EQ(e.area, "4x");
      words.emplace_back(e.address, e.access, DescribeOwner(e));
    }
    EXPECT_EQ(words, c.words) << int(c.statusControl);
  }
}

// The base and the area names follow the protocol, as the pages show them.
TEST(AddressList, AddressesInTheProtocolsBase) {
  struct Case {
    uint8_t protocol;
    uint16_t address;
    const char* registerText;
    const char* lightText;
  };
  // 0x1A under protocol 1 prints as 1A, which is hexadecimal. 8 under protocol 7 prints as 10,
  // which is octal. 26 under protocol 4 prints as 26, which is decimal.
  for (const Case& c : {Case{1, 0x1A, "1A", "1A"}, Case{7, 8, "10", "10"}, Case{4, 26, "26", "26"}}) {
    Project p = NewProject(c.protocol);
    Add<CRegister>(p, 0, 0, 0).address = c.address;
    Add<CLight>(p, 0, 64, 0).address = c.address;
    const std::vector<Row> rows = Rows(p);
    ASSERT_EQ(rows.size(), 2u) << int(c.protocol);
    EXPECT_EQ(rows[0][5], c.registerText) << int(c.protocol);
    EXPECT_EQ(rows[1][5], c.lightText) << int(c.protocol);
  }
}

// By parameter: the device group, the parameter's name and its number.
TEST(AddressList, ParameterAddressedProtocolNamesTheParameter) {
  Project p = NewProject(kParamProtocol);
  auto& reg = Add<CRegister>(p, 0, 0, 0);
  reg.areaIndex = 1;   // "KV"
  reg.paramIndex = 0;  // "Value"
  reg.address = 3;
  auto& light = Add<CLight>(p, 0, 64, 0);
  light.areaIndex = 0;  // "RC"
  light.paramIndex = 1;  // "Inv2"
  // The light gets its row without an address being set, and each row names its group and
  // parameter.
  const std::vector<AddressEntry> entries = ListAddresses(p);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].area, "KV");
  EXPECT_EQ(entries[0].parameter, "Value");
  EXPECT_EQ(entries[1].area, "RC");
  EXPECT_EQ(entries[1].parameter, "Inv2");
}

// Fields holding a comma, a quote or a newline are enclosed in quotes, and any quotes inside are
// doubled. An empty field stays empty, and every record ends with CRLF. That is why the position
// "(8, 16)" is quoted in the list below.
TEST(AddressList, CsvQuotesAsRfc4180Says) {
  EXPECT_EQ(CsvRecord({"plain", "a,b", "say \"hi\"", "two\nlines", ""}),
            "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\r\n");

  Project p = NewProject(3);
  Add<CRegister>(p, 0, 8, 16).address = 100;
  EXPECT_EQ(AddressListCsv(ListAddresses(p)),
            "画面,部件,位置,局号,类型,地址,子地址,偏移,个数,子类型,读写\r\n"
            "1,寄存器,\"(8, 16)\",1,4x,100,0,,1,,读\r\n");
}

}  // namespace
}  // namespace pv570::test
