// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/components/AlarmStartCoil.h"

#include "core/protocol/AreaTypeCode.h"
#include "core/protocol/ProtocolSet.h"

namespace pv570 {

namespace {

// Protocols 19 and 25 number their areas 0x, 3x, 4x; the register areas
// (1 and 2) hold 16 coils a word, counted from 1.
constexpr ProtocolSet kModbusFromOne = {19, 25};
bool InRegisterArea(const CAlarmList& a) { return a.areaIndex == 1 || a.areaIndex == 2; }

// Picks header byte 4 by protocol code. Most branches look the area up with AreaTypeCode, but each
// uses a different list; the 19/25 register areas and protocols 26 and 44 return fixed codes
// instead.
uint8_t TypeCode(const CAlarmList& a, const ProtocolProfile& p) {
  const uint8_t code = p.code;
  if (kModbusFromOne.Contains(code)) {
    if (a.areaIndex == 1) return 0x32;
    if (a.areaIndex == 2) return 0x12;
    return AreaTypeCode(p, a.areaIndex, AreaList::Third);
  }
  // The sum is cast back to a byte, so it is taken modulo 256.
  if (code == 20) return static_cast<uint8_t>(AreaTypeCode(p, a.areaIndex, AreaList::Third) + 2);
  if (ProtocolSet{23, 24, 37}.Contains(code)) return AreaTypeCode(p, a.areaIndex, AreaList::Bit);
  // Protocol 26 has two alarm areas; an index past them is taken as the
  // last, as everywhere else.
  if (code == 26) return a.areaIndex == 0 ? 0xB2 : 0xD2;
  // The register list is indexed one past the stored area index, so areaIndex 0 looks up entry 1.
  if (code == 27) return AreaTypeCode(p, a.areaIndex + 1, AreaList::Register);
  if (ProtocolSet{28, 29, 30, 35, 36}.Contains(code)) return AreaBitCode(p, a.areaIndex);
  if (code == 44) return 4;
  return AreaTypeCode(p, a.areaIndex, AreaList::Third);
}

// Splits the coil address into the word that holds it; the divisor pairs with the bit that
// FirstValue or SecondValue keeps. Under protocol 3, address 100 gives word 3 and first value 100
// & 0x1F = 4.
uint16_t Word(const CAlarmList& a, uint8_t code) {
  const uint16_t address = a.address;
  const auto fromOne = static_cast<uint16_t>(address - 1);  // modulo 65536
  if (ProtocolSet{3, 8, 10, 13, 16, 17, 34}.Contains(code)) return address / 32;
  if (ProtocolSet{4, 38, 39}.Contains(code)) return address / 8;
  if (ProtocolSet{7, 20, 23, 26, 28}.Contains(code)) return address / 16;
  // Two coil addresses share each word here: addresses 5 and 6 both give word 2, and SecondValue
  // adds 16 to the bit of the second one.
  if (kModbusFromOne.Contains(code) && InRegisterArea(a)) {
    return static_cast<uint16_t>((address - 1) / 2);  // toward zero: address 0 gives 0
  }
  // Counted from 1 in 32-coil words: address 33 gives fromOne 32, so word 1 and second value 0.
  if (kModbusFromOne.Contains(code) || code == 21) return fromOne / 32;
  if (ProtocolSet{29, 30}.Contains(code)) return address / 2;
  return address;
}

// Fixed per protocol where listed; any other protocol takes the low nibble of the type code, so
// the type code must be chosen first.
uint8_t WidthCode(uint8_t typeCode, uint8_t code) {
  if (ProtocolSet{2, 4, 36, 38, 39}.Contains(code)) return 1;
  if (ProtocolSet{3, 8, 10, 13, 16, 17, 19, 21, 25, 34}.Contains(code)) return 4;
  if (ProtocolSet{5, 6, 7, 11, 12, 14, 15, 18, 20, 22, 23, 26, 27, 28, 29, 30, 32, 35}.Contains(code)) return 2;
  if (ProtocolSet{24, 37, 41}.Contains(code)) return 0;
  return typeCode & 0x0F;
}

// Protocols 10 and 17 also divide by 32 in Word, but they carry the bit in SecondValue, so they
// fall through to subAddress here.
uint8_t FirstValue(const CAlarmList& a, uint8_t code) {
  if (ProtocolSet{3, 8, 13, 16, 34}.Contains(code)) return static_cast<uint8_t>(a.address & 0x1F);
  if (ProtocolSet{7, 20, 23}.Contains(code)) return static_cast<uint8_t>(a.address & 0x0F);
  if (ProtocolSet{24, 29, 30, 35, 36, 37}.Contains(code)) return 0;
  return a.subAddress;
}

uint8_t SecondValue(const CAlarmList& a, uint8_t code) {
  const uint16_t address = a.address;
  if (ProtocolSet{2, 5, 6, 11, 12, 14, 15, 18, 22, 27, 32, 36}.Contains(code)) return a.subAddress;
  if (ProtocolSet{3, 7, 8, 13, 16, 24, 34, 35, 37}.Contains(code)) return 0;
  if (ProtocolSet{4, 38, 39}.Contains(code)) return static_cast<uint8_t>(address & 7);
  if (ProtocolSet{10, 17}.Contains(code)) return static_cast<uint8_t>(address & 0x1F);
  if (kModbusFromOne.Contains(code) && InRegisterArea(a)) {
    // The remainder keeps its sign: address 0 gives subAddress - 16.
    const int remainder = (address - 1) % 2;
    return static_cast<uint8_t>(a.subAddress + 16 * remainder);
  }
  if (kModbusFromOne.Contains(code) || code == 21) return static_cast<uint8_t>((address - 1) & 0x1F);
  if (ProtocolSet{20, 23, 26, 28}.Contains(code)) return static_cast<uint8_t>(address & 0x0F);
  // Two coil addresses per word: address 7 gives word 3 and subAddress + 8.
  if (ProtocolSet{29, 30}.Contains(code)) return static_cast<uint8_t>(a.subAddress + 8 * (address & 1));
  return a.bitOffset;
}

}  // namespace

// TypeCode must run before WidthCode, because WidthCode falls back on the type code it returned.
AlarmStartCoil EncodeAlarmStartCoil(const CAlarmList& alarms, const ProtocolProfile& profile) {
  AlarmStartCoil coil;
  coil.typeCode = TypeCode(alarms, profile);
  coil.word = Word(alarms, profile.code);
  coil.widthCode = WidthCode(coil.typeCode, profile.code);
  coil.firstValue = FirstValue(alarms, profile.code);
  coil.secondValue = SecondValue(alarms, profile.code);
  return coil;
}

}  // namespace pv570
