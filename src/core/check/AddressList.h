// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The address list: every PLC address the project reads or writes, with the
// component (or the alarm list, or the panel's control register) that uses
// it. Addresses are shown as the pages show them: in the protocol's base
// (hexadecimal, octal or decimal, by the same rules as the address fields),
// area names from the list the page offers for that component, and for the
// parameter-addressed protocol the device group, the parameter's name and
// its number.
//
// What each kind does with its address:
//   register, dynamic text   read; read and written with "设定"
//   bar graph, trend graph   read
//   indicator light          read (one bit: the offset within the word)
//   function key             written by "设定线圈" (a coil) and "设定寄存器"
//                            (a register); a screen jump has no address
//   alarm list               read: a run of coils from the start coil, one
//                            per text
//   the panel's own words    each word of the control register's run the
//                            panel uses, with what it is for: the control
//                            register, read while "自动变换显示画面" is on;
//                            the screen shown, written while "报告当前画面号"
//                            is on; the clock, written while "使用时钟模块"
//                            is on. Each function that is on takes the next
//                            word ("statusStride" addresses on), so the
//                            list shows the words the panel really uses.
// Texts and pictures have none.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/components/CBase.h"
#include "core/forms/FieldState.h"
#include "core/project/CMainView.h"
#include "core/project/Project.h"
#include "core/project/ProjectSettings.h"

namespace pv570 {

enum class AddressAccess : uint8_t { Read = 1, Write = 2, ReadWrite = 3 };

struct AddressEntry {
  enum class Owner : uint8_t { Component, AlarmList, ControlRegister };
  // What the panel does with a word of the control register's run.
  enum class PanelWord : uint8_t { ScreenChosen, ScreenShown, Clock };

  Owner owner = Owner::Component;
  // For Owner::ControlRegister: which of the panel's words this is.
  PanelWord word = PanelWord::ScreenChosen;
  // The component: its screen, its place in the screen's list (from 1), its
  // kind, identity and position in dots.
  uint16_t screenNumber = 0;
  ScreenId screenId = 0;
  size_t position = 0;
  uint8_t kind = 0;
  ComponentId componentId = 0;
  int32_t x = 0;
  int32_t y = 0;

  uint8_t station = 0;
  std::string area;  // ASCII: the area (or device group) name
  uint16_t address = 0;
  NumBase base = NumBase::Decimal;
  uint8_t subAddress = 0;
  // The bit within the addressed word (light, alarm list start coil).
  std::optional<uint8_t> bit;
  // Registers read as one number, or the alarm list's coils.
  size_t count = 1;
  // The parameter-addressed protocol: the parameter's name (ASCII).
  std::string parameter;
  AddressAccess access = AddressAccess::Read;

  bool operator==(const AddressEntry&) const = default;
};

// Screens and their components in list order, then the alarm list (when it
// holds a text), then the panel's own words (those it uses).
std::vector<AddressEntry> ListAddresses(const Project& project);
// The entry of component `index` of `screen`; none for a text, a picture or
// a key that jumps.
std::optional<AddressEntry> ComponentAddress(const ProtocolProfile& profile, const CMainView& screen, size_t index);
// The panel's own words, in the order of the control register's run.
std::vector<AddressEntry> PanelWordAddresses(const Project& project);
// The distance of a panel word from the control register, in addresses.
int PanelWordOffset(const ProjectSettings& settings, AddressEntry::PanelWord word);

// The address in its base, as the page shows it ("1A" hexadecimal, "17"
// octal, "100" decimal).
std::string FormatAddress(uint16_t address, NumBase base);
const char* AccessLabel(AddressAccess access);
// Whose address it is: "1号画面第2个寄存器", "报警列表", and for the panel's
// words what each is for ("控制寄存器: 报告当前画面号").
std::string DescribeOwner(const AddressEntry& entry);

// The column headers (in the user's language), and the cells of one entry,
// in one order: screen, component, position, station, area, address,
// sub-address, offset, count, parameter, access. Cells are UTF-8; a
// screen-less owner leaves the screen and position empty.
std::vector<std::string> AddressColumns();
std::vector<std::string> AddressCells(const AddressEntry& entry);

// The list as CSV (RFC 4180: comma-separated, CRLF line ends, a field
// holding a comma, quote or line break quoted with its quotes doubled),
// UTF-8, headers first. Headers and cells alike are in the user's language.
std::string AddressListCsv(const std::vector<AddressEntry>& entries);
// One CSV record of fields, CRLF-terminated.
std::string CsvRecord(const std::vector<std::string>& fields);

}  // namespace pv570
