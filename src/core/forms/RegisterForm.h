// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The register page ("寄存器属性"). The form holds a working copy of the
// register and applies every change at once, with the page's rules, in this
// order:
//  1. HEX/BCD mode clears "有符号数" and disables it; decimal enables it.
//  2. "位数" smaller than "小数位" pulls "小数位" down to it; "小数位"
//     larger than "位数" raises "位数" to it.
//  3. A change of size, area, sign, register count or parameter sets the
//     range of the four limit fields again; the limits are brought into it.
//  4. When the element is 32 bits wide or more than one register is read,
//     an input limit outside [-2147483647, 2147483647] (signed) or
//     [0, 4294967295] (unsigned) is refused: the field keeps the value it
//     last accepted.
//  5. Protocol 31: the parameter list follows the area; the parameter's
//     number, type code and address are derived again.
//  6. Area rules: area "3x" of protocols 3, 16 and 34 is read-only ("设  定"
//     cleared and disabled); protocols 20 and 23 read a count only from "D"
//     and "SD" (other areas 1, "C_double" 2, the count disabled); under
//     protocols 29 and 30 the input area "AIW" is read-only like "3x" (a box
//     left checked but disabled could not be cleared), and "AIW" and "AQW"
//     read one register.
//     Where a protocol lets a register in a read-only Modbus area ("3x" of
//     protocols 19 and 25) be settable, the page says that the PLC will
//     not take what is entered (readOnlyNote).
//  7. Without "设  定" there is no "加  密"; the input limits and the data
//     mode take part only with "上下限", the engineering limits only with
//     "上下限" and "工程数据".
// A change that step 6 makes to the count resets the limit range as step 3
// does, so the range always matches the count the register reads.
// component() is the changed copy the page commits.

#include <cstdint>

#include "core/components/CRegister.h"
#include "core/forms/FieldState.h"
#include "core/forms/WordAddressFields.h"
#include "core/protocol/ProtocolProfile.h"

namespace pv570 {

// The range of a register's limit fields for an area, sign and count:
// single registers of `bytes` bytes take 0 .. 2^bits - 1 (unsigned) or
// -2^(bits-1) .. 2^(bits-1) - 1 (signed); 32-bit elements and runs of
// registers take the 32-bit range of step 4 (`wide`).
struct LimitRange {
  int64_t minimum = 0;
  int64_t maximum = 0;
  bool wide = false;
  bool operator==(const LimitRange&) const = default;
};
LimitRange RegisterLimitRange(const ProtocolProfile& profile, int areaIndex, bool isSigned, int regCount);

class RegisterForm {
 public:
  // Ids of the "模式:" radio buttons: the decimalMode they store.
  static constexpr int kModeHexBcd = 0;
  static constexpr int kModeDecimal = 1;

  RegisterForm(const CRegister& component, const ProtocolProfile& profile);

  NumField x() const;
  NumField y() const;
  CheckField doubleSize() const { return {c_.doubleSize != 0}; }
  CheckField inverse() const { return {c_.inverse != 0}; }
  NumField digits() const;    // "位数:" 1..10
  NumField decimals() const;  // "小数位:" 0..10
  CheckField signedNumber() const;  // "有符号数"
  ChoiceField mode() const;         // radio group, chosen = decimalMode
  NumField station() const { return Address().station(); }
  ChoiceField area() const { return Address().area(); }
  NumField address() const { return Address().address(); }
  NumField subAddress() const { return Address().subAddress(); }
  NumField regCount() const;  // "寄存器个数:"
  ChoiceField subType() const { return Address().subType(); }
  CheckField settable() const;  // "设  定"
  CheckField password() const;  // "加  密"
  CheckField limitsOn() const;  // "上下限"
  ChoiceField dataMode() const;
  NumField inputHigh() const;
  NumField inputLow() const;
  NumField engHigh() const;
  NumField engLow() const;
  LimitRange limitRange() const;
  // Shown while the register is settable in a read-only area.
  LabelField readOnlyNote() const;

  // Changes; each runs the rules above. A change of a disabled control is
  // ignored.
  void SetX(int64_t x);
  void SetY(int64_t y);
  void SetDoubleSize(bool on);
  void SetInverse(bool on);
  void SetDigits(int64_t digits);
  void SetDecimals(int64_t decimals);
  void SetSigned(bool on);
  void SetMode(int mode);
  void SetStation(int64_t station);
  void SetArea(int index);
  void SetAddress(int64_t address);
  void SetSubAddress(int64_t subAddress);
  void SetRegCount(int64_t count);
  void SetSubType(int index);
  void SetSettable(bool on);
  void SetPassword(bool on);
  void SetLimitsOn(bool on);
  void SetDataMode(int index);
  void SetInputHigh(int64_t value);
  void SetInputLow(int64_t value);
  void SetEngHigh(int64_t value);
  void SetEngLow(int64_t value);

  const CRegister& component() const { return c_; }

 private:
  enum Change : unsigned {
    kNone = 0,
    kMode = 1,
    kSize = 2,
    kArea = 4,
    kSign = 8,
    kCount = 16,
    kSubType = 32,
  };
  // The address fields over the working copy; the const form only reads.
  WordAddressFields Address();
  const WordAddressFields Address() const { return const_cast<RegisterForm*>(this)->Address(); }
  void Settle(unsigned changes, bool signedBefore);
  void BringLimitsIntoRange(bool signedBefore);
  void SetInputLimit(int32_t& limit, int32_t& lastAccepted, int64_t value);
  NumField LimitField(int32_t limit, bool enabled) const;
  bool SettableEnabled() const;
  bool CountEnabled() const;
  // The count an area reads whatever is typed, or 0 when it is free.
  int ForcedCount() const;
  int WidthDots() const;

  CRegister c_;
  ProtocolProfile profile_;
  int32_t lastInputHigh_;
  int32_t lastInputLow_;
};

}  // namespace pv570
