// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who reads or writes each point of an image, and what its word can hold:
// what a person needs beside the value to tell one point from another, and
// the range a value typed for it must keep to (the PLC's register has no
// room for more, and a link would cut it).

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/simulator/VirtualPanel.h"

namespace pv570 {

struct PanelImage;

enum class PanelPointUser : uint8_t {
  Register, DynamicText, Bar, Trend, Light, Key, AlarmList, ControlRegister, ScreenReport
};

struct PanelPointUse {
  PanelPointUser user = PanelPointUser::Register;
  int screen = 0;  // the screen's number; 0 for the alarm list and the panel's own words
  int alarm = 0;   // the alarm list's text, from 1
  bool operator==(const PanelPointUse&) const = default;
};

struct PanelPointInfo {
  std::vector<PanelPointUse> uses;  // screens in image order, then the alarms and the panel's own words
  // The widest word a user reads or writes (2 or 4 bytes); 0 for a bit.
  int bytes = 0;
  // Users that take the word as a signed number, and as an unsigned one
  // (a key's value and a dynamic text's row may be either).
  bool signedUse = false;
  bool unsignedUse = false;
};

std::map<PlcPoint, PanelPointInfo> PanelPointUses(const PanelImage& image);

// The numbers the point's word holds for all its users: a 16- or 32-bit
// register from its signed least to its unsigned most as its users take it.
// A point no user names (a values file brought it) may hold any 32-bit number.
std::pair<int64_t, int64_t> PanelWordRange(const PanelPointInfo& info);

}  // namespace pv570
