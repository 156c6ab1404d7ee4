// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The image compiler: turns a project into the download image the panel
// stores at 0x8000 (layout in ImageLayout.h), together with what the
// download needs besides the image (the protocol driver and the two flags
// the records set while they are built).
//
// One call is one compile run: the character tables, the image list, the
// picture data, the glyphs and every record belong to it and start empty.
// The steps:
//
//  1. encode: every position is checked against the panel's dots; per screen
//     the trends are numbered, then every component, in list order, sizes
//     and builds its record and puts its texts, key symbols and pictures
//     into the tables; the alarm list encodes its texts last, into the same
//     character tables;
//  2. glyphs: codes are moved past the glyphs in front of them (text base,
//     key base, picture data address), and the glyphs are read: lamps and
//     key symbols built in, Chinese and ASCII from the fonts;
//  3. addresses: screen table, directory (each screen's registers after its
//     other components, sorted by row and column), dynamic text entries and
//     the alarm list;
//  4. the protocol driver of the project's protocol;
//  5. header and assembly;
//  6. capacity: an image of 32768 bytes or more is refused.
//
// The project is only read: everything a run builds (the tables, every
// component's record, the alarm list's records) belongs to the run, so
// compiling the same project twice gives the same image. Where the panel's
// rules send a value other than the project holds it (a register's input
// limits or a graph's scale entered the wrong way round, an initial or
// saver screen that no screen has), the image carries the repaired value and
// the result lists the repair; a front end may apply the list as one edit
// (RepairEdit in CompileRepairs.h).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Result.h"
#include "core/image/CompileSources.h"
#include "core/datafiles/DriverFile.h"
#include "core/components/CBase.h"
#include "core/project/CMainView.h"
#include "core/project/Project.h"

namespace pv570 {

// What went into the image, for a summary line.
struct CompileSummary {
  size_t screens = 0;
  size_t components = 0;
  size_t lampGlyphs = 0;  // 4 when a screen holds a light, else 0
  size_t keyGlyphs = 0;
  size_t chineseGlyphs = 0;
  size_t asciiGlyphs = 0;
  size_t pictureBytes = 0;
  size_t dynamicTextBytes = 0;
  size_t alarmTexts = 0;  // 0 when the alarm list is not in the image
  // The setting named no screen: the first screen's number was sent.
  bool initialScreenCorrected = false;
  bool saverScreenCorrected = false;
};

// A value sent other than the project holds it.
struct CompileRepair {
  enum class Target { Component, Settings };
  Target target = Target::Component;
  // The component: its screen, its position in the screen's list (counted
  // from 1), its kind and its identity. Unset for a setting.
  uint16_t screenNumber = 0;
  ScreenId screenId = 0;
  size_t position = 0;
  uint8_t kind = 0;
  ComponentId componentId = 0;
  // The field's name, as in the JSON form ("inputHigh", "initialScreen").
  std::string field;
  int64_t oldValue = 0;
  int64_t newValue = 0;

  bool operator==(const CompileRepair&) const = default;
};

// The repair in the user's words (from the message table): the screen and
// component, or the settings, the field, the old and the new value.
std::string DescribeRepair(const CompileRepair& repair);

struct CompiledImage {
  // The image as sent: starts 0xFF 0xFF, at most 32767 bytes.
  std::vector<uint8_t> bytes;
  // 1 a register's input limits, 3 a graph's scale was repaired (the higher
  // one set last wins); 0 when nothing was repaired.
  uint8_t limitWarning = 0;
  // A register or function key asks the panel password (header byte 35).
  bool passwordUsed = false;
  // The driver the link sends when the panel does not run it yet.
  DriverRecord driver;
  // What was sent repaired, in the order of the screens and components,
  // the settings last.
  std::vector<CompileRepair> repairs;
  CompileSummary summary;

  // The download asks msg::kLimitWarning before sending.
  bool AsksLimitQuestion() const { return limitWarning >= 1 && limitWarning <= 3; }
};

// Compiles the project with the fonts and driver of `sources`. Fails with
// the message the user sees, and then sends nothing:
//  - a component or alarm text holding a character the panel cannot show,
//    named with its screen and component (or the alarm list);
//  - a screen of more than 255 components, an alarm list of more than 255
//    texts (their counts are one byte in the image);
//  - a component whose kind code is not its class's (a damaged file), or
//    whose position lies off the panel's 192 x 64 dots (a record holds each
//    coordinate in one byte), named with its screen and component;
//  - a password above 9999, a screen-saver delay index above 10, a baud,
//    data bits, stop bits, parity or link type index outside its list
//    (values the panel settings cannot hold, which the header has no form
//    for);
//  - a missing or damaged font file ("请确认文件…是否存在!"), a missing
//    driver file ("文件…不存在!"), a protocol without a driver
//    ("此协议不存在!");
//  - an image of 32768 bytes or more ("画面数据容量超过上限！").
Result<CompiledImage> CompileImage(const Project& project, CompileSources& sources);

}  // namespace pv570
