// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PLC point of each alarm of the list. The list's header names its start
// coil in the protocol's own terms (a word, and one or two bit values), and
// for the Modbus protocols the image's encoding is undone here, so that an
// alarm is the coil (or the bit of a register) the user typed: the same
// point as a light on that coil, and no other. An alarm at coil 64 is coil
// 64, never word 2 bit 0, which is what a light on coil 2 is named.
//
// Protocols whose encoding is not undone keep the header's terms: the word,
// the first bit value as the sub-address and the second bit value plus the
// alarm's number as the offset.

#include <cstdint>

#include "core/simulator/VirtualPanel.h"

namespace pv570 {

// Header bytes 3 to 9 of the alarm list.
struct AlarmStart {
  int station = 0;
  int typeCode = 0;
  int word = 0;
  int firstValue = 0;
  int secondValue = 0;
};

// The point of alarm `j` (counted from 0) under protocol `protocol`.
PlcPoint AlarmPoint(int protocol, const AlarmStart& start, int j);

// Whether AlarmPoint gives the typed coil under `protocol` (else the
// header's own terms).
bool AlarmPointIsTyped(int protocol);

}  // namespace pv570
