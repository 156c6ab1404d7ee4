// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The project check: everything a download of the project would refuse or
// send other than the project holds it, found at once instead of one
// message at a time, each finding naming where it is.
//
// The check asks the image compiler's own parts rather than restating
// their rules: every component builds its record and encodes its texts as
// in a compile (so a character the panel cannot show, a text its record
// cannot carry and a repaired limit or scale are found exactly where a
// download would find them), the header builder judges the settings, and
// a whole compile with blank fonts and no driver gives the image's size,
// which depends on neither. Unlike a compile, it goes on past the first
// fault. The project is only read.
//
// Severity:
//  - error: a download would refuse the project (a character the panel
//    cannot show, a text longer than its record can count, a position off
//    the panel, more than 255 components on a screen or alarm texts, a
//    damaged kind code, a setting the header has no form for, an image over
//    32767 bytes);
//  - warning: the download sends a repaired value (input limits, graph
//    scales, start-up and saver screens naming no screen) or the panel
//    would show the project other than the editor does (a component
//    sticking out of the canvas, a text longer than the panel shows, a key
//    jump or an up/down target that names no screen, a settable register or
//    dynamic text that cannot be entered because a key of its screen takes
//    SET), or a value the panel writes would never reach the PLC (a settable
//    register, a key, the screen report or the clock in a read-only Modbus
//    area, 1x or 3x).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/components/CBase.h"
#include "core/project/CMainView.h"
#include "core/project/Project.h"

namespace pv570 {

enum class CheckSeverity : uint8_t { Error, Warning };

struct CheckFinding {
  // What the finding is about. Screen and component fields are set for
  // Component (all of them) and Screen (number and id); alarmText for
  // AlarmList (counted from 1; 0 for the list as a whole).
  enum class Place : uint8_t { Component, Screen, AlarmList, Settings, Image };

  CheckSeverity severity = CheckSeverity::Error;
  Place place = Place::Image;
  uint16_t screenNumber = 0;
  ScreenId screenId = 0;
  size_t position = 0;  // in the screen's list, counted from 1
  uint8_t kind = 0;
  ComponentId componentId = 0;
  int32_t x = 0;
  int32_t y = 0;
  size_t alarmText = 0;
  // The reason, from the message table, without the place.
  std::string reason;

  bool operator==(const CheckFinding&) const = default;
};

struct CheckReport {
  // Screens and their components in list order, then the alarm list, the
  // settings and the image.
  std::vector<CheckFinding> findings;
  // The size of the image a download would send. When errors stop the
  // compile, the size of what compiles without the components and alarm
  // texts at fault (imageLeavesOutFaults); unset when not even that
  // compiles (noImageReason says why) or when the image is too large (a
  // finding says so).
  std::optional<size_t> imageBytes;
  bool imageLeavesOutFaults = false;
  std::string noImageReason;

  size_t Count(CheckSeverity severity) const;
  // A download would refuse the project.
  bool HasErrors() const { return Count(CheckSeverity::Error) > 0; }
};

CheckReport CheckProject(const Project& project);

// The report in one line: the number of errors and warnings (or that all is
// well), then the image's size or why there is none ("2个错误, 0个警告;
// 不计出错的部分, 画面数据共N字节(上限32767字节)").
std::string SummarizeReport(const CheckReport& report);
// The place of a finding in the user's words ("1号画面第2个寄存器",
// "报警列表第3条", "工程设置"); empty for the image as a whole.
std::string DescribePlace(const CheckFinding& finding);
// One line: the place, then the reason (msg::InComponent and its kin).
std::string DescribeFinding(const CheckFinding& finding);
const char* SeverityLabel(CheckSeverity severity);

}  // namespace pv570
