// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual panel's run time: value entry into settable registers, the
// password, the alarm list's scrolling, the saver, the control register,
// the trends' samples and the time/date screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/project/ProjectJson.h"
#include "core/simulator/PanelDrawing.h"
#include "core/simulator/PanelImageReader.h"
#include "core/simulator/PanelKeyNames.h"
#include "core/simulator/PanelNumbers.h"
#include "core/simulator/VirtualPanel.h"
#include "core/simulator/panel_points_support.h"
#include "support/compile_support.h"

namespace pv570::test {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

// Screen 1: five settable registers in row and column order (A limited
// 10..500; B signed with two decimals; C engineering data, raw 0..4000 shown
// as -50..150; D HEX/BCD; E behind the password), one that is not settable,
// and a key "9" behind the password that sets coil 5.
// Screen 2: a trend of 5 points every 2 s. Screen 3: the saver screen.
constexpr const char* kRuntimeProject = R"({
  "format": "pv570-project", "version": 1, "protocol": 3,
  "settings": {"password": 4321, "saverTime": 1, "saverAction": 1, "saverScreen": 3,
               "statusControl": 3, "controlRegister": 100, "controlStation": 1, "statusStride": 1},
  "screens": [
    {"number": 1, "upScreen": 2, "downScreen": 3, "components": [
      {"class": "CRegister", "x": 0, "y": 0, "address": 10, "settable": 1, "limitsOn": 1,
       "inputLow": 10, "inputHigh": 500},
      {"class": "CRegister", "x": 96, "y": 0, "address": 11, "settable": 1, "signedFlag": 1, "decimals": 2},
      {"class": "CRegister", "x": 0, "y": 16, "address": 12, "settable": 1, "signedFlag": 1, "limitsOn": 1,
       "dataMode": 1, "inputLow": 0, "inputHigh": 4000, "engLow": -50, "engHigh": 150},
      {"class": "CRegister", "x": 96, "y": 16, "address": 13, "settable": 1, "decimalMode": 0, "digits": 4},
      {"class": "CRegister", "x": 0, "y": 32, "address": 14, "settable": 1, "passwordProtected": 1},
      {"class": "CRegister", "x": 96, "y": 32, "address": 15},
      {"class": "CFunction", "x": 160, "y": 48, "face": 17, "action": 0, "coilOp": 0, "address": 5, "password": 1},
      {"class": "CFunction", "x": 176, "y": 48, "face": 16, "action": 1, "jumpTarget": 2}
    ]},
    {"number": 2, "upScreen": 1, "downScreen": 1, "components": [
      {"class": "CTide", "x": 0, "y": 0, "width": 96, "height": 48, "points": 5, "interval": 2,
       "address": 20, "fullScale": 100, "zeroScale": 0}
    ]},
    {"number": 3, "upScreen": 1, "downScreen": 1, "components": [
      {"class": "CChars", "x": 0, "y": 0, "text": "SAVER"}
    ]}
  ],
  "alarms": {"station": 1, "address": 16, "texts": ["A0", "A1", "A2", "A3", "A4", "A5"]}
})";

std::vector<uint8_t> RuntimeImage(int saverAction = 1, int statusControl = 3) {
  auto p = ProjectFromJsonText(kRuntimeProject, NewProject());
  if (!p) throw std::runtime_error(p.error());
  p->settings.saverAction = static_cast<uint8_t>(saverAction);
  p->settings.statusControl = static_cast<uint8_t>(statusControl);
  return CompileOk(*p).bytes;
}

VirtualPanel RuntimePanel(int saverAction = 1, int statusControl = 3) {
  auto panel = VirtualPanel::Load(RuntimeImage(saverAction, statusControl), CharacterSetFromFont(BuildFonts()));
  if (!panel) throw std::runtime_error(panel.error());
  return std::move(*panel);
}


struct EntryCase {
  const char* keys;
  int address;                   // the register the keys aim at
  int64_t before;                // its word before
  std::optional<int64_t> wrote;  // the word written; none: nothing written
  PanelMode after;
};

