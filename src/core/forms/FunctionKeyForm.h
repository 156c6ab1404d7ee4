// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The function key's page and its two sub-pages: what each control shows
// for a key under the selected protocol, and what the key becomes on each
// change. The form works on its own copy; component() is the key as
// changed so far.
//
// The action decides the sub-page: a screen jump shows the jump sub-page
// (target and screen number), setting a coil or a register shows the
// coil/register sub-page (station, area, address, and the coil action or
// the value with its format). Protocol 1 cannot set coils: a key loaded
// with that action shows as a screen jump, its coil action is 4, and the
// time/date target is not offered.

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/components/CFunction.h"
#include "core/forms/FieldState.h"
#include "core/protocol/ProtocolProfile.h"

namespace pv570 {

class FunctionKeyForm {
 public:
  FunctionKeyForm(const CFunction& key, const ProtocolProfile& profile);

  const CFunction& component() const { return *key_; }

  NumField X() const;
  NumField Y() const;
  CheckField Inverse() const;     // "反相"
  CheckField DoubleSize() const;  // "倍角"
  ChoiceField Key() const;        // "键:" the 20 keys
  CheckField Hand() const;        // "手形"
  CheckField Hidden() const;      // "隐形"
  CheckField Password() const;    // "加密"
  // "设定线圈" 0 / "画面跳转" 1 / "设定寄存器" 2.
  ChoiceField Action() const;
  bool ActionEnabled(int action) const;

  // Screen-jump sub-page.
  bool JumpPageShown() const { return key_->action == uint8_t(KeyAction::ScreenJump); }
  // "画面" 0 / "报警列表" 1 / "时间/日期" 2 (never shown).
  ChoiceField JumpTarget() const;
  bool JumpTargetShown(int target) const { return target != 2; }
  bool JumpTargetEnabled(int target) const;
  NumField ScreenNo() const;  // "跳转至:"

  // Coil/register sub-page.
  bool CoilPageShown() const { return !JumpPageShown(); }
  NumField Station() const;     // "局号:"
  ChoiceField Area() const;     // "类型:" bit areas, register areas for set register
  NumField Address() const;     // "地址:"
  NumField SubAddress() const;  // beside the address, hexadecimal
  ChoiceField SubType() const;  // "子类型:" protocol 31 only
  // "设定为ON" / "设定为OFF" / "取反" / "瞬时ON": set coil only, per profile.
  ChoiceField CoilOp() const;
  NumField Value() const;       // "参数:" set register only
  ChoiceField Format() const;   // "无符号" / "HEX" / "有符号", beside the value

  void SetX(int64_t x);
  void SetY(int64_t y);
  // "反相", "倍角" and "手形" are refused while the key is hidden.
  void SetInverse(bool on);
  void SetDoubleSize(bool on);
  void SetKey(int keyNumber);
  void SetHand(bool on);
  // Hiding the key clears "手形", "反相" and "倍角": it shrinks to 16 x 16.
  void SetHidden(bool on);
  void SetPassword(bool on);
  void SetAction(int action);
  void SetJumpTarget(int target);
  void SetScreenNo(int64_t screenNo);
  void SetStation(int64_t station);
  void SetArea(int index);
  void SetAddress(int64_t address);
  void SetSubAddress(int64_t subAddress);
  void SetSubType(int index);
  void SetCoilOp(int op);
  // As shown by Value(): unsigned formats as the 32-bit pattern.
  void SetValue(int64_t value);
  // The value is brought into the new format's range.
  void SetFormat(int format);

 private:
  AreaList Areas() const;
  std::string_view AreaName() const;
  int Side() const;
  // The value within the range of its format; the parameter under
  // protocol 31.
  void Settle();

  std::unique_ptr<CFunction> key_;
  ProtocolProfile profile_;
};

}  // namespace pv570
