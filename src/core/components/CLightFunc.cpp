// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/components/CLightFunc.h"

#include "core/archive/ArchiveReader.h"
#include "core/archive/ArchiveWriter.h"
#include "core/protocol/ProtocolSet.h"

namespace pv570 {

void CLightFunc::BuildRecord(DownloadRecord& out, RecordContext& context) const {
  // The base writes x and y first. Only bytes 3 and 8 are set here; the derived classes fill the
  // rest.
  CBase::BuildRecord(out, context);
  out.record[3] = station;
  out.record[8] = subAddress;
}

uint16_t CLightFunc::CoilAddress(const ProtocolProfile& protocol, uint16_t paramWord) const {
  constexpr ProtocolSet kWordAndBit = {11, 12, 18, 22};
  // For example, address 3 with subAddress 5 gives 53. The result is cut to 16 bits.
  if (kWordAndBit.Contains(protocol.code)) return static_cast<uint16_t>(address * 16 + subAddress);
  if (protocol.code == kParamProtocol) return paramWord;
  return address;
}

}  // namespace pv570
