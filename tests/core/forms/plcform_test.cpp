// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "core/datafiles/DataFileMessages.h"
#include "core/forms/PlcForm.h"
#include "core/project/LinkDefaults.h"

namespace pv570::test {
namespace {

// Fills the list with codes 1 through 44 in order, so a code always sits at list position code
// minus one; for example, position 13 holds code 14.
std::vector<uint8_t> AllProtocols() {
  std::vector<uint8_t> codes(44);
  std::iota(codes.begin(), codes.end(), uint8_t{1});
  return codes;
}

// A form over every protocol, opened on `code` with the given settings.
PlcForm FormOn(uint8_t code, ProjectSettings settings = {}) {
  // The form is opened by list position, not by code, hence code - 1: code 44 opens at position
  // 43.
  return PlcForm(AllProtocols(), static_cast<uint8_t>(code - 1), settings);
}

// Copies the string_view entries into owned strings so they compare directly with vectors of
// std::string and with a control's entries.
std::vector<std::string> Strings(std::span<const std::string_view> list) {
  return {list.begin(), list.end()};
}

TEST(PlcForm, ChoosingAProtocolBringsItsListsDefaultsAndFields) {
  struct Case {
    uint8_t code;
    size_t bauds;
    const char* baud;  // the selected entry
    uint8_t dataBits, stopBits, parity, linkType;
    bool station, timeout;
    uint16_t timeoutValue;
  } cases[] = {
      {2, 2, "9600", 1, 0, 2, 1, false, true, 10000},
      {3, 7, "19200", 1, 0, 2, 0, false, true, 500},
      {5, 5, "9600", 0, 1, 2, 0, false, false, 77},
      {7, 5, "9600", 1, 0, 1, 0, false, false, 77},
      {14, 7, "19200", 1, 0, 0, 0, true, false, 77},
      {18, 7, "38400", 1, 0, 0, 0, false, false, 77},
      {21, 7, "19200", 1, 0, 2, 0, true, false, 77},
      {31, 7, "9600", 1, 0, 0, 0, true, false, 77},
      {34, 7, "19200", 1, 0, 2, 0, false, true, 500},
  };
  // Every case opens on protocol 44 with a stored timeout of 77 and link type 1, then switches, so
  // each case tests a change of protocol rather than an opening. The expected 77 for protocols
  // with a hidden timeout field shows the stored value is left alone there. Protocols 2, 3 and 34
  // replace it with their own 10000 or 500. The link type becomes 1 for protocol 2 and 0 for the
  // others listed.
  for (const Case& c : cases) {
    SCOPED_TRACE("protocol " + std::to_string(c.code));
    ProjectSettings s;
    s.timeout = 77;
    s.linkType = 1;
    PlcForm form = FormOn(44, s);
    form.ChoosePosition(c.code - 1);
    EXPECT_EQ(form.code(), c.code);
    const ProjectSettings& w = form.working();
    // ASSERT rather than EXPECT, because the next line indexes BaudEntries with the working index
    // and must not run when the list has the wrong size.
    ASSERT_EQ(form.BaudEntries().size(), c.bauds);
    EXPECT_EQ(form.BaudEntries()[w.baudIndex], c.baud);
    EXPECT_EQ(w.dataBitsIndex, c.dataBits);
    EXPECT_EQ(w.stopBitsIndex, c.stopBits);
    EXPECT_EQ(w.parityIndex, c.parity);
    EXPECT_EQ(w.linkType, c.linkType);
    EXPECT_EQ(form.stationShown(), c.station);
    EXPECT_EQ(form.timeoutShown(), c.timeout);
    EXPECT_EQ(w.timeout, c.timeoutValue);
    // What the dialog's controls show.
    EXPECT_EQ(form.Protocol().chosen, c.code - 1);
    // The baud control must hold the same entries as BaudEntries, and its chosen item must equal
    // the working baudIndex, so the control and the settings stay in step.
    EXPECT_EQ(form.Baud().entries, Strings(form.BaudEntries()));
    EXPECT_EQ(form.Baud().chosen, w.baudIndex);
    EXPECT_EQ(form.Parity().chosen, c.parity);
    EXPECT_EQ(form.Station().shown, c.station);
    // The timeout field always spans 0 to 65535 in decimal. Its last flag follows timeoutShown,
    // while the flag before it is true in every case.
    EXPECT_EQ(form.Timeout(), (NumField{c.timeoutValue, 0, 65535, NumBase::Decimal, true, c.timeout}));
  }
}

// Protocol 9 offers all seven baud rates, while the table above shows protocols with two or five.
// The other four lists are fixed.
TEST(PlcForm, ListsAreTheSameForEveryProtocolButTheBaudRates) {
  PlcForm form = FormOn(9);
  EXPECT_EQ(Strings(form.DataBitsEntries()), (std::vector<std::string>{"7位", "8位"}));
  EXPECT_EQ(Strings(form.StopBitsEntries()), (std::vector<std::string>{"1位", "2位"}));
  EXPECT_EQ(Strings(form.ParityEntries()), (std::vector<std::string>{"无校验", "奇校验", "偶校验"}));
  EXPECT_EQ(Strings(form.LinkTypeEntries()), (std::vector<std::string>{"232", "485"}));
  EXPECT_EQ(Strings(form.BaudEntries()),
            (std::vector<std::string>{"1200", "2400", "4800", "9600", "19200", "38400", "115200"}));
  // There is one name per code passed in, so 44 entries. Entry 40, which is code 41, is empty.
  const auto names = form.ProtocolEntries();
  ASSERT_EQ(names.size(), 44u);
  EXPECT_EQ(names[1], "西门子S7-200 系列");
  EXPECT_EQ(names[40], "");
}

// Choosing protocol 15 (position 14) keeps the stored link type 1, while protocol 16 (position 15)
// resets it to 0.
TEST(PlcForm, ProtocolFifteenKeepsTheLinkType) {
  ProjectSettings s;
  s.linkType = 1;
  PlcForm form = FormOn(1, s);
  form.ChoosePosition(14);
  EXPECT_EQ(form.working().linkType, 1);
  form.ChoosePosition(15);
  EXPECT_EQ(form.working().linkType, 0);
}

// On opening, stored indexes past a list are clamped to the last entry. Protocol 5 has five rates,
// so baud 6 becomes 4 ("19200"). Parity 9 becomes 2 of three entries, and link type 4 becomes 1 of
// two. Confirm carries the clamped 4, not the stored 6.
TEST(PlcForm, StoredIndexesPastTheListSelectTheLastEntry) {
  ProjectSettings s;
  s.baudIndex = 6;
  s.parityIndex = 9;
  s.linkType = 4;
  const PlcForm form = FormOn(5, s);
  EXPECT_EQ(form.BaudEntries()[form.working().baudIndex], "19200");
  EXPECT_EQ(form.working().parityIndex, 2);
  EXPECT_EQ(form.working().linkType, 1);
  EXPECT_EQ(form.Confirm()->settings.baudIndex, 4);

  // The same holds for the protocol position and for choices from a list.
  PlcForm far(AllProtocols(), 200, s);
  // Position 200 is past the 44 entries, so the form opens on the last one, code 44. Baud 99
  // likewise lands on 6, the last of that protocol's seven rates.
  EXPECT_EQ(far.code(), 44);
  far.ChooseBaud(99);
  EXPECT_EQ(far.working().baudIndex, 6);
}

TEST(PlcForm, TypedStationIsBroughtIntoTheProtocolsRange) {
  struct Case {
    uint8_t code;
    int64_t typed;
    uint8_t station;
  } cases[] = {
      {21, 0, 1}, {21, 300, 247}, {21, 247, 247}, {21, 85, 85},
      {14, 300, 255}, {14, 0, 0}, {14, 255, 255}, {31, 65535, 255}, {14, -3, 0},
  };
  // Each protocol has its own station range. Protocol 21 keeps 1 to 247, while 14 and 31 keep 0 to
  // 255. Typed values outside the range are clamped: 300 gives 247 under 21, -3 gives 0 and 65535
  // gives 255.
  for (const Case& c : cases) {
    SCOPED_TRACE("protocol " + std::to_string(c.code) + " typed " + std::to_string(c.typed));
    PlcForm form = FormOn(c.code);
    form.SetStation(c.typed);
    EXPECT_EQ(form.working().plcStation, c.station);
  }
}

// Opening applies protocol 21's range to the stored station, so 0 rises to 1 and 250 falls to 247.
// Protocol 14 accepts 250 as stored.
TEST(PlcForm, OpeningOnProtocol21CorrectsAStationItRefuses) {
  ProjectSettings s;
  s.plcStation = 0;
  EXPECT_EQ(FormOn(21, s).working().plcStation, 1);
  s.plcStation = 250;
  EXPECT_EQ(FormOn(21, s).working().plcStation, 247);
  EXPECT_EQ(FormOn(14, s).working().plcStation, 250);
}

TEST(PlcForm, ConfirmTakesTheLinkValuesAndTheTimeoutOnlyWhereShown) {
  ProjectSettings s;
  s.password = 1234;
  s.initialScreen = 7;
  s.timeout = 42;
  s.plcStation = 9;

  PlcForm form = FormOn(6, s);
  form.ChoosePosition(13);  // protocol 14
  form.SetStation(12);
  form.ChooseParity(1);
  // Password and initial screen are not edited by this form, so Confirm passes them through.
  // Protocol 14 hides its timeout, so the stored 42 is kept.
  auto choice = form.Confirm();
  ASSERT_TRUE(choice.ok());
  EXPECT_EQ(choice->code, 14);
  EXPECT_EQ(choice->position, 13);
  EXPECT_EQ(choice->settings.plcStation, 12);
  EXPECT_EQ(choice->settings.parityIndex, 1);
  EXPECT_EQ(choice->settings.password, 1234);
  EXPECT_EQ(choice->settings.initialScreen, 7);
  EXPECT_EQ(choice->settings.timeout, 42);

  // Protocol 6 has no station field: the station is the working value.
  PlcForm six = FormOn(6, s);
  // With no station field shown, no SetStation happens, and the opening station 9 is what Confirm
  // returns.
  EXPECT_EQ(six.Confirm()->settings.plcStation, 9);

  // The timeout of a protocol passed on the way is not kept.
  PlcForm passing = FormOn(6, s);
  // Choosing protocol 2 sets the working timeout to 10000. Protocol 6 hides the field, so Confirm
  // returns the opening 42, not the value left from protocol 2. Protocol 3 shows the field, so a
  // typed 800 is taken.
  passing.ChoosePosition(1);  // protocol 2: timeout 10000
  passing.ChoosePosition(5);  // protocol 6
  EXPECT_EQ(passing.Confirm()->settings.timeout, 42);
  passing.ChoosePosition(2);  // protocol 3
  passing.SetTimeout(800);
  EXPECT_EQ(passing.Confirm()->settings.timeout, 800);
}

TEST(PlcForm, ConfirmBecomesOneEditWithAnExactInverse) {
  Project project;
  project.open = true;
  project.ApplyProtocolCode(6);
  project.settings.plcStation = 3;

  // Position 5 is code 6, the project's own protocol, so confirming without edits must report no
  // change.
  PlcForm form(AllProtocols(), 5, project.settings);
  auto unchanged = form.Confirm();
  ASSERT_TRUE(unchanged.ok());
  EXPECT_FALSE(unchanged->Changes(project));

  form.ChoosePosition(20);  // protocol 21
  form.SetStation(85);
  auto choice = form.Confirm();
  ASSERT_TRUE(choice.ok());
  ASSERT_TRUE(choice->Changes(project));
  const ProjectSettings before = project.settings;
  // On success, ApplyEdit returns the inverse edit. Applying that inverse must restore code 6 and
  // settings equal to the copy taken before.
  auto inverse = ApplyEdit(project, choice->ToEdit());
  ASSERT_TRUE(inverse.ok()) << inverse.error();
  EXPECT_EQ(project.protocolCode(), 21);
  EXPECT_EQ(project.settings.plcStation, 85);
  // After the switch, the project's profile for protocol 21 narrows its station range to the
  // chosen station, here 85 to 85.
  EXPECT_EQ(project.profile().stationMin, 85);
  EXPECT_EQ(project.profile().stationMax, 85);
  ASSERT_TRUE(ApplyEdit(project, std::move(*inverse)).ok());
  EXPECT_EQ(project.protocolCode(), 6);
  EXPECT_EQ(project.settings, before);
}

TEST(PlcForm, CancelRestoresTheValuesItOpenedWith) {
  ProjectSettings s;
  s.baudIndex = 2;
  s.plcStation = 40;
  // The form opens on protocol 14 with baud 2 and station 40. It then changes protocol and baud,
  // and Cancel must bring back both the code and every working setting.
  PlcForm form = FormOn(14, s);
  form.ChoosePosition(1);
  form.ChooseBaud(1);
  form.Cancel();
  EXPECT_EQ(form.code(), 14);
  EXPECT_EQ(form.working(), s);
}

TEST(PlcForm, OpensOnTheProjectsProtocolElseOnTheRememberedPosition) {
  DriverList drivers;
  drivers.available = {3, 14, 21};
  drivers.selectedPosition = 2;
  Project project;
  project.SetProtocolCode(14);
  // The available codes are {3, 14, 21}. Code 14 is present, so the form opens on it. Code 6 is
  // absent, so the form falls back to the remembered position 2, which holds code 21.
  EXPECT_EQ(PlcForm::ForProject(project, drivers).code(), 14);
  project.SetProtocolCode(6);
  EXPECT_EQ(PlcForm::ForProject(project, drivers).code(), 21);
}

TEST(PlcForm, WithoutProtocolsNothingCanBeConfirmed) {
  // With an empty list, the requested position 3 becomes -1 and the list is hidden. Choosing a
  // position cannot select anything, so Confirm fails with the driver-list message.
  PlcForm form({}, 3, ProjectSettings{});
  EXPECT_FALSE(form.protocolListShown());
  EXPECT_EQ(form.position(), -1);
  form.ChoosePosition(2);
  const auto choice = form.Confirm();
  ASSERT_FALSE(choice.ok());
  EXPECT_EQ(choice.error(), msg::kDriverListError);
}

TEST(PlcForm, StatusTextNamesTheProtocolAndDriverVersion) {
  // The status text is the protocol's name, a dot, and the driver version: code 3 with version 12
  // gives "Modbus RTU.12".
  EXPECT_EQ(ProtocolStatusText(3, 12), "Modbus RTU.12");
}

}  // namespace
}  // namespace pv570::test
