// Placeholder until the protocol table lands.
#include "core/protocol/AreaTypeCode.h"

namespace pv570 {
uint8_t AreaTypeCode(const ProtocolProfile&, int, AreaList) { return 2; }
uint8_t AreaBitCode(const ProtocolProfile&, int) { return 0; }
uint8_t DataFormatCode(const ProtocolProfile&, int) { return 2; }
}  // namespace pv570
