// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual panel: keys, the numbers it shows, the PLC value table, and
// images it must refuse without reading outside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>

#include "core/files/AtomicFile.h"
#include "core/project/ProjectJson.h"
#include "core/simulator/PanelImageReader.h"
#include "core/simulator/PanelNumbers.h"
#include "core/simulator/VirtualPanel.h"
#include "core/simulator/panel_points_support.h"
#include "core/text/Language.h"
#include "support/compile_support.h"

namespace pv570::test {
namespace {

// Screens 1 to 3 chained by up and down; screen 1 binds keys to every action.
// Coils and registers are on area list entry 0 of Modbus RTU.
constexpr const char* kKeysProject = R"({
  "format": "pv570-project", "version": 1, "protocol": 3,
  "screens": [
    {"number": 1, "upScreen": 3, "downScreen": 2, "components": [
      {"class": "CChars", "x": 0, "y": 0, "text": "AB"},
      {"class": "CFunction", "x": 0, "y": 16, "face": 9, "action": 1, "jumpTarget": 0, "screenNo": 3},
      {"class": "CFunction", "x": 16, "y": 16, "face": 10, "action": 1, "jumpTarget": 1},
      {"class": "CFunction", "x": 32, "y": 16, "face": 11, "action": 0, "coilOp": 0, "address": 7},
      {"class": "CFunction", "x": 48, "y": 16, "face": 12, "action": 0, "coilOp": 1, "address": 7},
      {"class": "CFunction", "x": 64, "y": 16, "face": 13, "action": 0, "coilOp": 2, "address": 8},
      {"class": "CFunction", "x": 80, "y": 16, "face": 14, "action": 0, "coilOp": 3, "address": 9},
      {"class": "CFunction", "x": 96, "y": 16, "face": 15, "action": 2, "address": 40, "value": -2,
       "valueFormat": 2},
      {"class": "CFunction", "x": 112, "y": 16, "face": 4, "action": 1, "jumpTarget": 0, "screenNo": 2},
      {"class": "CLight", "x": 0, "y": 32, "address": 8},
      {"class": "CRegister", "x": 64, "y": 48, "address": 40, "signedFlag": 1}
    ]},
    {"number": 2, "upScreen": 1, "downScreen": 99, "components": [
      {"class": "CChars", "x": 8, "y": 0, "text": "Two"}
    ]},
    {"number": 3, "upScreen": 2, "downScreen": 1, "components": []}
  ],
  "alarms": {"station": 1, "address": 16, "texts": ["AB", "C", "AB"]}
})";

Project KeysProject() {
  auto p = ProjectFromJsonText(kKeysProject, NewProject());
  if (!p) throw std::runtime_error(p.error());
  return std::move(*p);
}

const std::vector<uint8_t>& KeysImage() {
  static const std::vector<uint8_t> bytes = [] {
    Project p = KeysProject();
    return CompileOk(p).bytes;
  }();
  return bytes;
}

VirtualPanel KeysPanel() {
  auto panel = VirtualPanel::Load(KeysImage(), CharacterSetFromFont(BuildFonts()));
  if (!panel) throw std::runtime_error(panel.error());
  return std::move(*panel);
}

// The points as the records name them: station 1, Modbus RTU's first bit
// area ("0x", code 0) and first word area ("4x", code 2).
// Alarm j of the list at coil 16: the coil it names, as a light there.

TEST(VirtualPanelKeys, UpDownAndJumpsFollowTheImage) {
  struct Step {
    int from;
    PanelKey key;
    int to;  // 0: the alarm list
  };
  const Step steps[] = {
      {1, PanelKey::Down, 2},     {2, PanelKey::Up, 1},      {1, PanelKey::Digit1, 3},
      {3, PanelKey::Down, 1},     {2, PanelKey::Down, 2},    // no screen 99: it stays
      {1, PanelKey::Up, 2},       // a key of the screen takes "↑" from the screen table
      {1, PanelKey::Digit2, 0},   {1, PanelKey::Alarm, 0},   // the image has an alarm list
      {2, PanelKey::Digit1, 2},   // screen 2 binds no key
      {3, PanelKey::Enter, 3},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.from) + " key " + std::to_string(static_cast<int>(step.key)));
    VirtualPanel panel = KeysPanel();
    PlcValues values;
    panel.ShowScreen(step.from);
    ASSERT_EQ(panel.screen(), step.from);
    panel.Press(step.key, values);
    EXPECT_EQ(panel.screen(), step.to);
    EXPECT_EQ(panel.showingAlarmList(), step.to == 0);
    EXPECT_TRUE(values.all().empty());
  }
}