TEST(PanelEntry, WritesWhatIsTypedWithinTheRegistersLimits) {
  const EntryCase cases[] = {
      // Input limits 10..500: both ends taken, beyond them refused and the entry stays.
      {"SET 2 5 ENT", 10, 0, 25, PanelMode::Screen},
      {"SET 1 0 ENT", 10, 0, 10, PanelMode::Screen},
      {"SET 5 0 0 ENT", 10, 0, 500, PanelMode::Screen},
      {"SET 5 0 1 ENT", 10, 77, std::nullopt, PanelMode::Entry},
      {"SET 9 ENT", 10, 77, std::nullopt, PanelMode::Entry},
      {"SET 5 0 1 ENT 4 0 ENT", 10, 77, 40, PanelMode::Screen},  // a refusal leaves room for another try
      {"SET 1 2 ESC", 10, 77, std::nullopt, PanelMode::Screen},
      {"SET ENT", 10, 77, std::nullopt, PanelMode::Screen},  // nothing typed, nothing written
      {"SET 1 2 CLR 4 5 ENT", 10, 77, 45, PanelMode::Screen},
      // Signed with two decimals: the point stays, digits come in from the right.
      {"SET RIGHT 1 2 3 4 +/- ENT", 11, 0, -1234, PanelMode::Screen},
      {"SET RIGHT +/- 5 ENT", 11, 0, -5, PanelMode::Screen},
      {"SET RIGHT 1 2 3 4 5 6 ENT", 11, 0, 12345, PanelMode::Screen},  // a sixth digit has no cell
      {"SET RIGHT 4 0 0 0 0 ENT", 11, 0, std::nullopt, PanelMode::Entry},  // more than 16 signed bits
      {"SET RIGHT +/- 3 2 7 6 8 ENT", 11, 0, -32768, PanelMode::Screen},
      {"SET DOWN RIGHT LEFT 7 7 ENT", 11, 0, 77, PanelMode::Screen},  // DOWN and RIGHT both move on
      // Engineering data -50..150 over raw 0..4000, entered and written raw.
      {"SET RIGHT RIGHT 1 0 0 ENT", 12, 0, 3000, PanelMode::Screen},
      {"SET RIGHT RIGHT +/- 5 0 ENT", 12, 0, 0, PanelMode::Screen},
      {"SET RIGHT RIGHT 1 5 1 ENT", 12, 0, std::nullopt, PanelMode::Entry},
      // HEX/BCD: a digit is a nibble, and there is no sign.
      {"SET RIGHT RIGHT RIGHT 1 2 3 4 ENT", 13, 0, 0x1234, PanelMode::Screen},
      {"SET RIGHT RIGHT RIGHT +/- 9 ENT", 13, 0, 9, PanelMode::Screen},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.keys);
    VirtualPanel panel = RuntimePanel();
    PlcValues values;
    values.Set(Word(c.address), c.before);
    std::vector<PanelWrite> writes;
    panel.SetWriteListener([&](const PanelWrite& w) { writes.push_back(w); });
    PressAll(panel, values, c.keys);
    EXPECT_EQ(values.Get(Word(c.address)), c.wrote.value_or(c.before));
    const std::vector<PanelWrite> expected =
        c.wrote ? std::vector<PanelWrite>{{Word(c.address), *c.wrote, 2}} : std::vector<PanelWrite>{};
    EXPECT_EQ(writes, expected);
    EXPECT_EQ(panel.mode(), c.after);
  }
}

TEST(PanelEntry, RefusedNumberShowsTheOldValueAgain) {
  VirtualPanel panel = RuntimePanel();
  PlcValues values;
  values.Set(Word(10), 77);
  PressAll(panel, values, "SET");
  const DotImage old = panel.Draw(values);
  PressAll(panel, values, "5 0 1");
  const DotImage typed = panel.Draw(values);
  PressAll(panel, values, "ENT");
  EXPECT_NE(typed, old);
  EXPECT_EQ(panel.Draw(values), old);
  EXPECT_EQ(panel.entryPoint(), Word(10));
}

TEST(PanelEntry, CursorInvertsTheRegistersCells) {
  VirtualPanel panel = RuntimePanel();
  PlcValues values;
  const DotImage before = panel.Draw(values);
  PressAll(panel, values, "SET");
  DotImage expected = before;
  // Register A, five cells of 8 x 16 dots at the top left, inverted.
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 40; ++x) expected.Set(x, y, !before.Dot(x, y));
  }
  EXPECT_EQ(panel.Draw(values), expected);
}

