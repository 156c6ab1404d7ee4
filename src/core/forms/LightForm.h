// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The indicator light's page: what each control shows for a light under
// the selected protocol, and what the light becomes on each change. The
// form works on its own copy; component() is the light as changed so far.
//
// Limits stay consistent after every change: the position within the panel
// for the light's size, the offset within the bytes of the chosen area, the
// sub-address shown where the area has bits inside words, and under
// protocol 31 the parameter's number, type and address word.

#include <cstdint>
#include <memory>

#include "core/components/CLight.h"
#include "core/forms/FieldState.h"
#include "core/protocol/ProtocolProfile.h"

namespace pv570 {

class LightForm {
 public:
  // Under protocol 31 the light takes the parameter its sub-type names
  // straight away.
  LightForm(const CLight& light, const ProtocolProfile& profile);

  const CLight& component() const { return *light_; }

  NumField X() const;
  NumField Y() const;
  CheckField DoubleSize() const;                // "倍角"
  ChoiceField Shape() const;                    // "种类:" "圆形", "方形"
  ChoiceField Logic() const;                    // "逻辑:" "正逻辑", "负逻辑"
  NumField Station() const;                     // "局号:"
  ChoiceField Area() const;                     // "类型:" the third area list
  NumField Address() const;                     // "地址:"
  NumField SubAddress() const;                  // beside the address, hexadecimal
  NumField Offset() const;                      // "偏移:" 0 .. 8 x bytes - 1, hexadecimal
  ChoiceField SubType() const;                  // "子类型:" protocol 31 only

  void SetX(int64_t x);
  void SetY(int64_t y);
  // The light grows or shrinks about its top-left corner and is kept on
  // the panel.
  void SetDoubleSize(bool on);
  void SetShape(int shape);
  void SetLogic(int logic);
  void SetStation(int64_t station);
  // A new area brings the offset into its range.
  void SetArea(int index);
  void SetAddress(int64_t address);
  void SetSubAddress(int64_t subAddress);
  void SetOffset(int64_t offset);
  void SetSubType(int index);

 private:
  std::string_view AreaName() const;
  // Protocol 31: the parameter, its type and address word follow the
  // group, the sub-type and the address.
  void Settle();

  std::unique_ptr<CLight> light_;
  ProtocolProfile profile_;
};

}  // namespace pv570
