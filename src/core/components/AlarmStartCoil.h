// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the alarm list's start coil is addressed in its download header (bytes
// 4 to 9). Each protocol's driver wants the coil in its own terms: a type
// code, the word that holds the coil, and up to three small numbers (a width
// code and two bit values) from which the driver finds the bit.

#include <cstdint>

#include "core/components/CAlarmList.h"
#include "core/protocol/ProtocolProfile.h"

namespace pv570 {

struct AlarmStartCoil {
  uint8_t typeCode = 0;     // header byte 4
  uint16_t word = 0;        // header bytes 5, 6
  uint8_t widthCode = 0;    // header byte 7
  uint8_t firstValue = 0;   // header byte 8
  uint8_t secondValue = 0;  // header byte 9
};

// The start coil of `alarms` (address, subAddress, areaIndex, bitOffset)
// for the protocol `profile` describes.
AlarmStartCoil EncodeAlarmStartCoil(const CAlarmList& alarms, const ProtocolProfile& profile);

}  // namespace pv570