TEST(PanelNumbers, EngineeringDataScalesBothWays) {
  PanelRegisterItem reg;
  reg.signedValue = true;
  reg.limitsOn = true;
  reg.engineering = true;
  reg.inputLow = 0;
  reg.inputHigh = 4000;
  reg.engLow = -50;
  reg.engHigh = 150;
  struct Case {
    int64_t word, shown;
  };
  for (const Case c : {Case{0, -50}, Case{4000, 150}, Case{2000, 50}, Case{1000, 0}, Case{21, -49}}) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(PanelShownNumber(reg, c.word), c.shown);
    EXPECT_EQ(PanelEnteredWord(reg, c.shown), c.word == 21 ? 20 : c.word);  // 21 shows rounded, enters as 20
  }
  EXPECT_EQ(PanelEnteredWord(reg, 151), std::nullopt);
  EXPECT_EQ(PanelEnteredWord(reg, -51), std::nullopt);
  // Engineering data without limits on has none to scale by.
  reg.limitsOn = false;
  EXPECT_EQ(PanelShownNumber(reg, 2000), 2000);
}

TEST(PanelNumbers, WithoutLimitsTheRegistersBytesBound) {
  struct Case {
    int bytes;
    bool signedValue;
    int64_t number;
    bool taken;
  };
  const Case cases[] = {
      {2, false, 65535, true}, {2, false, 65536, false}, {2, false, -1, false},
      {2, true, 32767, true},  {2, true, -32768, true},  {2, true, 32768, false},
      {4, false, 4294967295, true}, {4, true, -2147483648LL, true}, {1, false, 256, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bytes) + (c.signedValue ? " signed " : " unsigned ") + std::to_string(c.number));
    PanelRegisterItem reg;
    reg.bytes = c.bytes;
    reg.signedValue = c.signedValue;
    EXPECT_EQ(PanelEnteredWord(reg, c.number).has_value(), c.taken);
  }
}

struct PasswordCase {
  const char* keys;
  PanelMode after;
  int64_t coil;  // coil 5, which key "9" sets
  std::optional<PlcPoint> entry;
};

TEST(PanelPassword, GuardsProtectedKeysAndRegisters) {
  const PasswordCase cases[] = {
      {"9", PanelMode::Password, 0, std::nullopt},
      {"9 4 3 2 1 ENT", PanelMode::Screen, 1, std::nullopt},
      {"9 1 1 1 1 ENT", PanelMode::Password, 0, std::nullopt},  // wrong: asked again
      {"9 1 1 1 1 ENT ESC", PanelMode::Screen, 0, std::nullopt},
      {"9 1 ENT 4 3 2 1 ENT", PanelMode::Screen, 1, std::nullopt},
      {"9 4 3 CLR 4 3 2 1 ENT", PanelMode::Screen, 1, std::nullopt},
      {"9 ENT", PanelMode::Password, 0, std::nullopt},  // no digits is no password
      {"SET LEFT", PanelMode::Password, 0, std::nullopt},  // the cursor wraps onto register E
      {"SET LEFT 4 3 2 1 ENT", PanelMode::Entry, 0, Word(14)},
      // A right password holds on its screen: E then asks no more.
      {"9 4 3 2 1 ENT SET LEFT", PanelMode::Entry, 1, Word(14)},
      // and is forgotten on another screen.
      {"9 4 3 2 1 ENT UP DOWN 9", PanelMode::Password, 1, std::nullopt},
  };
  for (const PasswordCase& c : cases) {
    SCOPED_TRACE(c.keys);
    VirtualPanel panel = RuntimePanel();
    PlcValues values;
    PressAll(panel, values, c.keys);
    EXPECT_EQ(panel.mode(), c.after);
    EXPECT_EQ(values.Get(Coil(5)), c.coil);
    EXPECT_EQ(panel.entryPoint(), c.entry);
  }
}

