// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/find_support.h"

#include <gtest/gtest.h>

#include "core/components/CBar.h"
#include "core/components/CChars.h"
#include "core/components/CDynamic.h"
#include "core/components/CFunction.h"
#include "core/components/CLight.h"
#include "core/components/CRegister.h"
#include "core/project/ProjectEdit.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectSettings.h"
#include "support/compile_support.h"

namespace pv570::test {

// Screens come from NewProject(3) plus one inserted screen, and components are added in a fixed
// order per screen. That order sets the ordinals in hit names: the register added third on screen
// 1 is named "第3个寄存器". Inserting or reordering these calls changes expected strings across the
// find, replace and table tests.
Project FindSample() {
  Project p = NewProject(3);
  p.InsertScreen(2, "Pump room");
  p.screens[0].description = "Start \xC6\xF4\xB6\xAF";  // "Start 启动"
  Add<CChars>(p, 0, 0, 0, "Motor ON");
  // The dynamic text sits at 100 and the bar at 199, the two ends of the 4x100..199 block that the
  // range and move tests use.
  auto& dyn = Add<CDynamic>(p, 0, 0, 16, "motor off");
  dyn.texts[1] = "Motor fault";
  dyn.values[1] = 2;
  dyn.valueStrings[1] = "2";
  dyn.address = 100;
  auto& reg = Add<CRegister>(p, 0, 64, 0);
  reg.address = 150;
  // Two registers from 150 make it cover 150 and 151, so a query for 4x151 finds it and a move
  // that ends past the last register is refused.
  reg.regCount = 2;
  reg.settable = 1;
  Add<CBar>(p, 0, 100, 16).address = 199;
  Add<CRegister>(p, 0, 64, 32).address = 200;  // outside the block of 100..199
  auto& light = Add<CLight>(p, 1, 0, 0);
  light.address = 120;
  light.bitOffset = 3;
  auto& key = Add<CFunction>(p, 1, 32, 0);
  key.action = 2;  // set register
  key.address = 130;
  Add<CChars>(p, 1, 0, 32, "\xB1\xC3\xC6\xF4\xB6\xAF");  // "泵启动"
  p.alarms.texts = {"Overheat", "motor stall"};
  p.alarms.address = 110;
  p.settings.statusControl = kStatusReportScreen;
  p.settings.controlRegister = 180;
  // Ids are assigned only after every component exists; hits and table keys carry these ids.
  p.AssignIds();
  return p;
}

std::vector<uint8_t> Saved(const Project& project) { return WriteProject(project); }

// EXPECT rather than ASSERT records a refused edit without leaving the test, and an empty batch is
// returned so the caller can still go on.
Edit ApplyOk(Project& project, Edit edit) {
  auto inverse = ApplyEdit(project, std::move(edit));
  EXPECT_TRUE(inverse.ok()) << inverse.error();
  return inverse ? std::move(*inverse) : Edit{EditBatch{}};
}

}  // namespace pv570::test