TEST(VirtualPanelKeys, AnyKeyLeavesTheAlarmListForTheScreenBefore) {
  VirtualPanel panel = KeysPanel();
  PlcValues values;
  panel.ShowScreen(2);
  panel.Press(PanelKey::Alarm, values);
  ASSERT_TRUE(panel.showingAlarmList());
  panel.Press(PanelKey::Left, values);  // leaves only; does not also act (UP and DOWN scroll it)
  EXPECT_FALSE(panel.showingAlarmList());
  EXPECT_EQ(panel.screen(), 2);
}

TEST(VirtualPanelKeys, SetKeysWriteTheirPoints) {
  VirtualPanel panel = KeysPanel();
  PlcValues values;
  panel.Press(PanelKey::Digit3, values);  // set ON
  EXPECT_EQ(values.Get(Coil(7)), 1);
  panel.Press(PanelKey::Digit4, values);  // set OFF
  EXPECT_EQ(values.Get(Coil(7)), 0);
  panel.Press(PanelKey::Digit5, values);  // toggle
  EXPECT_EQ(values.Get(Coil(8)), 1);
  panel.Press(PanelKey::Digit5, values);
  EXPECT_EQ(values.Get(Coil(8)), 0);
  panel.Press(PanelKey::Digit6, values);  // momentary: on while held
  EXPECT_EQ(values.Get(Coil(9)), 1);
  panel.Release(PanelKey::Digit6, values);
  EXPECT_EQ(values.Get(Coil(9)), 0);
  panel.Press(PanelKey::Digit7, values);  // set register
  EXPECT_EQ(values.Get(Word(40)), -2);
  EXPECT_EQ(panel.screen(), 1);

  // What was written shows: the light on coil 8 and the register at 40.
  const DotImage before = panel.Draw(values);
  panel.Press(PanelKey::Digit5, values);
  const DotImage after = panel.Draw(values);
  EXPECT_NE(before, after);

  const std::vector<PlcPoint> expected = {Coil(7), Coil(8), Coil(9), Word(40), AlarmBit(0), AlarmBit(1), AlarmBit(2)};
  std::vector<PlcPoint> points = panel.points();
  EXPECT_EQ(points.size(), expected.size());
  for (const PlcPoint& p : expected) EXPECT_NE(std::find(points.begin(), points.end(), p), points.end());
  EXPECT_TRUE(std::is_sorted(points.begin(), points.end()));
}

// Key "6" (face 14) is momentary ON for coil 9 on screen 1, which also
// jumps to screen 2 on it, and on screen 3; on screen 2 it is momentary ON
// for coil 10. The PLC chooses the screen through word 100.
constexpr const char* kHeldProject = R"({
  "format": "pv570-project", "version": 1, "protocol": 3,
  "settings": {"statusControl": 1, "controlRegister": 100, "controlStation": 1},
  "screens": [
    {"number": 1, "upScreen": 0, "downScreen": 0, "components": [
      {"class": "CFunction", "x": 0, "y": 16, "face": 14, "action": 0, "coilOp": 3, "address": 9},
      {"class": "CFunction", "x": 16, "y": 16, "face": 14, "action": 1, "jumpTarget": 0, "screenNo": 2}
    ]},
    {"number": 2, "upScreen": 0, "downScreen": 0, "components": [
      {"class": "CFunction", "x": 0, "y": 16, "face": 14, "action": 0, "coilOp": 3, "address": 10}
    ]},
    {"number": 3, "upScreen": 0, "downScreen": 0, "components": [
      {"class": "CFunction", "x": 0, "y": 16, "face": 14, "action": 0, "coilOp": 3, "address": 9}
    ]}
  ],
  "alarms": {"station": 1, "address": 16, "texts": ["A"]}
})";