TEST(PanelPassword, PromptSaysErrorAfterAWrongOne) {
  VirtualPanel panel = RuntimePanel();
  PlcValues values;
  const PanelCharacterSet characters = CharacterSetFromFont(BuildFonts());
  // The two lines of the prompt's box, as the panel's characters draw them.
  auto line = [&](const DotImage& lcd, int y, int width) {
    DotImage dots(width, 16);
    for (int dy = 0; dy < 16; ++dy) {
      for (int dx = 0; dx < width; ++dx) dots.Set(dx, dy, lcd.Dot((192 - width) / 2 + dx, y + dy));
    }
    return dots;
  };
  PressAll(panel, values, "9 1 2");
  EXPECT_EQ(line(panel.Draw(values), 14, 64), PanelCharacterDots(&characters, "PASSWORD"));
  EXPECT_EQ(line(panel.Draw(values), 34, 32), PanelCharacterDots(&characters, "**__"));
  PressAll(panel, values, "ENT");
  EXPECT_EQ(line(panel.Draw(values), 34, 40), PanelCharacterDots(&characters, "ERROR"));
}

TEST(PanelAlarmList, UpAndDownScrollWhenMoreAreSetThanFit) {
  struct Case {
    int set;  // alarms 0 .. set-1 are set
    const char* keys;
    int top;
  };
  const Case cases[] = {
      {6, "ALM DOWN", 1}, {6, "ALM DOWN DOWN DOWN DOWN", 2}, {6, "ALM DOWN DOWN UP", 1},
      {6, "ALM UP", 0},   {4, "ALM DOWN", 0},                {3, "ALM DOWN", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.set) + " set, " + c.keys);
    VirtualPanel panel = RuntimePanel();
    PlcValues values;
    for (int j = 0; j < c.set; ++j) values.Set(AlarmBit(j), 1);
    PressAll(panel, values, c.keys);
    EXPECT_TRUE(panel.showingAlarmList());
    EXPECT_EQ(panel.alarmListTop(), c.top);
  }

  // Scrolled by one, the list reads as it would without the first alarm.
  VirtualPanel scrolled = RuntimePanel();
  VirtualPanel shorter = RuntimePanel();
  PlcValues all, withoutFirst;
  for (int j = 0; j < 6; ++j) all.Set(AlarmBit(j), 1);
  withoutFirst = all;
  withoutFirst.Set(AlarmBit(0), 0);
  PressAll(scrolled, all, "ALM DOWN");
  PressAll(shorter, withoutFirst, "ALM");
  EXPECT_EQ(scrolled.Draw(all), shorter.Draw(withoutFirst));
  EXPECT_NE(scrolled.Draw(all), shorter.Draw(all));

  PressAll(scrolled, all, "ESC");
  EXPECT_EQ(scrolled.mode(), PanelMode::Screen);
  EXPECT_EQ(scrolled.screen(), 1);
}

