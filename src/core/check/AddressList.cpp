// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/AddressList.h"

#include <algorithm>
#include <cstdio>

#include "core/check/AddressListMessages.h"
#include "core/components/CBarTide.h"
#include "core/components/CDynamic.h"
#include "core/components/CFunction.h"
#include "core/components/CLight.h"
#include "core/components/CRegister.h"
#include "core/components/ComponentMessages.h"
#include "core/forms/AddressRule.h"
#include "core/project/ProjectSettings.h"
#include "core/project/StatusWord.h"
#include "core/protocol/ParamCode.h"

namespace pv570 {
namespace {

// The entry of one component, as its page offers its areas.
class ComponentEntry {
 public:
  // Holds references only, so the profile and screen must outlive the entry. `c_` is component
  // `index` of the screen, which must be a valid index.
  ComponentEntry(const ProtocolProfile& profile, const CMainView& screen, size_t index)
      : profile_(profile), screen_(screen), index_(index), c_(*screen.components[index]) {}

  // The casts are tried in this order and the first match decides. A key that jumps to a screen
  // and any unmatched kind give no entry. A light reads one bit from the third area list. A key
  // writes: a coil from the bit areas, otherwise a register from the register areas.
  std::optional<AddressEntry> Get() const {
    if (const auto* reg = dynamic_cast<const CRegister*>(&c_)) return Word(reg->settable != 0);
    if (const auto* dyn = dynamic_cast<const CDynamic*>(&c_)) return Word(dyn->settable != 0);
    if (dynamic_cast<const CBarTide*>(&c_)) return Word(false);
    if (const auto* light = dynamic_cast<const CLight*>(&c_)) {
      AddressEntry e = Start();
      SetArea(e, AreaList::Third, ParamSelector::ReadBit);
      e.base = CoilAddressField(profile_, CoilAddressPage::Light, e.area, c_.address).base;
      e.bit = light->bitOffset;
      return e;
    }
    if (const auto* key = dynamic_cast<const CFunction*>(&c_)) {
      if (key->Action() == KeyAction::ScreenJump) return std::nullopt;
      const bool coil = key->Action() == KeyAction::SetCoil;
      AddressEntry e = Start();
      // The page offers the bit areas for a coil and the register areas for
      // a register.
      if (coil) {
        SetArea(e, AreaList::Bit, ParamSelector::WriteBit);
      } else {
        SetArea(e, AreaList::Register, ParamSelector::WriteWord);
      }
      e.base = CoilAddressField(profile_, coil ? CoilAddressPage::SetCoil : CoilAddressPage::SetRegister, e.area,
                                c_.address)
                   .base;
      e.access = AddressAccess::Write;
      return e;
    }
    return std::nullopt;
  }

 private:
  // Only the parameter-addressed protocol fills `parameter` in SetArea.
  bool ByParameter() const { return profile_.code == kParamProtocol; }

  // The area (or, by parameter, the device group and the parameter) the
  // component picked from `list`.
  void SetArea(AddressEntry& e, AreaList list, ParamSelector selector) const {
    // The area index picks a name from the list the component's page offers. In the parameter
    // protocol it picks the device group instead, and the parameter index then selects within that
    // group.
    e.area = std::string(profile_.AreaName(list, c_.areaIndex));
    if (ByParameter()) e.parameter = std::string(ParamName(profile_, c_.areaIndex, selector, c_.paramIndex));
  }

  // Fields common to every component entry. `position` counts from 1, so the first component of a
  // screen is 1.
  AddressEntry Start() const {
    AddressEntry e;
    e.screenNumber = screen_.number;
    e.screenId = screen_.id;
    e.position = index_ + 1;
    e.kind = c_.kind;
    e.componentId = c_.id;
    e.x = c_.x;
    e.y = c_.y;
    e.station = c_.station;
    e.address = c_.address;
    e.subAddress = c_.subAddress;
    return e;
  }

  // Register, dynamic text, bar and trend: a word (or a run of them) from
  // the register areas.
  AddressEntry Word(bool written) const {
    // Registers, dynamic texts and bars share this. `count` is the component's register count, and
    // the access is ReadWrite when the component is settable, Read otherwise.
    AddressEntry e = Start();
    SetArea(e, AreaList::Register, ParamSelector::ReadWord);
    e.base = WordAddressField(profile_, c_.address, true).base;
    e.count = c_.regCount;
    e.access = written ? AddressAccess::ReadWrite : AddressAccess::Read;
    return e;
  }

