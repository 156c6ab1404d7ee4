#pragma once
// The working tables of one image compile. They belong to the compile run,
// start empty, and collect what the components use in first-use order.

#include <array>
#include <cstdint>
#include <vector>

#include "core/protocol/ProtocolProfile.h"

namespace pv570 {

struct CompileTables {
  // Distinct double-byte characters (GB2312 byte pairs), first use first.
  std::vector<std::array<uint8_t, 2>> chinese;
  // Distinct single-byte characters, first use first.
  std::vector<uint8_t> ascii;
  // Key-symbol numbers (0..19 keys, 20 the hand) used by function keys.
  std::vector<uint8_t> imageList;
  // Column data of every picture, in the order of the pictures.
  std::vector<uint8_t> pictureData;
};

// Flags that records set while they are built and the download reads.
struct CompileFlags {
  // 1 registers, 3 bar or trend scales were repaired; the download asks
  // before sending.
  uint8_t limitWarning = 0;
  // A register or function key needs the panel password (header byte 35).
  bool passwordUsed = false;
};

// What BuildRecord needs besides the component itself.
struct RecordContext {
  const ProtocolProfile& protocol;
  CompileFlags& flags;
};

}  // namespace pv570