TEST(PanelSaver, ComesAfterTheIdleTimeAndTheNextKeyOnlyWakes) {
  const PanelTime t0{};
  struct Case {
    int saverAction;
    std::vector<std::pair<seconds, const char*>> steps;  // a key (or none) at a time, then a tick
    bool saverOn;
  };
  const Case cases[] = {
      {1, {{seconds(0), ""}, {seconds(59), ""}}, false},
      {1, {{seconds(0), ""}, {seconds(60), ""}}, true},
      {1, {{seconds(0), ""}, {seconds(50), "ESC"}, {seconds(100), ""}}, false},  // a key starts the wait again
      {1, {{seconds(0), ""}, {seconds(50), "ESC"}, {seconds(110), ""}}, true},
      {0, {{seconds(0), ""}, {seconds(60), ""}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saverAction);
    VirtualPanel panel = RuntimePanel(c.saverAction);
    PlcValues values;
    for (const auto& [at, keys] : c.steps) {
      PressAll(panel, values, keys);
      panel.Tick(t0 + at, values);
    }
    EXPECT_EQ(panel.saverOn(), c.saverOn);
    // The saver screen (3), or the backlight off over the screen shown.
    EXPECT_EQ(panel.screen(), c.saverOn && c.saverAction == 1 ? 3 : 1);
    EXPECT_EQ(panel.backlight(), !(c.saverOn && c.saverAction == 0));
    if (!c.saverOn) continue;
    PressAll(panel, values, "9");  // only wakes: no password is asked
    EXPECT_FALSE(panel.saverOn());
    EXPECT_TRUE(panel.backlight());
    EXPECT_EQ(panel.screen(), 1);
    EXPECT_EQ(panel.mode(), PanelMode::Screen);
  }
}

TEST(PanelSaver, DropsAnUnfinishedEntry) {
  VirtualPanel panel = RuntimePanel();
  PlcValues values;
  panel.Tick(PanelTime{}, values);
  PressAll(panel, values, "SET 1 2");
  panel.Tick(PanelTime{} + seconds(1), values);
  panel.Tick(PanelTime{} + seconds(1) + minutes(1), values);
  ASSERT_TRUE(panel.saverOn());
  PressAll(panel, values, "ENT");  // wakes
  PressAll(panel, values, "ENT");
  EXPECT_EQ(values.Get(Word(10)), 0);
  EXPECT_EQ(panel.mode(), PanelMode::Screen);
}

TEST(PanelControl, PlcChoosesTheScreenAndHearsWhichIsShown) {
  VirtualPanel panel = RuntimePanel();
  PlcValues values;
  std::vector<PanelWrite> writes;
  panel.SetWriteListener([&](const PanelWrite& w) { writes.push_back(w); });
  const PanelTime t0{};
  panel.Tick(t0, values);  // control 0 names no screen: the initial screen stays
  EXPECT_EQ(panel.screen(), 1);
  values.Set(Word(100), 2);
  panel.Tick(t0 + seconds(1), values);
  EXPECT_EQ(panel.screen(), 2);
  // The keys still work while the PLC's number stays as it was.
  PressAll(panel, values, "UP");
  panel.Tick(t0 + seconds(2), values);
  EXPECT_EQ(panel.screen(), 1);
  values.Set(Word(100), 99);  // no such screen
  panel.Tick(t0 + seconds(3), values);
  EXPECT_EQ(panel.screen(), 1);
  values.Set(Word(100), 3);
  panel.Tick(t0 + seconds(4), values);
  EXPECT_EQ(panel.screen(), 3);
  // Reported after the control register (stride 1), each change once.
  const std::vector<PanelWrite> expected = {{Word(101), 1, 2}, {Word(101), 2, 2}, {Word(101), 1, 2}, {Word(101), 3, 2}};
  EXPECT_EQ(writes, expected);
}

TEST(PanelControl, OnlyWhatIsShownAndTheControlRegisterAreRead) {
  const std::vector<PlcPoint> alarms = {AlarmBit(0), AlarmBit(1), AlarmBit(2), AlarmBit(3), AlarmBit(4), AlarmBit(5)};
  const std::vector<PlcPoint> screenOne = {Word(10), Word(11), Word(12), Word(13), Word(14), Word(15)};
  struct Case {
    const char* keys;
    int statusControl;
    std::vector<PlcPoint> shown;  // besides the alarm bits
  };
  const Case cases[] = {
      // Screen 1's registers, not the coil its key only sets; the control
      // register while the PLC chooses the screen, not the report word.
      {"", 3, {Word(10), Word(11), Word(12), Word(13), Word(14), Word(15), Word(100)}},
      {"", 2, screenOne},
      {"UP", 3, {Word(20), Word(100)}},
      {"UP", 0, {Word(20)}},
      // The screen under the alarm list stays read.
      {"ALM", 0, screenOne},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + " status " + std::to_string(c.statusControl));
    VirtualPanel panel = RuntimePanel(1, c.statusControl);
    PlcValues values;
    PressAll(panel, values, c.keys);
    std::vector<PlcPoint> expected = c.shown;
    expected.insert(expected.end(), alarms.begin(), alarms.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(panel.pointsShown(), expected);
  }
}

TEST(PanelControl, LostLinkBoxCoversTheMiddleOfAnyScreenUntilItAnswers) {
  for (const char* keys : {"", "ALM"}) {
    SCOPED_TRACE(keys);
    VirtualPanel panel = RuntimePanel();
    PlcValues values;
    for (int j = 0; j < 6; ++j) values.Set(AlarmBit(j), 1);
    PressAll(panel, values, keys);
    const DotImage live = panel.Draw(values);
    panel.SetLinkLost(true);
    const DotImage lost = panel.Draw(values);
    // The corners stay the screen's; the middle is the box, lit at its frame.
    EXPECT_EQ(lost.Dot(0, 0), live.Dot(0, 0));
    EXPECT_EQ(lost.Dot(191, 63), live.Dot(191, 63));
    EXPECT_TRUE(lost.Dot(48, 32));
    EXPECT_TRUE(lost.Dot(50, 32));
    EXPECT_FALSE(lost.Dot(49, 32));
    EXPECT_NE(lost, live);
    panel.SetLinkLost(false);
    EXPECT_EQ(panel.Draw(values), live);
  }
}

TEST(PanelTrend, SamplesItsRegisterAtItsInterval) {
  VirtualPanel panel = RuntimePanel();
  PlcValues values;
  panel.ShowScreen(2);
  const PanelTime t0{};
  struct Step {
    int at;  // seconds
    int64_t value;
    std::deque<int64_t> samples;
  };
  const Step steps[] = {
      {0, 10, {10}},
      {1, 20, {10}},
      {2, 20, {10, 20}},
      {9, 30, {10, 20, 30, 30, 30}},  // samples due at 4, 6 and 8 s, taken late with the value of now
      {10, 40, {20, 30, 30, 30, 40}},  // five points kept
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.at);
    values.Set(Word(20), s.value);
    panel.Tick(t0 + seconds(s.at), values);
    EXPECT_EQ(panel.TrendSamples(0), s.samples);
  }
  panel.ShowScreen(1);
  panel.ShowScreen(2);
  EXPECT_TRUE(panel.TrendSamples(0).empty());  // a screen shown again starts a new curve
}

