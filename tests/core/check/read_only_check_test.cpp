// SPDX-License-Identifier: GPL-3.0-or-later
// The check warns where the panel would write into a read-only Modbus area:
// a settable register or a key there, or the screen report or the clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/check/AddressListMessages.h"
#include "core/check/CheckMessages.h"
#include "core/check/ProjectCheck.h"
#include "core/components/CFunction.h"
#include "core/components/CRegister.h"
#include "core/components/ComponentMessages.h"
#include "core/forms/FormMessages.h"
#include "core/project/ProjectSettings.h"
#include "support/compile_support.h"

namespace pv570::test {
namespace {

// Runs the check and keeps only warning lines, in order. Errors are dropped, so the cases compare
// warnings alone.
std::vector<std::string> Warnings(const Project& p) {
  std::vector<std::string> lines;
  for (const CheckFinding& f : CheckProject(p).findings) {
    if (f.severity == CheckSeverity::Warning) lines.push_back(DescribeFinding(f));
  }
  return lines;
}

TEST(ReadOnlyCheck, ValuesThePanelWritesIntoAReadOnlyAreaAreWarnedOf) {
  // Expected lines for a register and a key at the first place on screen 1 writing into 3x.
  const std::string register3x = msg::ComponentPlace(1, 1, 2) + ": " + msg::ReadOnlyAreaWritten("3x");
  const std::string key3x = msg::ComponentPlace(1, 1, 4) + ": " + msg::ReadOnlyAreaWritten("3x");
  // Builds a settings line naming the panel word's owner and the address it would be written to.
  const auto inSettings = [](const Text& word, const std::string& address) {
    return msg::kInSettings.str() + ": " + msg::PanelWordReadOnly(word.str(), address);
  };
  // The protocol decides which area each areaIndex names, so the same index can be read-only in
  // one case and writable in another.
  struct ReadOnlyCase {
    const char* name;
    uint8_t protocol;
    std::function<void(Project&)> make;
    std::vector<std::string> warnings;
  };
  const ReadOnlyCase cases[] = {
      {"settable register in 3x", 19,
       [](Project& p) {
         auto& r = Add<CRegister>(p, 0, 0, 0);
         r.areaIndex = 0;
         r.settable = 1;
       },
       {register3x}},
      {"a register in 3x that is only read", 19, [](Project& p) { Add<CRegister>(p, 0, 0, 0).areaIndex = 0; }, {}},
      {"settable register in 4x", 19,
       [](Project& p) {
         auto& r = Add<CRegister>(p, 0, 0, 0);
         r.areaIndex = 1;
         r.settable = 1;
       },
       {}},
      {"a key setting a 3x register", 3,
       [](Project& p) {
         // Under protocol 3, the case name puts areaIndex 1 in 3x; action 2 has the key set a
         // register there.
         auto& k = Add<CFunction>(p, 0, 0, 0);
         k.action = 2;
         k.areaIndex = 1;
       },
       {key3x}},
      {"the screen report in 3x", 19,
       [](Project& p) {
         // Reporting the shown screen writes to control register 100 in 3x, expected as "3x100".
         p.settings.statusControl = kStatusReportScreen;
         p.settings.controlArea = 0;
         p.settings.controlRegister = 100;
       },
       {inSettings(msg::kScreenShownOwner, "3x100")}},
      {"the PLC's screen in 3x is only read; the clock after it is written", 19,
       [](Project& p) {
         // The PLC's screen number at 100 is only read, so only the clock, at the next word 101,
         // is warned of.
         p.settings.statusControl = kStatusAutoChangeScreen | kStatusClockModule;
         p.settings.controlArea = 0;
         p.settings.controlRegister = 100;
       },
       {inSettings(msg::kClockOwner, "3x101")}},
      {"the screen report in 4x", 3,
       [](Project& p) {
         // With protocol 3, areaIndex 0 is not read-only, so nothing is expected.
         p.settings.statusControl = kStatusReportScreen;
         p.settings.controlArea = 0;
       },
       {}},
  };
  for (const ReadOnlyCase& c : cases) {
    // The down target and status bits are cleared first, so only what a case sets can draw a
    // warning.
    Project p = NewProject(c.protocol);
    p.screens[0].downScreen = 0;
    p.settings.statusControl = 0;
    c.make(p);
    p.AssignIds();
    EXPECT_EQ(Warnings(p), c.warnings) << c.name;
  }
}

}  // namespace
}  // namespace pv570::test
