// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PLC address of a component that reads a word (register, dynamic
// text): station, area ("类型:"), address, sub-address and, under the
// parameter-addressed protocol 31, the parameter ("子类型:"). Both pages show
// these fields alike and change them by the same rules.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/components/CBase.h"
#include "core/forms/FieldState.h"
#include "core/protocol/ProtocolProfile.h"

namespace pv570 {

// What protocol 31 derives from the chosen parameter; unused otherwise.
struct ParameterFields {
  uint16_t* paramAddress = nullptr;
  uint8_t* paramType = nullptr;
};

class WordAddressFields {
 public:
  WordAddressFields(CBase& component, ParameterFields derived, const ProtocolProfile& profile)
      : c_(component), derived_(derived), profile_(profile) {}

  NumField station() const;
  // The register area list; the index shown is the one readers use (past
  // the end: the last entry).
  ChoiceField area() const;
  // In the protocol's address base (octal under protocol 7, hexadecimal
  // where the profile says so), from 1 for the protocols that count so.
  NumField address() const;
  // Shown where the protocol offers word sub-addresses, enabled when it has
  // bit numbers to choose from.
  NumField subAddress() const;
  // Protocol 31 only: the area's word parameters.
  ChoiceField subType() const;

  // Each value is brought into its field's range. Under protocol 31 a change
  // of area, parameter or address derives the parameter's number
  // (subAddress), type code and address again, so the download never sends
  // a parameter other than the one shown.
  void SetStation(int64_t value);
  void SetArea(int index);
  void SetAddress(int64_t value);
  void SetSubAddress(int64_t value);
  void SetSubType(int index);

  // The area name at the component's index ("" when the list is empty).
  std::string_view AreaName() const;
  bool byParameter() const { return profile_.code == kParamProtocol; }
  // Protocol 31: the word parameters of the component's area.
  std::vector<std::string> ParamEntries() const;

 private:
  void DeriveParameter();

  CBase& c_;
  ParameterFields derived_;
  const ProtocolProfile& profile_;
};

}  // namespace pv570
