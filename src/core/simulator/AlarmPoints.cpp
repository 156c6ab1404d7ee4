// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/simulator/AlarmPoints.h"

#include "core/protocol/ProtocolSet.h"

namespace pv570 {
namespace {

// A start coil counted in 32-coil words with its bit as the first value.
constexpr ProtocolSet kWordAndFirstBit = {3, 16, 34};
// Counted from 1: the header holds coil A - 1 (word and second value), or
// for the register areas register A - 1 as a pair of registers with the
// bit in the second value.
constexpr ProtocolSet kFromOne = {19, 21, 25};
// The alarm list's own codes for the register areas of the protocols from 1.
constexpr int kAlarmInputRegisters = 0x32;
constexpr int kAlarmHoldingRegisters = 0x12;
constexpr int kInputRegisters = 0x82;
constexpr int kHoldingRegisters = 0x02;

PlcPoint Coil(const AlarmStart& s, int coil, int subAddress) {
  return {s.station, s.typeCode, coil, subAddress, true, 0};
}

}  // namespace

bool AlarmPointIsTyped(int protocol) { return kWordAndFirstBit.Contains(protocol) || kFromOne.Contains(protocol); }

PlcPoint AlarmPoint(int protocol, const AlarmStart& s, int j) {
  if (kWordAndFirstBit.Contains(protocol)) return Coil(s, s.word * 32 + s.firstValue + j, 0);
  if (kFromOne.Contains(protocol)) {
    if (s.typeCode == kAlarmInputRegisters || s.typeCode == kAlarmHoldingRegisters) {
      // The pair's remainder is the second value's upper half; a start at
      // register 0 leaves a remainder of -1 there (the value wrapped).
      const int second = s.secondValue >= 0xF0 ? s.secondValue - 0x100 : s.secondValue;
      const int bit = second + 16 + j;
      const int area = s.typeCode == kAlarmInputRegisters ? kInputRegisters : kHoldingRegisters;
      return {s.station, area, s.word * 2 + bit / 16, bit % 16, true, 0};
    }
    // Coil A - 1 modulo 65536: coil 0 was written as 65535.
    const int coil = (s.word * 32 + s.secondValue + 1) & 0xFFFF;
    return Coil(s, coil + j, s.firstValue);
  }
  return {s.station, s.typeCode, s.word, s.firstValue, true, s.secondValue + j};
}

}  // namespace pv570