// A momentary key held while the screen or the mode changes: its coil is
// cleared then, and the release touches nothing of the screen shown now.
TEST(VirtualPanelKeys, AHeldMomentaryKeyClearsItsOwnCoilWhenTheScreenChanges) {
  auto project = ProjectFromJsonText(kHeldProject, NewProject());
  ASSERT_TRUE(project) << project.error();
  const std::vector<uint8_t> image = CompileOk(*project).bytes;
  struct Case {
    const char* name;
    int from;
    std::function<void(VirtualPanel&, PlcValues&)> change;  // done while "6" is held
  };
  const Case cases[] = {
      {"a jump on the same key", 1, [](VirtualPanel&, PlcValues&) {}},
      {"the PLC chooses screen 2", 3,
       [](VirtualPanel& p, PlcValues& v) {
         v.Set(Word(100), 2);
         p.Tick(PanelTime{}, v);
       }},
      {"the window shows screen 2", 3,
       [](VirtualPanel& p, PlcValues& v) {
         p.ShowScreen(2);
         p.Tick(PanelTime{}, v);
       }},
      {"ALM calls the alarm list up", 3, [](VirtualPanel& p, PlcValues& v) { p.Press(PanelKey::Alarm, v); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto panel = VirtualPanel::Load(image);
    ASSERT_TRUE(panel) << panel.error();
    PlcValues values;
    values.Set(Word(100), 0);
    panel->Tick(PanelTime{}, values);
    panel->ShowScreen(c.from);
    std::vector<std::pair<PlcPoint, int64_t>> writes;
    panel->SetWriteListener([&](const PanelWrite& w) { writes.emplace_back(w.point, w.value); });
    panel->Press(PanelKey::Digit6, values);
    c.change(*panel, values);
    EXPECT_NE(panel->screen(), c.from);
    EXPECT_EQ(values.Get(Coil(9)), 0);
    panel->Release(PanelKey::Digit6, values);
    EXPECT_EQ(values.Get(Coil(9)), 0);
    // Coil 9 went ON and OFF once; coil 10 of the new screen was never pressed.
    const std::vector<std::pair<PlcPoint, int64_t>> expected = {{Coil(9), 1}, {Coil(9), 0}};
    EXPECT_EQ(writes, expected);
  }
}

// Released where it was pressed, the key clears exactly its coil.
TEST(VirtualPanelKeys, AMomentaryKeyReleasedOnItsScreenClearsItsCoil) {
  auto project = ProjectFromJsonText(kHeldProject, NewProject());
  ASSERT_TRUE(project) << project.error();
  auto panel = VirtualPanel::Load(CompileOk(*project).bytes);
  ASSERT_TRUE(panel) << panel.error();
  PlcValues values;
  panel->ShowScreen(2);
  panel->Press(PanelKey::Digit6, values);
  EXPECT_EQ(values.Get(Coil(10)), 1);
  panel->Release(PanelKey::Digit6, values);
  EXPECT_EQ(values.Get(Coil(10)), 0);
}

TEST(VirtualPanelDraw, AlarmListShowsTheTextsOfTheSetBits) {
  VirtualPanel panel = KeysPanel();
  PlcValues values;
  const DotImage screenOne = panel.Draw(values);  // "AB" at the top left
  panel.Press(PanelKey::Alarm, values);
  EXPECT_EQ(panel.Draw(values).LitCount(), 0);  // no bit set

  values.Set(AlarmBit(2), 1);
  const DotImage alarms = panel.Draw(values);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) ASSERT_EQ(alarms.Dot(x, y), screenOne.Dot(x, y)) << x << "," << y;
  }
  EXPECT_EQ(alarms.LitCount(), [&] {
    int n = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) n += screenOne.Dot(x, y);
    return n;
  }());

  values.Set(AlarmBit(0), 1);  // the first alarm takes the first line
  DotImage two = panel.Draw(values);
  EXPECT_EQ(two.LitCount(), 2 * alarms.LitCount());
}

