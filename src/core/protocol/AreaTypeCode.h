// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one-byte type code a download record carries for a PLC area: high
// nibble the area code for the panel's driver, low nibble the bytes per
// element (0 bit, 1 byte, 2 word, 4 double word).

#include <cstdint>

#include "core/protocol/ProtocolProfile.h"

namespace pv570 {

// Type code of the area at `areaIndex` of the chosen list (an index past the
// end is taken as the last entry; an empty list or unknown name gives 0).
uint8_t AreaTypeCode(const ProtocolProfile& profile, int areaIndex, AreaList list);

// The bit-code variant used by the alarm list: the area at `areaIndex` of the
// bit area list (clamped as above); 0 for areas without a bit code.
uint8_t AreaBitCode(const ProtocolProfile& profile, int areaIndex);

// The format list entry at `formatIndex` (clamped like an area index) as a
// data format: "HEX" 0, "有符号" (signed) 1, anything else 2.
uint8_t DataFormatCode(const ProtocolProfile& profile, int formatIndex);

// Bytes per element of an area: the low nibble of its type code.
inline int AreaBytes(const ProtocolProfile& profile, int areaIndex, AreaList list) {
  return AreaTypeCode(profile, areaIndex, list) & 0x0F;
}

}  // namespace pv570
