// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One place a find stopped at: a text or a PLC address of the project, with
// what an editor needs to show it (the screen, the component to select) and
// to list it (where it is, which field, what it holds).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/check/AddressList.h"
#include "core/components/CBase.h"
#include "core/project/CMainView.h"

namespace pv570 {

// The stable names of the fields a hit can be in; they also key the rows of
// the text and address table.
namespace field {
inline constexpr const char* kDescription = "description";  // a screen's description
inline constexpr const char* kText = "text";                // a text component
inline constexpr const char* kRows = "texts";               // a dynamic text's row
inline constexpr const char* kAlarmText = "alarmText";      // a text of the alarm list
inline constexpr const char* kAddress = "address";          // a component's PLC address
inline constexpr const char* kAlarmCoil = "alarmCoil";      // the alarm list's start coil
inline constexpr const char* kControlRegister = "controlRegister";  // the word the PLC names the screen in
inline constexpr const char* kScreenReport = "screenReport";        // the word the panel reports its screen in
inline constexpr const char* kClock = "clock";                      // the word of the clock module
}  // namespace field

struct FindHit {
  // 0 for the alarm list and the settings, which belong to no screen.
  uint16_t screenNumber = 0;
  ScreenId screenId = 0;
  // 0 when the hit is not in a component; `position` is then 0 as well,
  // else the component's place in its screen's list, from 1.
  ComponentId componentId = 0;
  size_t position = 0;
  uint8_t kind = 0;
  // Where it is, in the user's language: "1号画面第2个寄存器", "报警列表第3条".
  std::string where;
  // One of the names in `field`; FieldLabel gives the user's word for it.
  std::string field;
  // The row of a dynamic text or the alarm list's text, from 0.
  std::optional<size_t> row;
  // The text (UTF-8) or the address as the pages show it ("D100", "M10.3").
  std::string shown;
  // Set for an address hit: the address list's entry, with the access.
  std::optional<AddressEntry> address;
};

// The user's word for a field name of `field` ("文字", "内容", ...).
std::string FieldLabel(const std::string& fieldName);

}  // namespace pv570
