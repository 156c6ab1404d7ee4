// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text to the text and address table's reader and applies
// what it accepts to a small project with every kind of address owner, under
// a protocol of word areas and one of byte areas: a refusal must come with
// its line and reason and change nothing; an accepted table must apply as
// one edit whose inverse gives back the project as it was, and must leave a
// project whose own table reads back as no change.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/find/ProjectTable.h"
#include "core/project/ProjectEdit.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectJson.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// Registers (settable, limited, a run of two), a dynamic text, a bar, a
// light on a bit, keys, the alarm list and the control register.
std::string SmallProject(int protocol) {
  return R"({"format": "pv570-project", "version": 1, "protocol": )" + std::to_string(protocol) + R"(,
  "settings": {"controlRegister": 180, "statusControl": 1},
  "screens": [
    {"number": 1, "description": "Start", "components": [
      {"class": "CChars", "x": 0, "y": 0, "text": "Motor ON"},
      {"class": "CRegister", "x": 64, "y": 0, "areaIndex": 1, "address": 150, "regCount": 2, "digits": 5,
       "settable": 1, "limitsOn": 1, "inputHigh": 900, "inputLow": 10, "passwordProtected": 1},
      {"class": "CDynamic", "x": 0, "y": 16, "areaIndex": 0, "address": 100, "decimalMode": 1,
       "texts": ["off", "on", "fault"], "values": [0, 1, -2], "valueStrings": ["+0", "+1", "-2"], "settable": 1},
      {"class": "CBar", "x": 100, "y": 16, "width": 16, "height": 48, "areaIndex": 0, "address": 199,
       "fullScale": 1500, "zeroScale": 0},
      {"class": "CRegister", "x": 64, "y": 32, "areaIndex": 0, "address": 200}
    ]},
    {"number": 2, "description": "Pump", "components": [
      {"class": "CLight", "x": 0, "y": 0, "areaIndex": 1, "address": 120, "bitOffset": 15},
      {"class": "CFunction", "x": 32, "y": 0, "face": 5, "action": 2, "areaIndex": 0, "address": 130,
       "value": 7},
      {"class": "CFunction", "x": 48, "y": 0, "face": 6, "action": 0, "coilOp": 3, "areaIndex": 0, "address": 9}
    ]}
  ],
  "alarms": {"address": 110, "areaIndex": 0, "texts": ["Overheat", "motor stall"]}})";
}

std::vector<pv570::Project> Projects() {
  std::vector<pv570::Project> projects;
  const pv570::Project current;
  // Modbus word areas, and a protocol whose areas hold bytes, words and
  // double words.
  for (int protocol : {3, 1}) {
    auto p = pv570::ProjectFromJsonText(SmallProject(protocol), current);
    Check(p.ok());
    p->AssignIds();
    projects.push_back(std::move(*p));
  }
  return projects;
}

// Applies in place and takes the change back: the project has no copy.
void Exercise(pv570::Project& p, std::string_view csv) {
  pv570::TableImport read = pv570::ApplyTable(p, csv);
  if (!read.edit) {
    Check(!read.refusals.empty());
    for (const pv570::TableRefusal& r : read.refusals) Check(r.line >= 1 && !r.reason.empty());
    return;
  }
  Check(read.refusals.empty());
  const std::vector<uint8_t> before = pv570::WriteProject(p);
  auto inverse = pv570::ApplyEdit(p, std::move(*read.edit));
  Check(inverse.ok());
  const pv570::TableImport again = pv570::ApplyTable(p, pv570::ExportTable(p));
  Check(again.edit.has_value() && pv570::ChangesNothing(p, *again.edit));
  Check(pv570::ApplyEdit(p, std::move(*inverse)).ok());
  Check(pv570::WriteProject(p) == before);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::vector<pv570::Project> projects = Projects();
  const std::string_view csv(reinterpret_cast<const char*>(data), size);
  for (pv570::Project& p : projects) Exercise(p, csv);
  return 0;
}
