// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working state of one image compile. It belongs to the compile run,
// starts empty, and is handed to the components, which read only their own
// fields: a compile never changes the project it compiles.

#include <array>
#include <cstdint>
#include <string>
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

// What one component builds for the download. The compile run keeps one per
// component; the parts a kind does not use stay empty.
struct DownloadRecord {
  uint16_t recordLength = 0;
  std::vector<uint8_t> record;

  // Dynamic text: the attribute byte repeated in front of every text entry,
  // the texts and values (low 16 bits) of the used rows, the size of each
  // used row's entry (text bytes + 2, which can pass 255) and the entries.
  uint8_t attributes = 0;
  std::vector<std::string> usedTexts;
  std::vector<int32_t> usedValues;
  std::vector<uint16_t> entrySizes;
  int32_t textBlockLength = 0;
  std::vector<uint8_t> textBlock;

  // Picture: length of its column data in the picture data list.
  uint16_t dataLength = 0;

  // Trend: its place among the trends of its screen and their number, set
  // by the compiler before BuildRecord.
  uint8_t trendIndex = 0;
  uint8_t trendCount = 0;
};

// A stored value the panel's rules replace in the download (an upper and a
// lower bound entered the wrong way round). The value sent is `newValue`;
// the component keeps `oldValue` until a front end applies the repair.
// Values are as the page shows them: unsigned limits as unsigned numbers.
struct FieldRepair {
  const char* field = "";  // the field's name, as in the JSON form
  int64_t oldValue = 0;
  int64_t newValue = 0;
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
  // The repairs of the component being built; the compiler names the
  // component.
  std::vector<FieldRepair>& repairs;
};

}  // namespace pv570
