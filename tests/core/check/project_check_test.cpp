// SPDX-License-Identifier: GPL-3.0-or-later
// The project check: one small project per finding, and the check against
// what a compile of the same project does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/check/AddressListMessages.h"
#include "core/check/CheckMessages.h"
#include "core/check/ProjectCheck.h"
#include "core/components/CBar.h"
#include "core/components/CChars.h"
#include "core/components/CDynamic.h"
#include "core/components/CFunction.h"
#include "core/components/CLight.h"
#include "core/components/CRegister.h"
#include "core/components/CTide.h"
#include "core/components/ComponentMessages.h"
#include "core/image/CompileMessages.h"
#include "core/image/ImageLayout.h"
#include "core/text/Gbk.h"
#include "support/compile_support.h"

namespace pv570::test {
namespace {

using Place = CheckFinding::Place;
// Short names for the two severities. At the end of the first test, any kError row means the
// project must also fail to compile.
constexpr CheckSeverity kError = CheckSeverity::Error;
constexpr CheckSeverity kWarning = CheckSeverity::Warning;

// Screen 1 with no up or down target, so that a case shows only its own
// findings.
Project Base() {
  Project p = NewProject();
  p.screens[0].downScreen = 0;
  // Ids are given here and again after each case has built its project, so components a case adds
  // get ids before the check runs.
  p.AssignIds();
  return p;
}

// What a test compares: severity, place and the whole line.
struct Seen {
  // Defaulted equality compares all three fields. A vector of Seen therefore matches only with the
  // same findings, in the same order and the same count.
  CheckSeverity severity;
  Place place;
  std::string line;
  bool operator==(const Seen&) const = default;
};

// Lets gtest print a mismatching Seen; the place is printed as its integer value.
std::ostream& operator<<(std::ostream& os, const Seen& s) {
  return os << (s.severity == kError ? "error " : "warning ") << int(s.place) << " " << s.line;
}

// Keeps the report's order, which every expected list below is written in.
std::vector<Seen> Findings(const CheckReport& report) {
  std::vector<Seen> seen;
  for (const CheckFinding& f : report.findings) seen.push_back({f.severity, f.place, DescribeFinding(f)});
  return seen;
}

std::string Repeat(char c, size_t n) { return std::string(n, c); }

// The name is printed on failure. Build edits a project made by Base. Expected is the whole list
// of findings, and an empty list means the project must draw none.
struct CheckCase {
  const char* name;
  std::function<void(Project&)> build;
  std::vector<Seen> expected;
};

TEST(ProjectCheck, EachFindingIsNamedWhereItIs) {
  const std::string notOnPanel = "\x81\x40";  // GBK, but outside GB2312
  // In the expected rows, InComponent takes the screen, the component's place on it, and a number
  // that follows the kind in these rows (2 registers, 3 lights, 4 keys, 8 dynamic texts). Long
  // texts are quoted by their first 16 characters and an ellipsis.
  const std::vector<CheckCase> cases = {
      {"a character the panel has no glyph for",
       [&](Project& p) { Add<CChars>(p, 0, 0, 0, "A" + notOnPanel); },
       {{kError, Place::Component, msg::InComponent(1, 1, 1, msg::CharacterNotOnPanel("丂", "0x8140"))}}},
      {"a static text longer than a panel row",
       [](Project& p) { Add<CChars>(p, 0, 0, 0, Repeat('A', 25)); },
       {{kWarning, Place::Component, msg::InComponent(1, 1, 1, msg::kOutsideCanvas.str())},
        {kWarning, Place::Component,
         msg::InComponent(1, 1, 1, msg::TextOverPanelLimit(Repeat('A', 16) + "…", 25, 24))}}},
      {"a text longer than its record can count",
       [](Project& p) { Add<CChars>(p, 0, 0, 0, Repeat('B', 256)); },
       {{kWarning, Place::Component, msg::InComponent(1, 1, 1, msg::kOutsideCanvas.str())},
        {kError, Place::Component, msg::InComponent(1, 1, 1, msg::TextTooLong(Repeat('B', 16) + "…", 256, 255))}}},
      {"a position off the panel",
       [](Project& p) { Add<CLight>(p, 0, 192, 3); },
       {{kError, Place::Component, msg::InComponent(1, 1, 3, msg::PositionOffPanel(192, 3))}}},
      {"a component sticking out of the canvas",
       [](Project& p) { Add<CLight>(p, 0, 180, 0); },
       {{kWarning, Place::Component, msg::InComponent(1, 1, 3, msg::kOutsideCanvas.str())}}},
      {"register limits entered the wrong way round",
       [](Project& p) {
         // With high 5 below low 10, the expected finding is only a warning, with inputHigh raised
         // to 11, one above inputLow.
         auto& r = Add<CRegister>(p, 0, 0, 0);
         r.limitsOn = 1;
         r.inputHigh = 5;
         r.inputLow = 10;
       },
       {{kWarning, Place::Component, msg::InComponent(1, 1, 2, msg::ValueRepaired("inputHigh", 5, 11))}}},
      {"a damaged kind code",
       [](Project& p) { Add<CChars>(p, 0, 0, 0, "A").kind = 3; },
       {{kError, Place::Component, msg::InComponent(1, 1, 1, msg::KindCodeMismatch(3))}}},
      {"a key jumping to a screen that is not there",
       [](Project& p) {
         // Both keys jump (action 1) to the absent screen 9. Only this one, with no jumpTarget, is
         // expected to be reported.
         auto& key = Add<CFunction>(p, 0, 0, 0);
         key.action = 1;
         key.screenNo = 9;
         auto& toAlarms = Add<CFunction>(p, 0, 32, 0);  // the alarm list needs no screen 9
         toAlarms.action = 1;
         toAlarms.jumpTarget = 1;
         toAlarms.screenNo = 9;
       },
       {{kWarning, Place::Component, msg::InComponent(1, 1, 4, msg::KeyJumpNoScreen(9))}}},
      {"a key taking SET keeps the screen's settable register and dynamic text from being entered",
       [](Project& p) {
         // The argument 4 in the two expected warnings is the SET key's place: it is the fourth
         // component added.
         Add<CRegister>(p, 0, 0, 0).settable = 1;
         Add<CRegister>(p, 0, 0, 16);  // not settable: nothing to enter
         Add<CDynamic>(p, 0, 96, 0, "A").settable = 1;
         Add<CFunction>(p, 0, 160, 48).face = 5;  // SET
       },
       {{kWarning, Place::Component, msg::InComponent(1, 1, 2, msg::EntryTakenBySetKey(4))},
        {kWarning, Place::Component, msg::InComponent(1, 3, 8, msg::EntryTakenBySetKey(4))}}},
      {"a key on ENT leaves SET to the entry",
       [](Project& p) {
         // The same settable register, but the key face is 6 (ENT by the case name), so no finding
         // is expected.
         Add<CRegister>(p, 0, 0, 0).settable = 1;
         Add<CFunction>(p, 0, 160, 48).face = 6;
       },
       {}},
      {"up and down targets naming no screen",
       [](Project& p) {
         // After the insert, screens 1 and 2 exist and targets 3 and 7 do not. Screen 1's finding
         // is listed before screen 2's.
         p.InsertScreen(2, "");
         p.screens[0].downScreen = 2;  // there
         p.screens[1].upScreen = 1;    // there
         p.screens[1].downScreen = 3;  // not there
         p.screens[0].upScreen = 7;    // not there
       },
       {{kWarning, Place::Screen, msg::ScreenTitle(1) + ": " + msg::UpScreenMissing(7)},
        {kWarning, Place::Screen, msg::ScreenTitle(2) + ": " + msg::DownScreenMissing(3)}}},
      {"more than 255 components on a screen",
       [](Project& p) {
         // 256 components, one past 255, is an error at the screen and not at any component.
         for (int i = 0; i < 256; ++i) Add<CChars>(p, 0, 0, 0, "A");
       },
       {{kError, Place::Screen, msg::ScreenTitle(1) + ": " + msg::ComponentsOverLimit(256)}}},
      {"more than 255 alarm texts",
       [](Project& p) { p.alarms.texts.assign(256, "A"); },
       {{kError, Place::AlarmList, std::string(msg::kAlarmListOwner) + ": " + msg::AlarmTextsOverLimit(256)}}},
      {"alarm texts: every one at fault is named",
       [&](Project& p) {
         // Places count from 1, so "ok" is text 1 and draws nothing. 129 characters is a warning
         // against 128, while 300 is an error against 255.
         p.alarms.texts = {"ok", notOnPanel, Repeat('C', 129), Repeat('D', 300)};
       },
       {{kError, Place::AlarmList, msg::AlarmTextPlace(2) + ": " + msg::CharacterNotOnPanel("丂", "0x8140")},
        {kWarning, Place::AlarmList,
         msg::AlarmTextPlace(3) + ": " + msg::TextOverPanelLimit(Repeat('C', 16) + "…", 129, 128)},
        {kError, Place::AlarmList, msg::AlarmTextPlace(4) + ": " + msg::TextTooLong(Repeat('D', 16) + "…", 300, 255)}}},
      {"initial and saver screens naming no screen",
       [](Project& p) {
         // Both targets are expected to be repaired to screen 1 with a warning, not refused.
         p.settings.initialScreen = 9;
         p.settings.saverAction = 1;
         p.settings.saverScreen = 8;
       },
       {{kWarning, Place::Settings, msg::SettingRepaired("initialScreen", 9, 1)},
        {kWarning, Place::Settings, msg::SettingRepaired("saverScreen", 8, 1)}}},
      {"a setting the header has no form for",
       [](Project& p) { p.settings.password = 12345; },
       {{kError, Place::Settings, std::string(msg::kInSettings) + ": " + msg::PasswordOutOfRange(12345)}}},
      {"an image over its capacity",
       [](Project& p) {
         // One bit per dot gives 192 / 8 x 64 = 1536 bytes per picture, and 22 of them overrun the
         // image.
         const std::vector<std::string> full(64, Repeat('#', 192));
         for (int i = 0; i < 22; ++i) AddPicture(p, 0, 0, 0, full);  // 22 x 1536 bytes of dots
       },
       {{kError, Place::Image, msg::kImageTooLarge.str()}}},
  };
  for (const CheckCase& c : cases) {
    // A fresh project per case, so no case's findings leak into the next.
    Project p = Base();
    c.build(p);
    p.AssignIds();
    const CheckReport report = CheckProject(p);
    EXPECT_EQ(Findings(report), c.expected) << c.name;
    // A case is expected to be refused when any of its expected rows is an error.
    bool refused = false;
    for (const Seen& s : c.expected) refused |= s.severity == kError;
    EXPECT_EQ(report.HasErrors(), refused) << c.name;
    // A compile refuses exactly the projects the check finds an error in.
    auto image = CompileImage(p, BuildSources());
    // On a failed compile, its error text is added to the message to show why it refused.
    EXPECT_EQ(!image, refused) << c.name << (image ? "" : ": " + image.error());
  }
}

// The warnings about repaired values are the compile's own list of repairs,
// in the same order and words; the size is the size of the image sent.
TEST(ProjectCheck, RepairsAndSizeAreThoseOfTheCompile) {
  Project p = Base();
  // The new screen's up and down targets are set to 0 so that only the repairs built below are
  // reported.
  p.InsertScreen(4, "");
  p.screens[1].upScreen = 0;
  p.screens[1].downScreen = 0;
  // High 5 below low 10: the same register repair as in the first test, now one of several.
  auto& r = Add<CRegister>(p, 1, 0, 0);
  r.limitsOn = 1;
  r.inputHigh = 5;
  r.inputLow = 10;
  // Signed bar with full scale -3 below zero scale -1, a further repair to appear in the list.
  auto& bar = Add<CBar>(p, 1, 100, 0);
  bar.signedFlag = 1;
  bar.fullScale = -3;
  bar.zeroScale = -1;
  // Trend with full scale 0 below zero scale 10.
  auto& trend = Add<CTide>(p, 0, 0, 0);
  trend.fullScale = 0;
  trend.zeroScale = 10;
  Add<CChars>(p, 0, 0, 48, *Utf8ToGbk("温度"));
  p.alarms.texts = {*Utf8ToGbk("报警"), "B"};
  // The absent initial screen 9 adds a settings repair after the component ones.
  p.settings.initialScreen = 9;
  p.AssignIds();

  const CompiledImage compiled = CompileOk(p);
  const CheckReport report = CheckProject(p);
  EXPECT_FALSE(report.HasErrors());
  std::vector<std::string> repairs;
  for (const CompileRepair& repair : compiled.repairs) repairs.push_back(DescribeRepair(repair));
  std::vector<std::string> warnings;
  for (const CheckFinding& f : report.findings) warnings.push_back(DescribeFinding(f));
  // The check's warnings must equal the compile's repairs line for line, in order and in words.
  EXPECT_EQ(warnings, repairs);
  ASSERT_TRUE(report.imageBytes.has_value());
  // With no errors, the reported size is the byte count of the image the compile produced.
  EXPECT_EQ(*report.imageBytes, compiled.bytes.size());
}

// Errors stop a compile; the size is then that of the project without the
// components and alarm texts at fault, unless the settings are at fault.
TEST(ProjectCheck, SizeWithErrorsLeavesOutWhatIsAtFault) {
  const std::string notOnPanel = "\x81\x40";  // GBK, but outside GB2312
  // With faults set, three error sources are added: a light off the panel, a text and an alarm
  // text with a character the panel lacks. Without faults, the project holds only the parts the
  // faulty one keeps.
  const auto build = [&](bool faults) {
    Project p = Base();
    Add<CRegister>(p, 0, 0, 0);
    if (faults) Add<CLight>(p, 0, 192, 3);
    Add<CChars>(p, 0, 0, 16, *Utf8ToGbk("温度"));
    if (faults) Add<CChars>(p, 0, 0, 32, "A" + notOnPanel);
    p.alarms.texts = {"A"};
    if (faults) p.alarms.texts.push_back(notOnPanel);
    p.AssignIds();
    return p;
  };
  Project clean = build(false);
  // The size to expect: the same project with nothing at fault, compiled.
  const size_t cleanBytes = CompileOk(clean).bytes.size();

  Project faulty = build(true);
  CheckReport report = CheckProject(faulty);
  ASSERT_EQ(report.Count(kError), 3u);
  ASSERT_TRUE(report.imageBytes.has_value());
  EXPECT_TRUE(report.imageLeavesOutFaults);
  // The size leaves out the failing components and alarm text, so it equals the clean build's.
  EXPECT_EQ(*report.imageBytes, cleanBytes);
  EXPECT_EQ(SummarizeReport(report), msg::CheckSummary(3, 0) + "; " + msg::ImageBytesWithoutFaults(cleanBytes));

  // A settings fault is a fourth error, and then no size is given at all.
  faulty.settings.password = 12345;
  report = CheckProject(faulty);
  EXPECT_FALSE(report.imageBytes.has_value());
  EXPECT_EQ(SummarizeReport(report), msg::CheckSummary(4, 0) + "; " + msg::kNoImageSizeSettings.str());
}

TEST(ProjectCheck, TheSampleProjectIsSentAsItIs) {
  const Project demo = DemoProject();
  const CheckReport report = CheckProject(demo);
  EXPECT_FALSE(report.HasErrors());
  // Nothing to warn of either: every settable register can be entered.
  EXPECT_EQ(Findings(report), std::vector<Seen>{});
  // The size is compared with a compile of a second, separately made sample project.
  Project copy = DemoProject();
  ASSERT_TRUE(report.imageBytes.has_value());
  EXPECT_EQ(*report.imageBytes, CompileOk(copy).bytes.size());
}

}  // namespace
}  // namespace pv570::test
