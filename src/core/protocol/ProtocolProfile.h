// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the selected PLC protocol allows: station and address bounds, the area
// lists the pages offer, and which optional fields they show. A pure function
// of the protocol code (and, for protocol 21, of the project's PLC station),
// rebuilt by ApplyProtocol.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pv570 {

// Which area list a lookup takes (the list selector).
enum class AreaList : uint8_t { Register = 1, Bit = 2, Third = 3 };

// The parameter-addressed protocol and its seven device groups.
inline constexpr uint8_t kParamProtocol = 31;
inline constexpr int kParamGroupCount = 7;
inline constexpr const char* kParamGroups[kParamGroupCount] = {"RC", "KV", "AI", "UI", "AU", "DI", "DU"};

// The number formats of the format list, in list order.
inline constexpr const char* kFormatUnsigned = "无符号";
inline constexpr const char* kFormatHex = "HEX";
inline constexpr const char* kFormatSigned = "有符号";

struct ProtocolProfile {
  uint8_t code = 0;  // 1..44; 0 = no protocol

  uint8_t stationMin = 0;
  uint8_t stationMax = 0;
  uint16_t bitAddressMax = 0;
  uint16_t wordAddressMax = 0;
  uint8_t bitIndexMax = 0;
  uint8_t registerCountMax = 1;
  bool alarmListEnabled = false;
  bool hexAddress = false;
  bool octalAddress = false;

  // Area names are ASCII, so the same bytes serve as GBK and as UTF-8.
  std::vector<std::string> registerAreas;  // selector 1
  std::vector<std::string> bitAreas;       // selector 2
  std::vector<std::string> thirdAreas;     // selector 3
  std::vector<std::string> alarmAreas;
  std::vector<std::string> formats;        // UTF-8 display texts
  // Protocol 31: parameter names per (group, selector 1..4), indexed
  // [group][selector - 1]; groups in the order of kParamGroups.
  std::array<std::array<std::vector<std::string>, 4>, kParamGroupCount> paramLists{};

  // Which optional page controls the protocol shows.
  bool showBitSubAddress = false;
  bool showWordSubAddress = false;
  bool showRegisterCount = false;
  bool showCoilParameter = false;
  bool showOffset = false;
  bool showCoilActions = false;
  bool statusControlEnabled = false;
  bool controlAreaSelectable = false;
  uint8_t baudCodeOffset = 0;

  // The parameter-addressed protocol: components name a parameter of a
  // device group (paramIndex, paramType, paramAddress) instead of an area.
  bool addressedByParameter = false;
  // What a new component starts with: its PLC station, its address (1 for
  // the protocols that count addresses from 1), a new register's address
  // (protocol 7 numbers its registers from 1024), and whether a new
  // function key jumps to a screen rather than setting a coil.
  uint8_t newStation = 1;
  uint16_t newAddress = 0;
  uint16_t newRegisterAddress = 0;
  bool newKeyJumpsToScreen = false;
  // The station of an alarm list made for the protocol alone (a new
  // project's list takes newStation), and a new list's start coil address.
  uint8_t newAlarmStation = 1;
  uint16_t newAlarmAddress = 0;

  const std::vector<std::string>& Areas(AreaList list) const {
    switch (list) {
      case AreaList::Bit: return bitAreas;
      case AreaList::Third: return thirdAreas;
      case AreaList::Register: break;
    }
    return registerAreas;
  }

  // Name of the area at `index` of a list. Readers keep an index that a
  // shorter list of a newer protocol no longer holds, so an index past the
  // end means the last entry (and a negative one the first); empty when the
  // list is empty.
  std::string_view AreaName(AreaList list, int index) const {
    const std::vector<std::string>& areas = Areas(list);
    if (areas.empty()) return {};
    if (index < 0) return areas.front();
    if (static_cast<size_t>(index) >= areas.size()) return areas.back();
    return areas[static_cast<size_t>(index)];
  }
};

}  // namespace pv570
