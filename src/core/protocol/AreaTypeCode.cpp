// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/protocol/AreaTypeCode.h"

#include <span>
#include <string_view>

#include "core/protocol/ProtocolSet.h"

namespace pv570 {

namespace {

// One line of a code table: for an area name and a set of protocols, the code
// when the name came from the register area list (`word`) and when it came
// from the bit or third list (`bit`). Lines are tried in order; the first
// whose name and protocol match decides, so the line for "any protocol" of a
// name comes after that name's special cases.
struct AreaCodeRule {
  std::string_view name;
  ProtocolSet protocols;
  uint8_t word;
  uint8_t bit;

  constexpr AreaCodeRule(std::string_view n, ProtocolSet p, uint8_t code)
      : name(n), protocols(p), word(code), bit(code) {}
  constexpr AreaCodeRule(std::string_view n, ProtocolSet p, uint8_t wordCode, uint8_t bitCode)
      : name(n), protocols(p), word(wordCode), bit(bitCode) {}
};

constexpr ProtocolSet kAny = ProtocolSet::Any();

constexpr AreaCodeRule kTypeCodes[] = {
    {"0x", kAny, 0},
    {"IR", kAny, 0},
    {"F", kAny, 0},
    {"MX", kAny, 0},
    {"Int", kAny, 2},
    {"Float", kAny, 0x14},
    {"ALM", kAny, 0x12},
    {"Y", {28, 35}, 32},
    {"Y", kAny, 0},
    {"M", {20, 23}, 32},
    {"M", {26}, 64},
    {"M", {28}, 48},
    {"M", {29, 30, 32, 35, 36}, 16},
    {"M", kAny, 0},
    {"R", {6}, 0},
    {"R", {17}, 4},
    {"R", {24, 37}, 16},
    {"R", {26}, 32},
    {"R", kAny, 2},
    {"1x", kAny, 0x80},
    {"3x", kAny, 0x82},
    {"4x", kAny, 2},
    {"5x", kAny, 0x42},
    {"6x", kAny, 0x22},
    {"B", {43}, 0},
    {"B", kAny, 1},
    {"VB", {43}, 0},
    {"VB", kAny, 1},
    {"W", {27}, 162, 48},
    {"W", {29, 30}, 194},
    {"W", kAny, 2},
    {"VW", {27}, 162, 48},
    {"VW", {29, 30}, 194},
    {"VW", kAny, 2},
    {"DM", {24, 37}, 178},
    {"DM", kAny, 2},
    {"VD", kAny, 4},
    {"D", {4, 11, 12, 13, 18, 38, 39, 42}, 2},
    {"D", {10}, 18},
    {"D", {20, 23}, 130},
    {"D", {27}, 130, 16},
    {"D", {28}, 34},
    {"D", {36}, 194},
    {"D", kAny, 4},
    {"SD", kAny, 146},
    {"Z", kAny, 162},
    {"T", {27}, 210, 96},
    {"T", kAny, 2, 80},
    {"C", {27}, 226, 112},
    {"C", kAny, 194, 96},
    {"C_double", kAny, 210},
    {"CTH", kAny, 50},
    {"CTC", kAny, 66},
    {"X", {35}, 128},
    {"X", kAny, 16},
    {"SM", kAny, 48},
    {"S", kAny, 64},
    {"MW", {8, 14, 22}, 2},
    {"MW", kAny, 0},
    {"DT", {6}, 2},
    {"DT", kAny, 0},
    {"TM", kAny, 194},
    {"H", {27}, 146, 32},
    {"H", kAny, 0},
    {"CIO", {27}, 178, 64},
    {"CIO", kAny, 0},
    {"A", {27}, 194, 80},
    {"A", kAny, 0},
    {"WM", {26}, 194},
    {"WM", kAny, 0},
    {"WR", {26}, 162},
    {"WR", kAny, 0},
    {"Q", {29, 30}, 32},
    {"Q", kAny, 0},
    {"I", {29, 30}, 128},
    {"I", kAny, 0},
    {"AIW", {29, 30}, 162},
    {"AIW", kAny, 0},
    {"AQW", {29, 30}, 178},
    {"AQW", kAny, 0},
    {"V", {35}, 194},
    {"V", kAny, 178},
    {"B3", kAny, 48},
    {"B9", kAny, 144},
    {"B10", kAny, 160},
    {"B11", kAny, 176},
    {"B12", kAny, 192},
    {"B13", kAny, 208},
    {"N7", kAny, 66},
    {"N9", kAny, 98},
    {"N10", kAny, 162},
    {"N11", kAny, 178},
    {"N12", kAny, 194},
    {"N13", kAny, 210},
    {"N14", kAny, 226},
    {"N15", kAny, 242},
    {"AI", kAny, 162},
    {"AQ", kAny, 178},
};

// The alarm list's own codes for a start coil in the bit area list.
constexpr AreaCodeRule kBitCodes[] = {
    {"X", {28}, 18},
    {"Y", {28}, 34},
    {"M", {28}, 50},
    {"M", {29, 30, 35, 36}, 18},
    {"S", {28}, 66},
    {"T", {28}, 82},
    {"C", {28}, 98},
    {"Q", {29, 30}, 34},
};

uint8_t Lookup(std::span<const AreaCodeRule> rules, std::string_view name, int protocol,
               bool fromRegisterList) {
  if (name.empty()) return 0;
  for (const AreaCodeRule& r : rules) {
    if (r.name == name && r.protocols.Contains(protocol)) return fromRegisterList ? r.word : r.bit;
  }
  return 0;
}

}  // namespace

uint8_t AreaTypeCode(const ProtocolProfile& profile, int areaIndex, AreaList list) {
  return Lookup(kTypeCodes, profile.AreaName(list, areaIndex), profile.code, list == AreaList::Register);
}

uint8_t AreaBitCode(const ProtocolProfile& profile, int areaIndex) {
  return Lookup(kBitCodes, profile.AreaName(AreaList::Bit, areaIndex), profile.code, false);
}

uint8_t DataFormatCode(const ProtocolProfile& profile, int formatIndex) {
  const std::vector<std::string>& formats = profile.formats;
  if (formats.empty()) return 2;
  size_t i = formatIndex < 0 ? 0 : static_cast<size_t>(formatIndex);
  if (i >= formats.size()) i = formats.size() - 1;
  if (formats[i] == kFormatHex) return 0;
  if (formats[i] == kFormatSigned) return 1;
  return 2;
}

}  // namespace pv570