TEST(VirtualPanelDraw, BarFillsFromItsValue) {
  auto project = ProjectFromJsonText(R"({"format": "pv570-project", "version": 1, "protocol": 3,
    "screens": [{"number": 1, "components": [
      {"class": "CBar", "x": 0, "y": 0, "width": 16, "height": 48, "direction": 0, "zeroScale": 0,
       "fullScale": 100, "address": 5},
      {"class": "CBar", "x": 20, "y": 0, "width": 48, "height": 16, "direction": 3, "zeroScale": 0,
       "fullScale": 100, "address": 6}]}]})",
                                     NewProject());
  ASSERT_TRUE(project) << project.error();
  auto panel = VirtualPanel::Load(CompileOk(*project).bytes);
  ASSERT_TRUE(panel) << panel.error();
  PlcValues values;
  const int outlines = panel->Draw(values).LitCount();
  EXPECT_EQ(outlines, 2 * (16 + 48) * 2 - 8);
  values.Set(Word(5), 50);   // half of 46 inner rows, from the bottom
  values.Set(Word(6), 200);  // beyond full: the whole inside
  const DotImage lcd = panel->Draw(values);
  EXPECT_EQ(lcd.LitCount(), outlines + 14 * 23 + 46 * 14);
  EXPECT_TRUE(lcd.Dot(5, 46));
  EXPECT_FALSE(lcd.Dot(5, 23));
  EXPECT_TRUE(lcd.Dot(5, 24));
}

TEST(PanelRegisterText, FormatsAsTheRecordSays) {
  struct Case {
    int64_t value;
    int cells, decimals;
    bool signedValue, decimal;
    const char* text;
  };
  const Case cases[] = {
      {12345, 5, 0, false, true, "12345"},
      {42, 5, 0, false, true, "   42"},
      {5, 5, 2, false, true, " 0.05"},        // digits 4, decimals 2
      {123, 5, 3, false, true, "0.123"},      // digits 3, decimals 3: a zero and the point
      {-12345, 7, 2, true, true, "-123.45"},
      {12345, 7, 2, true, true, " 123.45"},   // the sign's cell stays blank
      {-7, 3, 0, true, true, " -7"},
      {0x1A2F, 4, 0, false, false, "1A2F"},   // HEX/BCD
      {0x1234, 6, 2, false, false, " 12.34"},
      {-0x1F, 4, 0, true, false, " -1F"},
      {123456, 5, 0, false, true, "*****"},   // does not fit
      {1234567, 7, 0, true, true, "*******"}, // signed: six digits only
      {-1, 4, 0, false, true, "****"},        // no sign on an unsigned register
      {0, 1, 0, false, true, "0"},
      {INT64_MIN, 4, 0, true, true, "****"},
      {7, 0, 0, false, true, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PanelRegisterText(c.value, c.cells, c.decimals, c.signedValue, c.decimal), c.text)
        << c.value << " in " << c.cells << " cells";
  }
}

