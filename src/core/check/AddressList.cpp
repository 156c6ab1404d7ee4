// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/AddressList.h"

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
#include "core/protocol/ParamCode.h"

namespace pv570 {
namespace {

class Lister {
 public:
  explicit Lister(const Project& project) : project_(project), profile_(project.profile()) {}

  std::vector<AddressEntry> Run() {
    // At most one entry per component, and two more: one allocation.
    size_t components = 2;
    for (const CMainView& screen : project_.screens) components += screen.components.size();
    entries_.reserve(components);
    for (const CMainView& screen : project_.screens) {
      for (size_t i = 0; i < screen.components.size(); ++i) AddComponent(screen, i);
    }
    AddAlarmList();
    AddControlRegister();
    return std::move(entries_);
  }

 private:
  bool ByParameter() const { return profile_.code == kParamProtocol; }

  // The area (or, by parameter, the device group and the parameter) a
  // component picked from `list`.
  void SetArea(AddressEntry& e, const CBase& c, AreaList list, ParamSelector selector) const {
    e.area = std::string(profile_.AreaName(list, c.areaIndex));
    if (ByParameter()) e.parameter = std::string(ParamName(profile_, c.areaIndex, selector, c.paramIndex));
  }

  AddressEntry Start(const CMainView& screen, size_t index) const {
    const CBase& c = *screen.components[index];
    AddressEntry e;
    e.screenNumber = screen.number;
    e.screenId = screen.id;
    e.position = index + 1;
    e.kind = c.kind;
    e.componentId = c.id;
    e.x = c.x;
    e.y = c.y;
    e.station = c.station;
    e.address = c.address;
    e.subAddress = c.subAddress;
    return e;
  }

  // Register, dynamic text, bar and trend: a word (or a run of them) from
  // the register areas.
  void AddWord(const CMainView& screen, size_t index, bool written) {
    const CBase& c = *screen.components[index];
    AddressEntry e = Start(screen, index);
    SetArea(e, c, AreaList::Register, ParamSelector::ReadWord);
    e.base = WordAddressField(profile_, c.address, true).base;
    e.count = c.regCount;
    e.access = written ? AddressAccess::ReadWrite : AddressAccess::Read;
    entries_.push_back(std::move(e));
  }

  void AddComponent(const CMainView& screen, size_t index) {
    const CBase& c = *screen.components[index];
    if (const auto* reg = dynamic_cast<const CRegister*>(&c)) return AddWord(screen, index, reg->settable != 0);
    if (const auto* dyn = dynamic_cast<const CDynamic*>(&c)) return AddWord(screen, index, dyn->settable != 0);
    if (dynamic_cast<const CBarTide*>(&c)) return AddWord(screen, index, false);
    if (const auto* light = dynamic_cast<const CLight*>(&c)) {
      AddressEntry e = Start(screen, index);
      SetArea(e, c, AreaList::Third, ParamSelector::ReadBit);
      e.base = CoilAddressField(profile_, CoilAddressPage::Light, e.area, c.address).base;
      e.bit = light->bitOffset;
      entries_.push_back(std::move(e));
      return;
    }
    if (const auto* key = dynamic_cast<const CFunction*>(&c)) {
      if (key->Action() == KeyAction::ScreenJump) return;
      const bool coil = key->Action() == KeyAction::SetCoil;
      AddressEntry e = Start(screen, index);
      // The page offers the bit areas for a coil and the register areas for
      // a register.
      if (coil) {
        SetArea(e, c, AreaList::Bit, ParamSelector::WriteBit);
      } else {
        SetArea(e, c, AreaList::Register, ParamSelector::WriteWord);
      }
      e.base = CoilAddressField(profile_, coil ? CoilAddressPage::SetCoil : CoilAddressPage::SetRegister, e.area,
                                c.address)
                   .base;
      e.access = AddressAccess::Write;
      entries_.push_back(std::move(e));
    }
  }

  void AddAlarmList() {
    const CAlarmList& alarms = project_.alarms;
    if (!alarms.HasTexts()) return;
    AddressEntry e;
    e.owner = AddressEntry::Owner::AlarmList;
    e.station = alarms.station;
    if (!profile_.alarmAreas.empty()) {
      e.area = profile_.alarmAreas[std::min<size_t>(alarms.areaIndex, profile_.alarmAreas.size() - 1)];
    }
    e.address = alarms.address;
    e.base = profile_.code == 7 ? NumBase::Octal : NumBase::Decimal;
    e.subAddress = alarms.subAddress;
    e.bit = alarms.bitOffset;
    e.count = alarms.texts.size();
    entries_.push_back(std::move(e));
  }

  void AddControlRegister() {
    const ProjectSettings& s = project_.settings;
    const bool reads = (s.statusControl & kStatusAutoChangeScreen) != 0;
    const bool writes = (s.statusControl & (kStatusReportScreen | kStatusClockModule)) != 0;
    if (!reads && !writes) return;
    AddressEntry e;
    e.owner = AddressEntry::Owner::ControlRegister;
    e.station = s.controlStation;
    e.area = std::string(profile_.AreaName(AreaList::Register, s.controlArea));
    e.address = s.controlRegister;
    if (profile_.code == 7) {
      e.base = profile_.octalAddress ? NumBase::Octal : NumBase::Decimal;
    } else if (profile_.hexAddress) {
      e.base = NumBase::Hex;
    }
    e.access = reads && writes ? AddressAccess::ReadWrite : reads ? AddressAccess::Read : AddressAccess::Write;
    entries_.push_back(std::move(e));
  }

  const Project& project_;
  const ProtocolProfile& profile_;
  std::vector<AddressEntry> entries_;
};

bool NeedsQuotes(const std::string& field) { return field.find_first_of(",\"\r\n") != std::string::npos; }

}  // namespace

std::vector<AddressEntry> ListAddresses(const Project& project) { return Lister(project).Run(); }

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

const char* AccessLabel(AddressAccess access) {
  switch (access) {
    case AddressAccess::Write: return msg::kAccessWrite;
    case AddressAccess::ReadWrite: return msg::kAccessReadWrite;
    case AddressAccess::Read: break;
  }
  return msg::kAccessRead;
}

std::string DescribeOwner(const AddressEntry& e) {
  switch (e.owner) {
    case AddressEntry::Owner::AlarmList: return msg::kAlarmListOwner.str();
    case AddressEntry::Owner::ControlRegister: return msg::kControlRegisterOwner.str();
    case AddressEntry::Owner::Component: break;
  }
  return msg::ComponentPlace(e.screenNumber, e.position, e.kind);
}

std::vector<std::string> AddressColumns() {
  constexpr const Text* kColumns[] = {&msg::kColumnScreen,     &msg::kColumnComponent, &msg::kColumnPosition,
                                      &msg::kColumnStation,    &msg::kColumnArea,      &msg::kColumnAddress,
                                      &msg::kColumnSubAddress, &msg::kColumnBit,       &msg::kColumnCount,
                                      &msg::kColumnParameter,  &msg::kColumnAccess};
  std::vector<std::string> names;
  for (const Text* column : kColumns) names.push_back(column->str());
  return names;
}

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

std::string AddressListCsv(const std::vector<AddressEntry>& entries) {
  std::string csv = CsvRecord(AddressColumns());
  for (const AddressEntry& e : entries) csv += CsvRecord(AddressCells(e));
  return csv;
}

}  // namespace pv570
