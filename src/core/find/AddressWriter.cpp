// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/find/AddressWriter.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "core/archive/JsonFields.h"
#include "core/components/CBarTide.h"
#include "core/components/CDynamic.h"
#include "core/components/CFunction.h"
#include "core/components/CLight.h"
#include "core/components/CRegister.h"
#include "core/find/FindMessages.h"
#include "core/forms/AlarmListForm.h"
#include "core/forms/BarTrendForm.h"
#include "core/forms/DynamicTextForm.h"
#include "core/forms/FunctionKeyForm.h"
#include "core/forms/LightForm.h"
#include "core/forms/PanelSettingsForm.h"
#include "core/forms/RegisterForm.h"

namespace pv570 {
namespace {

// The address fields of one page, as its form shows and changes them. A
// port works on the form's own copy; Commit hands the result to `changes`.
class AddressPort {
 public:
  virtual ~AddressPort() = default;
  virtual ChoiceField Area() const = 0;
  virtual void SetArea(int index) = 0;
  virtual NumField Address() const = 0;
  virtual void SetAddress(int64_t value) = 0;
  // Unset where the page has no such field.
  virtual std::optional<NumField> Sub() const { return std::nullopt; }
  virtual void SetSub(int64_t /*value*/) {}
  virtual std::optional<NumField> Bit() const { return std::nullopt; }
  virtual void SetBit(int64_t /*value*/) {}
  // The alarm list: how many coils the start coil leaves for its texts.
  virtual std::optional<size_t> Coils() const { return std::nullopt; }
  // The stored fields other than the address that the page's rules have
  // changed so far (a new area clears "设定", clamps limits, forces the
  // register count), by their names in the project file.
  virtual std::vector<std::string> SideChanges() const { return {}; }
  virtual void Commit(ProjectChanges& changes) const = 0;
};

// The fields that make up a component's PLC address: under protocol 31 the
// parameter's number, type and address word follow the area and address.
constexpr std::string_view kAddressFields[] = {"areaIndex", "address",    "subAddress",   "bitOffset",    "paramIndex",
                                               "paramType", "paramAddress", "paramWord", "regParamType", "coilParamType"};

// Compared through the JSON form, so that every stored field is covered by
// its one description, including fields a class adds later.
std::vector<std::string> ChangedBesideAddress(const CBase& before, const CBase& after) {
  Json was;
  Json now;
  before.ToJson(was);
  after.ToJson(now);
  std::vector<std::string> changed;
  for (const auto& [key, value] : now.items()) {
    if (std::find(std::begin(kAddressFields), std::end(kAddressFields), key) != std::end(kAddressFields)) continue;
    if (!was.contains(key) || was[key] != value) changed.push_back(key);
  }
  return changed;
}

// The register and dynamic text forms name their fields in lower case, the
// others in upper case; one port serves both.
template <class Form, class Component>
class ComponentPort final : public AddressPort {
 public:
  ComponentPort(const Component& c, const ProtocolProfile& profile, ScreenId screen)
      : original_(c.Clone()), form_(c, profile), screen_(screen) {}

  ChoiceField Area() const override {
    if constexpr (requires { form_.Area(); }) return form_.Area();
    else return form_.area();
  }
  void SetArea(int index) override { form_.SetArea(index); }
  NumField Address() const override {
    if constexpr (requires { form_.Address(); }) return form_.Address();
    else return form_.address();
  }
  void SetAddress(int64_t value) override { form_.SetAddress(value); }
  std::optional<NumField> Sub() const override {
    if constexpr (requires { form_.SubAddress(); }) return form_.SubAddress();
    else return form_.subAddress();
  }
  void SetSub(int64_t value) override { form_.SetSubAddress(value); }
  std::optional<NumField> Bit() const override {
    if constexpr (requires { form_.Offset(); }) return form_.Offset();
    else return std::nullopt;
  }
  void SetBit(int64_t value) override {
    if constexpr (requires { form_.SetOffset(value); }) form_.SetOffset(value);
  }
  std::vector<std::string> SideChanges() const override { return ChangedBesideAddress(*original_, form_.component()); }
  void Commit(ProjectChanges& changes) const override { changes.PutComponent(screen_, form_.component().Clone()); }