TEST(PlcValuesJson, RoundTripsAndNamesTheFieldAtFault) {
  PlcValues values;
  values.Set({1, 2, 100, 0, false, 0}, -1234);
  values.Set({3, 0, 7, 1, true, 5}, 1);
  auto back = PlcValues::FromJson(values.ToJson());
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(back->all(), values.all());

  auto minimal = PlcValues::FromJson(R"({"values": [{"station": 1, "area": 2, "address": 9, "value": 3}]})");
  ASSERT_TRUE(minimal) << minimal.error();
  EXPECT_EQ(minimal->Get({1, 2, 9, 0, false, 0}), 3);

  const std::pair<const char*, const char*> bad[] = {
      {R"({"values": [{"station": 1, "area": 2, "address": 1, "value": 0},
                      {"station": 1, "area": 2, "address": 2, "value": 0},
                      {"station": 1, "area": 2, "address": 70000, "value": 0}]})", "values[2].address"},
      {R"({"values": [{"station": 1, "area": 2, "value": 0}]})", "values[0].address"},
      {R"({"values": [{"station": 1, "area": 2, "address": 1, "value": "x"}]})", "values[0].value"},
      {R"({"values": [{"station": 1, "area": 2, "address": 1, "value": 1, "bit": 1}]})", "values[0].bit"},
      {R"({"values": [{"station": 1, "area": 2, "address": 1, "value": 1, "colour": 1}]})", "values[0].colour"},
      {R"({"values": {}})", "values"},
      {R"({})", "values"},
      {R"([1, 2])", "(顶层)"},
      {"{\"values\": [\n  {]", "2"},  // syntax: line 2
  };
  for (const auto& [text, field] : bad) {
    auto result = PlcValues::FromJson(text);
    ASSERT_FALSE(result) << text;
    EXPECT_NE(result.error().find(field), std::string::npos) << result.error();
  }
}

// Writes a 16-bit value high byte first at image offset `at`.
void Poke16(std::vector<uint8_t>& image, size_t at, uint16_t value) {
  image.at(at) = static_cast<uint8_t>(value >> 8);
  image.at(at + 1) = static_cast<uint8_t>(value);
}
uint16_t Peek16(const std::vector<uint8_t>& image, size_t at) {
  return static_cast<uint16_t>(image.at(at) << 8 | image.at(at + 1));
}

TEST(VirtualPanelLoad, RefusesDamagedImagesWithAReason) {
  const std::vector<uint8_t> good = KeysImage();
  const uint16_t table = Peek16(good, 2);
  const size_t entry = table - 0x8000u;        // screen 1's table entry
  const size_t directory = Peek16(good, entry + 7) - 0x8000u;
  const size_t textRecord = Peek16(good, directory + 1) - 0x8000u;  // "AB"

  struct Damage {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> apply;
    const char* says;
  };
  const Damage damages[] = {
      {"short", [](auto& i) { i.resize(47); }, "47"},
      {"no mark", [](auto& i) { i[0] = 0x12; }, "FF FF"},
      {"screen table past the end", [](auto& i) { Poke16(i, 2, 0xFFF0); }, "0xFFF0"},
      {"screen table below the image", [](auto& i) { Poke16(i, 2, 0x1000); }, "0x1000"},
      {"too many screens", [](auto& i) { Poke16(i, 16, 0xFFFF); }, "画面表"},
      {"directory past the end", [&](auto& i) { Poke16(i, entry + 7, 0xFFFE); }, "1号画面"},
      {"record past the end", [&](auto& i) { Poke16(i, directory + 1, 0xFFFF); }, "1号画面的第1个部件"},
      {"unknown kind", [&](auto& i) { i[directory] = 9; }, "9"},
      {"text longer than the image", [&](auto& i) { i[textRecord + 3] = 0xFF; }, "1号画面的第1个部件"},
      {"ASCII code past the glyphs", [&](auto& i) { i[textRecord + 4] = 0x7F; }, "127"},
      {"wide code past the glyphs", [&](auto& i) { Poke16(i, textRecord + 4, 0xF000); }, "28672"},
      {"ASCII glyphs after the table", [&](auto& i) { Poke16(i, 8, static_cast<uint16_t>(table + 1)); }, "字模"},
      {"alarm list past the end", [](auto& i) { Poke16(i, 4, 0xFFF0); }, "报警列表"},
  };
  for (const Damage& d : damages) {
    std::vector<uint8_t> image = good;
    d.apply(image);
    auto panel = VirtualPanel::Load(image);
    ASSERT_FALSE(panel) << d.name;
    EXPECT_NE(panel.error().find(d.says), std::string::npos) << d.name << ": " << panel.error();
  }
}