TEST(PanelTrend, ConstantSamplesDrawAStraightLineAtTheirHeight) {
  VirtualPanel panel = RuntimePanel();
  PlcValues values;
  panel.ShowScreen(2);
  values.Set(Word(20), 50);
  for (int s = 0; s <= 8; s += 2) panel.Tick(PanelTime{} + seconds(s), values);
  ASSERT_EQ(panel.TrendSamples(0).size(), 5u);
  const DotImage lcd = panel.Draw(values);
  // Inside the 96 x 48 frame: 45 rows above the bottom row, half of them lit up to row 23.
  for (int x = 1; x <= 94; ++x) {
    SCOPED_TRACE(x);
    EXPECT_TRUE(lcd.Dot(x, 23));
    EXPECT_FALSE(lcd.Dot(x, 22));
    EXPECT_FALSE(lcd.Dot(x, 24));
  }
}

TEST(PanelTimeDate, ShowsTheClocksDateAndTime) {
  VirtualPanel panel = RuntimePanel();
  PlcValues values;
  panel.SetClock([] { return PanelDateTime{2026, 12, 14, 9, 5, 7}; });
  PressAll(panel, values, "8");
  EXPECT_EQ(panel.mode(), PanelMode::TimeDate);
  EXPECT_EQ(panel.screen(), 0);
  const PanelCharacterSet characters = CharacterSetFromFont(BuildFonts());
  DotImage expected(192, 64);
  expected.Paste(PanelCharacterDots(&characters, "2026-12-14"), 56, 4);
  expected.Paste(PanelCharacterDots(&characters, "09:05:07").Scaled(2), 32, 26);
  EXPECT_EQ(panel.Draw(values), expected);
  PressAll(panel, values, "ESC");
  EXPECT_EQ(panel.screen(), 1);
}

TEST(PanelKeyNames, ReadScriptsAndNameTheUnknownKey) {
  auto keys = ParsePanelKeys("SET 1 +/- clr  ent ALM");
  ASSERT_TRUE(keys.ok()) << keys.error();
  EXPECT_EQ(*keys, (std::vector<PanelKey>{PanelKey::Set, PanelKey::Digit1, PanelKey::PlusMinus, PanelKey::Clear,
                                          PanelKey::Enter, PanelKey::Alarm}));
  for (int k = 0; k < kPanelKeyCount; ++k) {
    EXPECT_EQ(PanelKeyFromName(PanelKeyName(static_cast<PanelKey>(k))), static_cast<PanelKey>(k));
  }
  auto bad = ParsePanelKeys("SET 12 ENT");
  ASSERT_FALSE(bad.ok());
  EXPECT_NE(bad.error().find("\"12\""), std::string::npos) << bad.error();
}

}  // namespace
}  // namespace pv570::test