 private:
  std::unique_ptr<CBase> original_;
  Form form_;
  ScreenId screen_;
};

class AlarmCoilPort final : public AddressPort {
 public:
  AlarmCoilPort(const ProtocolProfile& profile, const CAlarmList& alarms) : form_(profile, alarms) {}
  ChoiceField Area() const override { return form_.Area(); }
  void SetArea(int index) override { form_.ChooseArea(index); }
  NumField Address() const override { return form_.Address(); }
  void SetAddress(int64_t value) override { form_.SetAddress(value); }
  std::optional<NumField> Sub() const override { return form_.SubAddress(); }
  void SetSub(int64_t value) override { form_.SetSubAddress(value); }
  std::optional<NumField> Bit() const override { return form_.Offset(); }
  void SetBit(int64_t value) override { form_.SetOffset(value); }
  std::optional<size_t> Coils() const override { return form_.rowLimit(); }
  // Only the start coil: the form also trims texts past its grid, which a
  // change of address must not do behind the user's back (Coils refuses
  // that case instead).
  void Commit(ProjectChanges& changes) const override {
    const CAlarmList& w = form_.working();
    CAlarmList& alarms = changes.Alarms();
    alarms.areaIndex = w.areaIndex;
    alarms.address = w.address;
    alarms.subAddress = w.subAddress;
    alarms.bitOffset = w.bitOffset;
  }

 private:
  AlarmListForm form_;
};

// A word of the control register's run: its address is the control
// register's moved on by the word's place in the run, and moving it moves
// the control register (and so the whole run) with it.
class ControlRegisterPort final : public AddressPort {
 public:
  ControlRegisterPort(const ProtocolProfile& profile, const ProjectSettings& settings, AddressEntry::PanelWord word)
      : form_(profile, settings), offset_(PanelWordOffset(settings, word)) {}
  ChoiceField Area() const override { return form_.ControlArea(); }
  void SetArea(int index) override { form_.ChooseControlArea(index); }
  NumField Address() const override {
    NumField f = form_.ControlRegister();
    f.value += offset_;
    f.minimum += offset_;
    f.maximum += offset_;
    return f;
  }
  void SetAddress(int64_t value) override { form_.SetControlRegister(value - offset_); }
  // The dialog also brings the other settings into range: only the control
  // register is taken from it.
  void Commit(ProjectChanges& changes) const override {
    ProjectSettings& s = changes.Settings();
    s.controlArea = form_.working().controlArea;
    s.controlRegister = form_.working().controlRegister;
  }