TEST(VirtualPanelLoad, SaysWhatIsWrongInEitherLanguage) {
  const std::vector<uint8_t> tiny(10, 0xFF);
  EXPECT_EQ(VirtualPanel::Load(tiny).error(), "画面数据只有10字节, 不足48字节的文件头!");
  SetMessageLanguage(Language::English);
  const std::string english = VirtualPanel::Load(tiny).error();
  SetMessageLanguage(Language::Chinese);
  EXPECT_EQ(english, "The screen data has only 10 bytes, less than its 48-byte header!");
}

// A damaged image is either refused with a reason, or it loads and then
// every screen, before and after each key, is drawn as the panel's
// 192 x 64 dots and the panel stays on one of the image's screens (or its
// alarm list). Run
// under the sanitizers, this also proves no cut or changed byte makes the
// panel read outside the image. Returns whether the image loaded.
bool ExpectSafe(const std::vector<uint8_t>& image, const std::string& damage) {
  SCOPED_TRACE(damage);
  auto panel = VirtualPanel::Load(image);
  if (!panel) {
    EXPECT_FALSE(panel.error().empty()) << "refused without a reason";
    return false;
  }
  const std::vector<int> screens = panel->screens();
  PlcValues values;
  auto expectPanelDots = [&](const char* when) {
    const DotImage dots = panel->Draw(values);
    EXPECT_EQ(dots.width(), 192) << when;
    EXPECT_EQ(dots.height(), 64) << when;
    // An image without screens has nothing to show but its alarm list.
    const bool onItsScreen = std::count(screens.begin(), screens.end(), panel->screen()) == 1;
    EXPECT_TRUE(panel->showingAlarmList() || onItsScreen || (screens.empty() && panel->screen() == 0))
        << when << ": screen " << panel->screen();
  };
  expectPanelDots("loaded");
  for (const PlcPoint& p : panel->points()) values.Set(p, 1);
  for (int screen : screens) {
    panel->ShowScreen(screen);
    expectPanelDots("screen shown");
  }
  for (int k = 0; k < kPanelKeyCount; ++k) {
    panel->Press(static_cast<PanelKey>(k), values);
    expectPanelDots("key pressed");
  }
  return true;
}

TEST(VirtualPanelLoad, EveryCutAndEveryChangedByteIsSafe) {
  const std::vector<uint8_t> good = KeysImage();
  for (size_t n = 0; n <= good.size(); ++n) {
    const bool loaded = ExpectSafe(std::vector<uint8_t>(good.begin(), good.begin() + n), "cut at " + std::to_string(n));
    if (n < 48) {
      EXPECT_FALSE(loaded) << "an image cut inside its header loads, cut at " << n;
    }
    if (n == good.size()) {
      EXPECT_TRUE(loaded) << "the whole image does not load";
    }
  }
  for (size_t i = 0; i < good.size(); ++i) {
    for (int b : {0x00, 0x7F, 0xFF}) {
      std::vector<uint8_t> image = good;
      image[i] = static_cast<uint8_t>(b);
      ExpectSafe(image, "byte " + std::to_string(i) + " set to " + std::to_string(b));
    }
  }
}

TEST(VirtualPanelLoad, TakesTheDownloadedMarkAndStartsOnTheInitialScreen) {
  std::vector<uint8_t> image = KeysImage();
  image[0] = 0x5A;
  image[1] = 0xA5;
  Poke16(image, 18, 2);  // initial screen
  auto panel = VirtualPanel::Load(image);
  ASSERT_TRUE(panel) << panel.error();
  EXPECT_EQ(panel->screens(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(panel->screen(), 2);
  Poke16(image, 18, 77);  // no such screen: the first
  EXPECT_EQ(VirtualPanel::Load(image)->screen(), 1);

  auto demo = ReadWholeFile(std::string(PV570_TEST_FIXTURES) + "/demo.img");
  ASSERT_TRUE(demo) << demo.error();
  auto demoPanel = VirtualPanel::Load(*demo);
  ASSERT_TRUE(demoPanel) << demoPanel.error();
  EXPECT_EQ(demoPanel->screens(), (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace pv570::test
