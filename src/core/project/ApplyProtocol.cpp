// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/project/ApplyProtocol.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/protocol/ParamCode.h"
#include "core/protocol/ProtocolNames.h"
#include "core/protocol/NewComponentRules.h"
#include "core/protocol/ProtocolSet.h"

namespace pv570 {

namespace {

// Area lists are written as blank-separated names. kSame stands for a copy of
// the bit area list (the third and alarm lists of most protocols).
constexpr const char* kSame = nullptr;

// One protocol's fixed values. Each area field is a blank-separated name list, and the third and
// alarm fields may be kSame to reuse the bit list.
struct ProtocolRow {
  uint8_t stationMin;
  uint8_t stationMax;
  // The register and bit lists are never kSame; only the third and alarm fields are compared with
  // kSame before splitting.
  const char* registerAreas;
  const char* bitAreas;
  const char* thirdAreas;
  const char* alarmAreas;
  uint16_t bitAddressMax;
  uint16_t wordAddressMax;
  uint8_t bitIndexMax;
  uint8_t registerCountMax;
};

// Row n - 1 is protocol code n.
constexpr std::array<ProtocolRow, kProtocolCount> kProtocols = {{
    /*  1 */ {1, 15, "B W D", "B W D", kSame, kSame, 65535, 65535, 255, 1},
    /*  2 */ {2, 126, "VW VD", "M", kSame, kSame, 9999, 8191, 7, 1},
    /*  3 */ {1, 247, "4x 3x", "0x", "0x 1x", "0x 1x", 65535, 65535, 15, 2},
    /*  4 */ {1, 1, "D", "M", kSame, kSame, 9999, 9999, 0, 2},
    /*  5 */ {0, 99, "DM", "IR", kSame, kSame, 9999, 9999, 15, 2},
    /*  6 */ {1, 254, "DT", "R", kSame, kSame, 9999, 32767, 15, 2},
    /*  7 */ {1, 1, "R", "M", kSame, kSame, 9999, 9999, 0, 2},
    /*  8 */ {1, 247, "MW", "M", kSame, kSame, 9999, 9999, 0, 2},
    /*  9 */ {1, 101, "W", "M", kSame, kSame, 9999, 9999, 0, 2},
    /* 10 */ {1, 254, "R D", "M", kSame, kSame, 9999, 9999, 0, 2},
    /* 11 */ {1, 31, "D", "M", kSame, kSame, 9999, 9999, 15, 2},
    /* 12 */ {1, 31, "D", "M", kSame, kSame, 9999, 9999, 15, 2},
    /* 13 */ {0, 254, "D", "M", kSame, kSame, 9999, 9999, 0, 2},
    /* 14 */ {1, 255, "MW", "MW", kSame, kSame, 9999, 9999, 15, 2},
    /* 15 */ {1, 1, "N7 N9 N10 N11 N12 N13 N14 N15", "B3 B9 B10 B11 B12 B13", kSame, kSame, 9999, 9999, 15, 2},
    /* 16 */ {1, 247, "4x 3x", "0x", "0x 1x", "0x 1x", 65535, 65535, 15, 2},
    /* 17 */ {0, 253, "R", "F", kSame, kSame, 9999, 9999, 0, 1},
    /* 18 */ {1, 31, "D", "M", kSame, kSame, 9999, 9999, 15, 2},
    /* 19 */ {1, 247, "3x 4x 5x 6x", "0x 4x", "0x 1x 3x 4x", "0x 3x 4x", 65535, 65535, 15, 2},
    /* 20 */ {1, 247, "D SD Z T C C_double", "M SM Y X S T C", kSame, "M SM", 9999, 9999, 15, 2},
    // Protocol 21's stations are the project's own station (see ApplyProtocol).
    /* 21 */ {0, 0, "4x", "0x 4x", kSame, "0x", 65535, 65535, 15, 2},
    /* 22 */ {0, 31, "MW", "MX", kSame, kSame, 9999, 9999, 15, 2},
    /* 23 */ {0, 255, "D", "M Y S", "X M Y S", "M", 9999, 9999, 0, 2},
    /* 24 */ {1, 255, "DM TM", "R", kSame, kSame, 20000, 20000, 255, 2},
    /* 25 */ {1, 247, "3x 4x 5x 6x", "0x 4x", "0x 1x 3x 4x", "0x 3x 4x", 65535, 65535, 15, 2},
    /* 26 */ {0, 0, "WM WR", "R M", kSame, kSame, 65535, 65535, 15, 2},
    /* 27 */ {0, 0, "D H W CIO A", "H W CIO A", kSame, kSame, 65535, 65535, 15, 2},
    /* 28 */ {1, 247, "D Z V", "M S", "X Y M S T C", kSame, 65535, 65535, 15, 2},
    /* 29 */ {1, 255, "AIW AQW VW", "M Q", "M Q I", kSame, 31, 4094, 7, 2},
    /* 30 */ {1, 255, "AIW AQW VW", "M Q", "M Q I", kSame, 31, 4094, 7, 2},
    /* 31 */ {1, 255, "RC KV AI UI AU DI DU", "RC AI UI AU DI DU", kSame, "", 255, 255, 0, 2},
    /* 32 */ {1, 255, "W", "M", kSame, kSame, 127, 2564, 15, 2},
    /* 33 */ {0, 255, "R", "M", kSame, kSame, 9999, 65535, 15, 2},
    /* 34 */ {1, 247, "4x 3x", "0x", "0x 1x", "0x 1x", 65535, 65535, 15, 2},
    /* 35 */ {1, 255, "AI AQ V", "M X Y", kSame, "M", 2047, 2047, 0, 2},
    /* 36 */ {0, 255, "DM", "M", kSame, kSame, 127, 8000, 7, 2},
    /* 37 */ {1, 255, "DM TM", "R", kSame, kSame, 20000, 20000, 255, 2},
    /* 38 */ {1, 1, "D", "M", kSame, kSame, 9999, 9999, 0, 2},
    /* 39 */ {1, 1, "D", "M", kSame, kSame, 9999, 9999, 0, 2},
    /* 40 */ {0, 255, "DM", "", kSame, kSame, 9999, 9999, 7, 2},
    /* 41 */ {0, 255, "W", "B", kSame, kSame, 65535, 65535, 7, 2},
    /* 42 */ {0, 255, "D", "M", kSame, kSame, 8191, 12287, 0, 2},
    /* 43 */ {1, 255, "VW", "VB", kSame, kSame, 9999, 9999, 0, 2},
    /* 44 */ {1, 255, "Int Float", "CTL", kSame, "ALM", 255, 255, 255, 2},
}};

// Where a protocol departs from the defaults.
constexpr ProtocolSet kHexAddress = {1, 42};
constexpr ProtocolSet kOctalAddress = {7};
// Protocols listed here turn the bit sub-address off; every other code keeps the default of
// showing it.
constexpr ProtocolSet kBitSubAddressHidden = {3,  4,  7,  8,  9,  10, 13, 16, 17, 20, 24, 26,
                                              28, 31, 33, 34, 35, 37, 38, 39, 41, 42, 43};
constexpr ProtocolSet kWordSubAddressShown = {1, 44};
constexpr ProtocolSet kRegisterCountHidden = {1, 31};
constexpr ProtocolSet kCoilParameterAndOffsetShown = {1};
constexpr ProtocolSet kCoilActionsHidden = {1};
constexpr ProtocolSet kStatusControlDisabled = {1, 31};
constexpr ProtocolSet kControlAreaFixed = {1, 2};
// For these codes ApplyExceptions writes 2 into settings.statusStride. ApplyProtocol has already
// set it to 1, so every other code ends with 1.
constexpr ProtocolSet kStatusStrideTwo = {2, 29, 30, 32, 33, 36, 40, 41, 42};
// Protocol 2's baud list starts at 9600, which is baud code 3.
constexpr ProtocolSet kBaudCodeOffsetThree = {2};

// The three status-control functions as one mask, cleared from settings.statusControl for protocol
// 1.
constexpr uint8_t kStatusControlBits = kStatusAutoChangeScreen | kStatusReportScreen | kStatusClockModule;

// Splits at single blanks and drops empty pieces, so "B W D" gives B, W, D, doubled blanks add
// nothing, and "" gives an empty list. When no blank is left, find returns npos, min turns it into
// size(), and pos moves past the end, which stops the loop.
std::vector<std::string> SplitNames(std::string_view names) {
  std::vector<std::string> out;
  size_t pos = 0;
  while (pos < names.size()) {
    const size_t end = std::min(names.find(' ', pos), names.size());
    if (end > pos) out.emplace_back(names.substr(pos, end - pos));
    pos = end + 1;
  }
  return out;
}

// Fills every group-by-selector slot. Selectors count from 1, so selector s lands in slot s - 1.
void FillParamLists(ProtocolProfile& profile) {
  for (int g = 0; g < kParamGroupCount; ++g) {
    for (int s = 1; s <= kParamSelectorCount; ++s) {
      profile.paramLists[static_cast<size_t>(g)][static_cast<size_t>(s - 1)] =
          ParamList(kParamGroups[g], static_cast<ParamSelector>(s));
    }
  }
}

// Sets every bound the row holds. The station and address bounds are set nowhere else in this
// file, so a code that skips this call keeps the previous ones.
void ApplyRow(ProtocolProfile& p, const ProtocolRow& row) {
  p.stationMin = row.stationMin;
  p.stationMax = row.stationMax;
  p.registerAreas = SplitNames(row.registerAreas);
  p.bitAreas = SplitNames(row.bitAreas);
  // Copies the already split bit list. For protocol 40 the bit list is "", so all three lists end
  // up empty; for protocol 31 the alarm list is "" rather than kSame, so only that list is empty.
  p.thirdAreas = row.thirdAreas == kSame ? p.bitAreas : SplitNames(row.thirdAreas);
  p.alarmAreas = row.alarmAreas == kSame ? p.bitAreas : SplitNames(row.alarmAreas);
  p.bitAddressMax = row.bitAddressMax;
  p.wordAddressMax = row.wordAddressMax;
  p.bitIndexMax = row.bitIndexMax;
  p.registerCountMax = row.registerCountMax;
}

// Only moves flags away from the defaults ApplyProtocol set just before; it never sets a flag
// back, so without that reset, flags from the previous protocol would stay.
void ApplyExceptions(ProtocolProfile& p, ProjectSettings& settings, uint8_t code) {
  if (kHexAddress.Contains(code)) p.hexAddress = true;
  if (kOctalAddress.Contains(code)) p.octalAddress = true;
  if (kBitSubAddressHidden.Contains(code)) p.showBitSubAddress = false;
  if (kWordSubAddressShown.Contains(code)) p.showWordSubAddress = true;
  if (kRegisterCountHidden.Contains(code)) p.showRegisterCount = false;
  if (kCoilParameterAndOffsetShown.Contains(code)) {
    p.showCoilParameter = true;
    p.showOffset = true;
  }
  if (kCoilActionsHidden.Contains(code)) p.showCoilActions = false;
  if (kStatusControlDisabled.Contains(code)) p.statusControlEnabled = false;
  if (kControlAreaFixed.Contains(code)) p.controlAreaSelectable = false;
  if (kStatusStrideTwo.Contains(code)) settings.statusStride = 2;
  // Matches BaudRates in LinkDefaults, where index 0 of protocol 2's list is entry 3 of the full
  // list.
  if (kBaudCodeOffsetThree.Contains(code)) p.baudCodeOffset = 3;
}

}  // namespace

// The order of steps matters: reset to defaults, new-component rules, range check, row,
// exceptions, then the per-protocol settings. Each later step overrides what an earlier one set.
void ApplyProtocol(ProtocolProfile& p, ProjectSettings& settings, uint8_t code) {
  // Set even when the code is out of range and the rest is skipped.
  p.code = code;

  // Rebuilt from empty, so a second application does not append twice.
  p.registerAreas.clear();
  p.bitAreas.clear();
  p.thirdAreas.clear();
  p.alarmAreas.clear();
  // The parameter lists are emptied for every code, so only kParamProtocol ends with filled lists.
  for (auto& group : p.paramLists) {
    for (auto& list : group) list.clear();
  }

  p.formats = {kFormatUnsigned, kFormatHex, kFormatSigned};
  // registerCountMax and bitIndexMax are reset here, but the station and address bounds are not.
  // For a code outside 1..kProtocolCount those keep the previous protocol's values.
  p.registerCountMax = 2;
  p.bitIndexMax = 0;
  p.alarmListEnabled = true;
  p.hexAddress = false;
  p.octalAddress = false;
  p.showBitSubAddress = true;
  p.showWordSubAddress = false;
  p.showRegisterCount = true;
  p.showCoilParameter = false;
  p.showOffset = false;
  p.showCoilActions = true;
  p.statusControlEnabled = true;
  p.controlAreaSelectable = true;
  p.baudCodeOffset = 0;
  // The stride lives in the project settings, not the profile. Resetting it here keeps a stride of
  // 2 from outlasting the protocol that set it.
  settings.statusStride = 1;
  // Runs before the range check and before the row is applied, so it works on the default flags
  // and runs even for an unknown code.
  ApplyNewComponentRules(p);

  // Code 0, or any code above kProtocolCount, stops here with empty area lists.
  if (code < 1 || code > kProtocolCount) return;

  // Row code - 1 is used, so protocol 3 reads kProtocols[2].
  ApplyRow(p, kProtocols[static_cast<size_t>(code - 1)]);
  ApplyExceptions(p, settings, code);
  if (code == kParamProtocol) FillParamLists(p);

  // The complemented mask is an int, so the result is cast back to uint8_t. Only the three bits
  // are cleared; the rest of statusControl stays.
  if (code == 1) settings.statusControl = static_cast<uint8_t>(settings.statusControl & ~kStatusControlBits);
  // Protocol 2's control area cannot be chosen (kControlAreaFixed), so it is pinned to the first
  // register area.
  if (code == 2) settings.controlArea = 0;
  // Protocol 21 links exactly one station: the one set in the PLC settings.
  if (code == 21) {
    // Must come after ApplyRow, which writes the row's 0..0 range for protocol 21 and would
    // otherwise overwrite this.
    p.stationMin = settings.plcStation;
    p.stationMax = settings.plcStation;
  }
}

}  // namespace pv570
