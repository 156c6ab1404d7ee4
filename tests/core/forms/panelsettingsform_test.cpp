// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/forms/PanelSettingsForm.h"
#include "core/project/ApplyProtocol.h"
#include "core/project/Project.h"
#include "core/project/ProjectEdit.h"

namespace pv570::test {
namespace {

// Short names for the three status functions whose labels, boxes and direction fields are tested.
constexpr auto kAuto = StatusFunction::AutoChangeScreen;
constexpr auto kReport = StatusFunction::ReportScreen;
constexpr auto kClock = StatusFunction::ClockModule;

// A protocol profile and the settings after ApplyProtocol has adjusted them, built together by
// For.
struct Opened {
  ProtocolProfile profile;
  ProjectSettings settings;
};

// The profile of `code` and settings as the protocol leaves them.
Opened For(uint8_t code, ProjectSettings settings = {}) {
  // The profile starts empty and the settings start as passed; ApplyProtocol then fills the one
  // and may change the other.
  Opened s{{}, settings};
  ApplyProtocol(s.profile, s.settings, code);
  return s;
}

// A label's text as it is shown, or "-" when it is hidden.
std::string Shown(const LabelField& label) { return label.shown ? label.text : "-"; }

// Each ticked function gets a label naming its register. Registers are handed out in tick order
// from controlRegister, stride apart. On protocol 42 they are two apart (D100, D102), and a lone
// report tick takes D100. On protocol 3 with all three ticked from 65535, the 16-bit count wraps
// to 0 and 1. The area index picks the prefix ("4x" or "3x" on protocol 3).
TEST(PanelSettingsForm, RegisterLabelsFollowTheTickedFunctions) {
  struct Case {
    uint8_t code;
    uint8_t status;
    uint16_t reg;
    uint8_t area;
    const char* autoLabel;
    const char* reportLabel;
    const char* clockLabel;
  } cases[] = {
      // Protocol 42: area "D", status registers two apart.
      {42, kStatusAutoChangeScreen | kStatusReportScreen, 100, 0, "对应D100", "对应D102", "-"},
      {42, kStatusReportScreen, 100, 0, "-", "对应D100", "-"},
      {42, 0, 100, 0, "-", "-", "-"},
      // Protocol 15 writes its registers "N9:100" and has no station to set.
      {15, kStatusAutoChangeScreen, 100, 1, "对应N9:100", "-", "-"},
      // Three functions, stride 1, counted in 16 bits.
      {3, 0x07, 65535, 0, "对应4x65535", "对应4x0", "对应4x1"},
      // A clock module loaded from a file shows its register.
      {3, kStatusClockModule, 7, 1, "-", "-", "对应3x7"},
      {3, kStatusReportScreen | kStatusClockModule, 7, 1, "-", "对应3x7", "对应3x8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " status " + std::to_string(c.status));
    ProjectSettings settings;
    settings.statusControl = c.status;
    settings.controlRegister = c.reg;
    settings.controlArea = c.area;
    Opened s = For(c.code, settings);
    PanelSettingsForm form(s.profile, s.settings);
    EXPECT_EQ(Shown(form.Register(kAuto)), c.autoLabel);
    EXPECT_EQ(Shown(form.Register(kReport)), c.reportLabel);
    EXPECT_EQ(Shown(form.Register(kClock)), c.clockLabel);
  }
}

// Every setter recomputes the labels. Unticking auto moves the report label back to D100, and a
// direction field is enabled only for a ticked function.
TEST(PanelSettingsForm, LabelsFollowEachChangeAtOnce) {
  Opened s = For(42);
  PanelSettingsForm form(s.profile, s.settings);
  form.SetStatus(kAuto, true);
  form.SetControlRegister(100);
  form.SetStatus(kReport, true);
  EXPECT_EQ(Shown(form.Register(kReport)), "对应D102");
  form.SetStatus(kAuto, false);
  EXPECT_EQ(Shown(form.Register(kAuto)), "-");
  EXPECT_EQ(Shown(form.Register(kReport)), "对应D100");
  EXPECT_FALSE(form.Direction(kAuto).enabled);
  EXPECT_TRUE(form.Direction(kReport).enabled);
}

// The register, area and station fields are enabled only while some function is ticked. Protocol
// 15 keeps the station disabled and protocol 2 keeps the area disabled. Protocol 31 disables the
// status boxes themselves.
TEST(PanelSettingsForm, ControlFieldsAreEnabledOnlyWithAStatusFunction) {
  struct Case {
    uint8_t code;
    uint8_t status;
    bool boxes, reg, area, station;
  } cases[] = {
      {3, 0, true, false, false, false},
      {3, kStatusAutoChangeScreen, true, true, true, true},
      {3, kStatusClockModule, true, true, true, true},
      {15, kStatusReportScreen, true, true, true, false},
      {2, kStatusReportScreen, true, true, false, true},  // one area only
      {31, 0, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " status " + std::to_string(c.status));
    ProjectSettings settings;
    settings.statusControl = c.status;
    Opened s = For(c.code, settings);
    PanelSettingsForm form(s.profile, s.settings);
    EXPECT_EQ(form.Status(kAuto).enabled, c.boxes);
    EXPECT_EQ(form.Status(kReport).enabled, c.boxes);
    EXPECT_EQ(form.ControlRegister().enabled, c.reg);
    EXPECT_EQ(form.ControlArea().enabled, c.area);
    EXPECT_EQ(form.ControlStation().enabled, c.station);
  }
}

// On protocol 3 the clock module's box and direction are hidden, and ticking it is ignored. A
// clock bit loaded in the settings is kept on confirm, while the extra 0x40 bit is dropped.
TEST(PanelSettingsForm, TheClockModuleCannotBeSwitchedOnButStaysWhenLoaded) {
  Opened s = For(3);
  PanelSettingsForm off(s.profile, s.settings);
  EXPECT_FALSE(off.peripheralGroupShown());
  EXPECT_FALSE(off.Status(kClock).shown);
  EXPECT_FALSE(off.Direction(kClock).shown);
  off.SetStatus(kClock, true);
  EXPECT_EQ(off.ConfirmedSettings().statusControl, 0);

  s.settings.statusControl = kStatusClockModule | 0x40;
  PanelSettingsForm on(s.profile, s.settings);
  EXPECT_EQ(on.ConfirmedSettings().statusControl, kStatusClockModule);
}

// With the status boxes disabled, SetStatus does not tick the box, so the register field stays
// disabled.
TEST(PanelSettingsForm, StatusBoxesOfProtocolsWithoutStatusControlIgnoreClicks) {
  Opened s = For(31);
  PanelSettingsForm form(s.profile, s.settings);
  form.SetStatus(kAuto, true);
  EXPECT_FALSE(form.Status(kAuto).checked);
  EXPECT_FALSE(form.ControlRegister().enabled);
}

// The saver screen is enabled only while saver action 1 is chosen. The saver time list has 11
// entries and opens on entry 3.
TEST(PanelSettingsForm, SaverScreenIsEnabledWithShowScreen) {
  Opened s = For(3);
  PanelSettingsForm form(s.profile, s.settings);
  EXPECT_EQ(form.SaverAction().chosen, 0);
  EXPECT_FALSE(form.SaverScreen().enabled);
  form.ChooseSaverAction(1);
  EXPECT_TRUE(form.SaverScreen().enabled);
  form.ChooseSaverAction(0);
  EXPECT_FALSE(form.SaverScreen().enabled);
  EXPECT_EQ(form.SaverTime().entries.size(), 11u);
  EXPECT_EQ(form.SaverTime().entries.front(), "从不");
  EXPECT_EQ(form.SaverTime().entries.back(), "1小时后");
  EXPECT_EQ(form.SaverTime().chosen, 3);
}

// The register and station limits and bases come from the protocol. Protocol 42's station starts
// at 0 while the others start at 1. The password and initial-screen limits are the same for every
// protocol.
TEST(PanelSettingsForm, RangesAndBasesFollowTheProtocol) {
  struct Case {
    uint8_t code;
    int64_t regMin, regMax;
    NumBase regBase;
    int64_t stationMin, stationMax;
    NumBase stationBase;
  } cases[] = {
      {1, 0, 65535, NumBase::Hex, 1, 15, NumBase::Hex},
      {3, 1, 65535, NumBase::Decimal, 1, 247, NumBase::Decimal},
      {7, 0, 9999, NumBase::Octal, 1, 1, NumBase::Decimal},
      {24, 1, 20000, NumBase::Decimal, 1, 255, NumBase::Decimal},
      {42, 0, 12287, NumBase::Hex, 0, 255, NumBase::Hex},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.code));
    Opened s = For(c.code);
    PanelSettingsForm form(s.profile, s.settings);
    const NumField reg = form.ControlRegister();
    EXPECT_EQ(reg.minimum, c.regMin);
    EXPECT_EQ(reg.maximum, c.regMax);
    EXPECT_EQ(reg.base, c.regBase);
    const NumField station = form.ControlStation();
    EXPECT_EQ(station.minimum, c.stationMin);
    EXPECT_EQ(station.maximum, c.stationMax);
    EXPECT_EQ(station.base, c.stationBase);
    EXPECT_EQ(form.Password().maximum, 9999);
    EXPECT_EQ(form.InitialScreen().maximum, 65535);
  }
}

// Out-of-range settings are fixed when the form opens. Register 0 is raised to protocol 3's
// minimum of 1, area 9 shows as 1, saver time 40 shows as the last entry 10, and password 12345
// becomes 9999. Later setters clamp the same way (station 300 gives 247).
TEST(PanelSettingsForm, ValuesAreBroughtIntoRangeOnOpenAndAsTyped) {
  ProjectSettings settings;
  settings.controlRegister = 0;
  settings.controlArea = 9;
  settings.saverTime = 40;
  settings.password = 12345;
  Opened s = For(3, settings);
  PanelSettingsForm form(s.profile, s.settings);
  EXPECT_EQ(form.working().controlRegister, 1);
  EXPECT_EQ(form.ControlArea().chosen, 1);
  EXPECT_EQ(form.SaverTime().chosen, 10);
  EXPECT_EQ(form.Password().value, 9999);
  form.SetControlStation(300);
  EXPECT_EQ(form.working().controlStation, 247);
  form.SetPassword(10000);
  EXPECT_EQ(form.working().password, 9999);
}

// The form edits a working copy. Cancel restores it to the settings the form was opened with.
// Confirm yields a single edit whose inverse, applied back, leaves the project settings equal to
// the originals.
TEST(PanelSettingsForm, ConfirmIsOneEditAndCancelKeepsTheSettings) {
  Project project;
  project.ApplyProtocolCode(42);
  const ProjectSettings before = project.settings;

  PanelSettingsForm form(project.profile(), project.settings);
  form.SetInitialScreen(7);
  form.SetPassword(1234);
  form.ChooseSaverTime(5);
  form.ChooseSaverAction(1);
  form.SetSaverScreen(9);
  form.SetStatus(kReport, true);
  form.SetControlRegister(0x200);
  form.SetControlStation(3);
  form.ChooseControlArea(0);

  // The copy is cancelled so that the original form still holds the edits for Confirm below.
  PanelSettingsForm cancelled = form;
  cancelled.Cancel();
  EXPECT_EQ(cancelled.working(), before);

  auto inverse = ApplyEdit(project, form.Confirm());
  ASSERT_TRUE(inverse);
  const ProjectSettings& s = project.settings;
  EXPECT_EQ(s.initialScreen, 7);
  EXPECT_EQ(s.password, 1234);
  EXPECT_EQ(s.saverTime, 5);
  EXPECT_EQ(s.saverAction, 1);
  EXPECT_EQ(s.saverScreen, 9);
  EXPECT_EQ(s.statusControl, kStatusReportScreen);
  EXPECT_EQ(s.controlRegister, 0x200);
  EXPECT_EQ(s.controlStation, 3);
  // What the dialog does not show is left as it was.
  EXPECT_EQ(s.statusStride, before.statusStride);
  EXPECT_EQ(s.baudIndex, before.baudIndex);
  ASSERT_TRUE(ApplyEdit(project, std::move(*inverse)));
  EXPECT_EQ(project.settings, before);
}

}  // namespace
}  // namespace pv570::test
