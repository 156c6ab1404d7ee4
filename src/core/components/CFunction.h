// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CFunction: the function key ("功能键", kind 4). Binds one key of the panel's
// keypad, while its screen is shown, to an action: set a coil, jump to a
// screen (or the alarm list, or the time/date screen), or write a value into
// a register. Drawn as the key's image, optionally with a pointing hand to
// its left ("手形"), which doubles its width.
//
// File record: the CLightFunc part, then hand, hidden, password, action,
// coilOp, jumpTarget, screenNo (u16), value (i32), valueFormat, signedValue,
// paramIndex, paramWord (u16), regParamType, coilParamType and 98 reserved
// zero bytes. Files of version 10 and lower end the fields at signedValue.

#include <cstdint>
#include <memory>
#include <optional>

#include "core/components/CLightFunc.h"
#include "core/components/DescribedComponent.h"
#include "core/components/RecordVersion.h"

namespace pv570 {

// What a function key does (`action`).
enum class KeyAction : uint8_t { SetCoil = 0, ScreenJump = 1, SetRegister = 2 };

// Format of the key's `value` (`valueFormat`, an index into the format list).
inline constexpr uint8_t kValueUnsigned = 0;
inline constexpr uint8_t kValueHex = 1;
inline constexpr uint8_t kValueSigned = 2;

class CFunction final : public DescribedComponent<CFunction, CLightFunc> {
 public:
  static constexpr int kReservedBytes = 98;
  // Key number of a new key: "‘→’键".
  static constexpr uint8_t kDefaultFace = 2;

  // The defaults of a new key; the archive factory uses this one.
  explicit CFunction(const ProtocolProfile& protocol);
  // A new key at a canvas point (pixels, taken to the nearest dot).
  CFunction(const ProtocolProfile& protocol, Point at);

  static constexpr const char* kClassName = "CFunction";
  static constexpr ComponentKind kKind = ComponentKind::FunctionKey;
  bool operator==(const CFunction&) const = default;

  // Sets valueFormat and the stored flag that follows it: signedValue is 1
  // for signed, else 0.
  void SetValueFormat(uint8_t format);
  // What valueFormat says of the value; computed, so it cannot disagree with
  // the format (signedValue is stored and stays as read).
  bool HexValue() const { return valueFormat == kValueHex; }
  bool SignedValueFormat() const { return valueFormat == kValueSigned; }

  // (left, top), 36 pixels high and wide, doubled by "倍角"; the hand
  // doubles the width again.
  Rect RectAt(int32_t left, int32_t top) const override;

  KeyAction Action() const { return static_cast<KeyAction>(action); }

  // The code the panel knows a key by ("ESC" 0, "←" 4, "→" 6, ...); nullopt
  // for a key number outside the key list.
  static std::optional<uint8_t> KeyCode(uint8_t keyNumber);

  // Download record, 17 bytes, 18 with the hand:
  //   0, 1 x, y;  2 flags (bit 0 inverse, 1 double size, 2 hidden,
  //   6 password);  3 station;  4 area type code, 5, 6 address, 7 bytes to
  //   read (set coil and set register only);  8 subAddress;  9 KeyCode;
  //   10 action code (set coil: coilOp + 1; screen jump: 0x80 + jumpTarget;
  //   set register: 5);  11..14 value (set coil, set register) or 13, 14
  //   screenNo (screen jump);  15 2 x images used (2, or 4 with the hand);
  //   16 (and 17) the image list positions of the hand and the key.
  // BuildRecord marks the password as used for a protected key. EncodeText
  // puts the hand (symbol 20) and the key into the compile's image list and
  // writes their positions; it fails for a key number outside the key list.
  // RelocateText adds the low byte of the key base it is given to the
  // positions, so that they number the panel's glyphs.
  void CalcRecordLength(DownloadRecord& out) const override;
  void BuildRecord(DownloadRecord& out, RecordContext& context) const override;
  Status EncodeText(DownloadRecord& out, CompileTables& tables) const override;
  void RelocateText(DownloadRecord& out, uint16_t& offset) const override;

  uint8_t hand = 0;        // "手形"
  uint8_t hidden = 0;      // "隐形": drawn as a dotted outline
  uint8_t password = 0;    // "加密": protected by the panel password
  uint8_t action = 0;      // KeyAction
  // Set coil: 0 ON, 1 OFF, 2 toggle, 3 momentary ON (4 for protocol 1).
  uint8_t coilOp = 0;
  // Screen jump: 0 a screen, 1 the alarm list, 2 the time/date screen.
  uint8_t jumpTarget = 0;
  uint16_t screenNo = 0;   // screen jump: target screen number
  // Protocol 31: area group in the high byte, low byte of `address` below.
  uint16_t paramWord = 0;
  uint8_t regParamType = 0;   // protocol 31: type code for set register
  uint8_t coilParamType = 0;  // protocol 31: type code for set coil
  int32_t value = 0;          // the value written ("参数:")
  uint8_t signedValue = 0;    // stored; 1 when valueFormat is signed

  // The stored fields, in file order (FieldDescription.h).
  template <class Self, class D>
  static void DescribeFields(Self& self, D& d) {
    CLightFunc::DescribeFields(self, d);
    d.Field("hand", self.hand);
    d.Field("hidden", self.hidden);
    d.Field("password", self.password);
    d.Field("action", self.action);
    d.Field("coilOp", self.coilOp);
    d.Field("jumpTarget", self.jumpTarget);
    d.Field("screenNo", self.screenNo);
    d.Field("value", self.value);
    d.Field("valueFormat", self.valueFormat);
    d.Field("signedValue", self.signedValue);
    d.Field("paramIndex", self.paramIndex, kFirstVersionWithParamFields);
    d.Field("paramWord", self.paramWord, kFirstVersionWithParamFields);
    d.Field("regParamType", self.regParamType, kFirstVersionWithParamFields);
    d.Field("coilParamType", self.coilParamType, kFirstVersionWithParamFields);
    d.Reserved(kReservedBytes);
  }
};

}  // namespace pv570
