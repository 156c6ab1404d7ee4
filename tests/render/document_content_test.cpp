// SPDX-License-Identifier: GPL-3.0-or-later
// What the project document says of a project, before it is laid out.
#include <gtest/gtest.h>

#include <array>

#include "core/project/ProjectJson.h"
#include "core/text/Language.h"
#include "render/DocumentContent.h"

namespace pv570 {
namespace {

// Protocol 3 (4x registers, 0x coils); screen 1 jumps to a screen that does
// not exist; the settings hold a password and a baud index past the list.
const char* const kProject = R"({"format": "pv570-project", "version": 1, "protocol": 3,
  "settings": {"password": 4321, "baudIndex": 40, "statusControl": 1, "controlRegister": 77},
  "screens": [{"number": 1, "description": "泵站", "upScreen": 9, "downScreen": 1, "components": [
    {"class": "CFunction", "face": 5, "action": 0, "coilOp": 3, "address": 12},
    {"class": "CFunction", "face": 0, "action": 1, "jumpTarget": 0, "screenNo": 7, "hand": 1},
    {"class": "CFunction", "face": 6, "action": 2, "address": 5, "value": 255, "valueFormat": 1},
    {"class": "CRegister", "address": 300, "digits": 6, "decimals": 2, "signedFlag": 1, "limitsOn": 1,
     "inputLow": -50, "inputHigh": 150, "settable": 1},
    {"class": "CLight", "face": 1, "inverse": 1, "address": 4, "bitOffset": 11},
    {"class": "CBar", "direction": 3, "width": 40, "height": 8, "zeroScale": 10, "fullScale": 90},
    {"class": "CChars", "text": "运行", "doubleSize": 1}]}],
  "alarms": {"texts": ["过载"]}})";

// Sets Chinese on construction and again on destruction. A test that switches to English therefore
// leaves Chinese for the tests after it.
struct InChinese {
  InChinese() { SetMessageLanguage(Language::Chinese); }
  ~InChinese() { SetMessageLanguage(Language::Chinese); }
};

TEST(DocumentContent, SaysWhatEachComponentDoesAndWhereItsAddressIs) {
  InChinese zh;
  auto project = ProjectFromJsonText(kProject, Project());
  ASSERT_TRUE(project) << project.error();
  // Takes the file name and a time string. The English test below passes an empty time.
  const DocumentContent doc = DescribeProject(*project, "p.json", "2026-01-02 03:04");
  ASSERT_EQ(doc.screens.size(), 1u);
  const ScreenSection& s = doc.screens[0];
  EXPECT_EQ(s.heading, "画面1: 泵站");
  // facts[1] holds upScreen 9, which is marked as absent. facts[2] holds downScreen 1, the screen
  // itself, which exists.
  EXPECT_EQ(s.facts[1].value, "9 (没有此画面)");
  EXPECT_EQ(s.facts[2].value, "1");

  // address, access, function
  const std::vector<std::array<std::string, 3>> expected = {
      {"0x12", "写", "‘SET’键: 点动(按下时ON)"},
      {"", "", "‘ESC’键: 跳转至画面7 (没有此画面); 手形"},
      {"4x5", "写", "‘ENT’键: 写入数值FFH"},
      {"4x300", "读写", "6位数字, 2位小数; 有符号; 可设定; 输入范围-50..150"},
      {"0x4 偏移B", "读", "方形; 负逻辑"},
      {"4x0", "读", "零额度10, 满额度90; 40 x 8点; 向右增长"},
      {"", "", "“运行”; 倍角"},
  };
  ASSERT_EQ(s.components.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    // Columns 5, 6 and 7 of each component row hold the address, the access and the function.
    // Under protocol 3, coils show as 0x and registers as 4x. The bar shows 4x0.
    EXPECT_EQ(s.components[i][5], expected[i][0]) << i;
    EXPECT_EQ(s.components[i][6], expected[i][1]) << i;
    EXPECT_EQ(s.components[i][7], expected[i][2]) << i;
  }

  // The password is set, and its digits appear nowhere.
  for (const auto* fields : {&doc.project, &doc.link, &doc.panel}) {
    // None of the project, link or panel fields may show the password's digits 4321.
    for (const DocumentField& f : *fields) EXPECT_EQ(f.value.find("4321"), std::string::npos) << f.label;
  }
  // panel[3] only says the password is set.
  EXPECT_EQ(doc.panel[3].value, "已设置");
  // With status control on, control register 77 is shown as 4x77 under protocol 3.
  EXPECT_EQ(doc.panel[2].value, "局号1, 4x77 (自动变换显示画面)");
  // A baud index of 40 lies past the list and shows as unknown with its index.
  EXPECT_EQ(doc.link[1].value, "未知(序号40)");
  ASSERT_EQ(doc.alarms.size(), 1u);
  EXPECT_EQ(doc.alarms[0][2], "过载");
}

TEST(DocumentContent, SpeaksEnglishWhenAsked) {
  // Declared before the switch to English, so Chinese is back when the test ends, even if an
  // assertion returns early.
  InChinese restore;
  SetMessageLanguage(Language::English);
  auto project = ProjectFromJsonText(kProject, Project());
  ASSERT_TRUE(project) << project.error();
  const DocumentContent doc = DescribeProject(*project, "p.json", "");
  EXPECT_EQ(doc.screens[0].heading, "Screen 1: 泵站");
  // The second component's function, the jump to missing screen 7 with a hand, in English.
  EXPECT_EQ(doc.screens[0].components[1][7], "key 'ESC': goes to screen 7 (no such screen); hand");
  EXPECT_EQ(doc.panel[3].value, "set");
}

}  // namespace
}  // namespace pv570