 private:
  PanelSettingsForm form_;
  int offset_;
};

template <class Form, class Component>
std::unique_ptr<AddressPort> PortFor(const CBase& c, const ProtocolProfile& profile, ScreenId screen) {
  const auto* typed = dynamic_cast<const Component*>(&c);
  if (!typed) return nullptr;
  return std::make_unique<ComponentPort<Form, Component>>(*typed, profile, screen);
}

// The port of the entry's owner, on the working copy in `changes`.
std::unique_ptr<AddressPort> OpenPort(ProjectChanges& changes, const AddressEntry& e) {
  const ProtocolProfile& profile = changes.project().profile();
  switch (e.owner) {
    case AddressEntry::Owner::AlarmList: return std::make_unique<AlarmCoilPort>(profile, changes.Alarms());
    case AddressEntry::Owner::ControlRegister:
      return std::make_unique<ControlRegisterPort>(profile, changes.Settings(), e.word);
    case AddressEntry::Owner::Component: break;
  }
  const CBase* c = changes.Component(e.screenId, e.componentId);
  if (!c) return nullptr;
  if (auto port = PortFor<RegisterForm, CRegister>(*c, profile, e.screenId)) return port;
  if (auto port = PortFor<DynamicTextForm, CDynamic>(*c, profile, e.screenId)) return port;
  if (auto port = PortFor<BarTrendForm, CBarTide>(*c, profile, e.screenId)) return port;
  if (auto port = PortFor<LightForm, CLight>(*c, profile, e.screenId)) return port;
  return PortFor<FunctionKeyForm, CFunction>(*c, profile, e.screenId);
}

std::optional<int> AreaIndex(const ChoiceField& areas, std::string_view area) {
  const auto it = std::find(areas.entries.begin(), areas.entries.end(), area);
  if (it == areas.entries.end()) return std::nullopt;
  return static_cast<int>(it - areas.entries.begin());
}

std::string OutOfRange(int64_t value, const NumField& f) {
  // The value may lie past 16 bits: the last word of a run moved to the end.
  auto show = [&f](int64_t v) {
    char text[24];
    const char* pattern = f.base == NumBase::Hex ? "%llX" : f.base == NumBase::Octal ? "%llo" : "%lld";
    std::snprintf(text, sizeof text, pattern, static_cast<long long>(v));
    return std::string(text);
  };
  return msg::AddressOutOfRange(show(value), show(f.minimum), show(f.maximum));
}

Status Steer(AddressPort& port, const AddressEntry& e, const AddressTarget& t) {
  const ChoiceField areas = port.Area();
  const auto index = AreaIndex(areas, t.area);
  if (!index) return Error{msg::AreaNotOffered(t.area)};
  if (*index != areas.chosen) port.SetArea(*index);

  // A run of registers must fit as a whole; a bit or a coil run is checked
  // by its own fields.
  const int64_t lastWord = t.address + (e.bit ? 0 : int64_t(std::max<size_t>(e.count, 1)) - 1);
  const NumField address = port.Address();
  if (t.address < address.minimum || t.address > address.maximum) return Error{OutOfRange(t.address, address)};
  if (lastWord > address.maximum) return Error{OutOfRange(lastWord, address)};
  port.SetAddress(t.address);

  const std::optional<NumField> sub = port.Sub();
  const int64_t subNow = sub ? sub->value : 0;
  if (t.subAddress != subNow) {
    if (!sub || !sub->shown || !sub->enabled || t.subAddress < sub->minimum || t.subAddress > sub->maximum) {
      return Error{msg::SubAddressMissing(t.area, t.subAddress)};
    }
    port.SetSub(t.subAddress);
  }
  if (t.bit && (!e.bit || *t.bit != *e.bit)) {
    const std::optional<NumField> bit = port.Bit();
    if (!bit || !bit->shown || *t.bit > bit->maximum) {
      return Error{msg::BitOutOfRange(*t.bit, bit && bit->shown ? unsigned(bit->maximum) : 0u)};
    }
    port.SetBit(*t.bit);
  }
  if (const auto coils = port.Coils(); coils && e.count > *coils) {
    return Error{msg::AlarmTextsDoNotFit(e.count, *coils)};
  }
  // A setter that moved a value on its own (a new area's rules) would
  // store something other than what was asked: every field is read back.
  if (port.Address().value != t.address) return Error{OutOfRange(t.address, port.Address())};
  if (const std::optional<NumField> subAfter = port.Sub(); subAfter && subAfter->value != t.subAddress) {
    return Error{msg::SubAddressMissing(t.area, t.subAddress)};
  }
  if (const std::optional<NumField> bitAfter = port.Bit(); t.bit && bitAfter && bitAfter->value != *t.bit) {
    return Error{msg::BitOutOfRange(*t.bit, bitAfter->shown ? unsigned(bitAfter->maximum) : 0u)};
  }
  if (const std::vector<std::string> side = port.SideChanges(); !side.empty()) {
    std::vector<std::string> captions;
    for (const std::string& key : side) {
      std::string caption = msg::StoredFieldCaption(key);
      if (std::find(captions.begin(), captions.end(), caption) == captions.end()) captions.push_back(std::move(caption));
    }
    return Error{msg::AddressChangesOtherFields(t.area, captions)};
  }
  return Status::Ok();
}

}  // namespace

AddressTarget TargetOf(const AddressEntry& e) { return AddressTarget{e.area, e.address, e.subAddress, e.bit}; }

Status WriteAddress(ProjectChanges& changes, const AddressEntry& entry, const AddressTarget& target) {
  const std::unique_ptr<AddressPort> port = OpenPort(changes, entry);
  if (!port) return Error{msg::kChangedSinceFound.str()};
  if (Status st = Steer(*port, entry, target); !st) return st;
  port->Commit(changes);
  return Status::Ok();
}

std::optional<NumBase> AddressBaseIn(ProjectChanges& changes, const AddressEntry& entry, std::string_view area) {
  const std::unique_ptr<AddressPort> port = OpenPort(changes, entry);
  if (!port) return std::nullopt;
  const auto index = AreaIndex(port->Area(), area);
  if (!index) return std::nullopt;
  port->SetArea(*index);
  return port->Address().base;
}

}  // namespace pv570