  const ProtocolProfile& profile_;
  const CMainView& screen_;
  size_t index_;
  const CBase& c_;
};

// No entry when the alarm list holds no text. An area index past the end is clamped to the last
// alarm area: with three areas, index 5 uses index 2. When the profile has no alarm areas, the
// area stays empty. Protocol code 7 shows the address in octal. The count is one per text.
std::optional<AddressEntry> AlarmListAddress(const Project& project) {
  const CAlarmList& alarms = project.alarms;
  const ProtocolProfile& profile = project.profile();
  if (!alarms.HasTexts()) return std::nullopt;
  AddressEntry e;
  e.owner = AddressEntry::Owner::AlarmList;
  e.station = alarms.station;
  if (!profile.alarmAreas.empty()) {
    e.area = profile.alarmAreas[std::min<size_t>(alarms.areaIndex, profile.alarmAreas.size() - 1)];
  }
  e.address = alarms.address;
  e.base = profile.code == 7 ? NumBase::Octal : NumBase::Decimal;
  e.subAddress = alarms.subAddress;
  e.bit = alarms.bitOffset;
  e.count = alarms.texts.size();
  return e;
}

// Links each panel word to the bit of statusControl that turns it on and to what the panel does
// with it.
struct PanelWordUse {
  AddressEntry::PanelWord word;
  uint8_t function;  // its bit of statusControl
  AddressAccess access;
};
constexpr PanelWordUse kPanelWords[] = {
    {AddressEntry::PanelWord::ScreenChosen, kStatusAutoChangeScreen, AddressAccess::Read},
    {AddressEntry::PanelWord::ScreenShown, kStatusReportScreen, AddressAccess::Write},
    {AddressEntry::PanelWord::Clock, kStatusClockModule, AddressAccess::Write},
};

// Every PanelWord value is in kPanelWords. A value not found would get the first row.
const PanelWordUse& UseOf(AddressEntry::PanelWord word) {
  for (const PanelWordUse& use : kPanelWords) {
    if (use.word == word) return use;
  }
  return kPanelWords[0];
}

// A field needs quotes when it holds a comma, a double quote, CR or LF.
bool NeedsQuotes(const std::string& field) { return field.find_first_of(",\"\r\n") != std::string::npos; }

}  // namespace

// Components come first, screen by screen in list order, then the alarm list, then the panel
// words. The reserve is an upper bound: one entry per component at most, plus one for the alarm
// list and three for the panel words, giving four extra.
std::vector<AddressEntry> ListAddresses(const Project& project) {
  // At most one entry per component, and four more: one allocation.
  size_t components = 4;
  for (const CMainView& screen : project.screens) components += screen.components.size();
  std::vector<AddressEntry> entries;
  entries.reserve(components);
  for (const CMainView& screen : project.screens) {
    for (size_t i = 0; i < screen.components.size(); ++i) {
      if (auto e = ComponentAddress(project.profile(), screen, i)) entries.push_back(std::move(*e));
    }
  }
  if (auto alarms = AlarmListAddress(project)) entries.push_back(std::move(*alarms));
  for (AddressEntry& e : PanelWordAddresses(project)) entries.push_back(std::move(e));
  return entries;
}

// Builds a fresh ComponentEntry for each call. Its Get does the work.
std::optional<AddressEntry> ComponentAddress(const ProtocolProfile& profile, const CMainView& screen, size_t index) {
  return ComponentEntry(profile, screen, index).Get();
}

// The cast to uint16_t makes a run that wraps past 65535 still give a small positive distance.
// With the control register at 65535 and the word at 1, the difference is -65534, which becomes 2.
int PanelWordOffset(const ProjectSettings& settings, AddressEntry::PanelWord word) {
  // Modulo 65536, as the panel counts: the run may wrap past the last address.
  return static_cast<uint16_t>(StatusWord(settings, UseOf(word).function) - settings.controlRegister);
}

// Only functions whose bit is set in statusControl get an entry, in the order of kPanelWords. For
// protocol code 7, octalAddress chooses octal or decimal. Otherwise hexAddress chooses hex, and
// the default of decimal stays.
std::vector<AddressEntry> PanelWordAddresses(const Project& project) {
  const ProjectSettings& s = project.settings;
  const ProtocolProfile& profile = project.profile();
  std::vector<AddressEntry> entries;
  for (const PanelWordUse& use : kPanelWords) {
    if ((s.statusControl & use.function) == 0) continue;
    AddressEntry e;
    e.owner = AddressEntry::Owner::ControlRegister;
    e.word = use.word;
    e.station = s.controlStation;
    e.area = std::string(profile.AreaName(AreaList::Register, s.controlArea));
    e.address = StatusWord(s, use.function);
    if (profile.code == 7) {
      e.base = profile.octalAddress ? NumBase::Octal : NumBase::Decimal;
    } else if (profile.hexAddress) {
      e.base = NumBase::Hex;
    }
    e.access = use.access;
    entries.push_back(std::move(e));
  }
  return entries;
}

// Sixteen characters hold the longest form of any 16-bit value ("177777" octal). Signed is printed
// as unsigned decimal. Address 26 gives "1A", "32" or "26".
std::string FormatAddress(uint16_t address, NumBase base) {
  char text[16];
  switch (base) {
    case NumBase::Hex:
      std::snprintf(text, sizeof text, "%X", unsigned{address});
      break;
    case NumBase::Octal:
      std::snprintf(text, sizeof text, "%o", unsigned{address});
      break;
    case NumBase::Decimal:
    case NumBase::Signed:
      std::snprintf(text, sizeof text, "%u", unsigned{address});
      break;
  }
  return text;
}

// Read, and any value not listed, gets the read label.
const char* AccessLabel(AddressAccess access) {
  switch (access) {
    case AddressAccess::Write: return msg::kAccessWrite;
    case AddressAccess::ReadWrite: return msg::kAccessReadWrite;
    case AddressAccess::Read: break;
  }
  return msg::kAccessRead;
}

// Control-register entries name their word, with ScreenChosen as the fallback. Component entries,
// and any owner not handled above, are described by screen number, position and kind.
std::string DescribeOwner(const AddressEntry& e) {
  switch (e.owner) {
    case AddressEntry::Owner::AlarmList: return msg::kAlarmListOwner.str();
    case AddressEntry::Owner::ControlRegister:
      switch (e.word) {
        case AddressEntry::PanelWord::ScreenShown: return msg::kScreenShownOwner.str();
        case AddressEntry::PanelWord::Clock: return msg::kClockOwner.str();
        case AddressEntry::PanelWord::ScreenChosen: break;
      }
      return msg::kScreenChosenOwner.str();
    case AddressEntry::Owner::Component: break;
  }
  return msg::ComponentPlace(e.screenNumber, e.position, e.kind);
}

// The order here must match the cells built by AddressCells, one header per cell.
std::vector<std::string> AddressColumns() {
  constexpr const Text* kColumns[] = {&msg::kColumnScreen,     &msg::kColumnComponent, &msg::kColumnPosition,
                                      &msg::kColumnStation,    &msg::kColumnArea,      &msg::kColumnAddress,
                                      &msg::kColumnSubAddress, &msg::kColumnBit,       &msg::kColumnCount,
                                      &msg::kColumnParameter,  &msg::kColumnAccess};
  std::vector<std::string> names;
  for (const Text* column : kColumns) names.push_back(column->str());
  return names;
}

// For an owner that is not a component, the screen and position cells are empty and the component
// cell holds DescribeOwner. The position cell shows coordinates, such as "(10, 20)". The bit cell
// is empty when the entry has no bit.
std::vector<std::string> AddressCells(const AddressEntry& e) {
  const bool onScreen = e.owner == AddressEntry::Owner::Component;
  std::string component = onScreen ? std::string(msg::ComponentKindLabel(e.kind)) : DescribeOwner(e);
  return {onScreen ? std::to_string(e.screenNumber) : std::string(),
          std::move(component),
          onScreen ? "(" + std::to_string(e.x) + ", " + std::to_string(e.y) + ")" : std::string(),
          std::to_string(e.station),
          e.area,
          FormatAddress(e.address, e.base),
          std::to_string(e.subAddress),
          e.bit ? std::to_string(*e.bit) : std::string(),
          std::to_string(e.count),
          e.parameter,
          AccessLabel(e.access)};
}

// Fields are joined by commas and the record ends in CRLF, so an empty list gives just "\r\n". A
// quoted field has each quote doubled: a "b" becomes "a ""b""".
std::string CsvRecord(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) line += ',';
    const std::string& f = fields[i];
    if (!NeedsQuotes(f)) {
      line += f;
      continue;
    }
    line += '"';
    for (char ch : f) {
      if (ch == '"') line += '"';
      line += ch;
    }
    line += '"';
  }
  return line + "\r\n";
}

// The header record comes first, then one record per entry in the given order.
std::string AddressListCsv(const std::vector<AddressEntry>& entries) {
  std::string csv = CsvRecord(AddressColumns());
  for (const AddressEntry& e : entries) csv += CsvRecord(AddressCells(e));
  return csv;
}

}  // namespace pv570
