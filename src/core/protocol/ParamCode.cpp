// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/protocol/ParamCode.h"

#include <span>

namespace pv570 {

namespace {

// Type codes follow the nibble rule of the area type codes.
constexpr uint8_t kBit = 16;      // a bit
// By the nibble rule: 50 is 0x32 (low nibble 2, a word), 100 is 0x64 and 164 is 0xA4 (4 bytes
// each), 194 is 0xC2 (2 bytes), and kBit's 16 is 0x10 (0, a bit).
constexpr uint8_t kWord = 50;     // a 16-bit value
constexpr uint8_t kLong = 100;    // a 32-bit value
constexpr uint8_t kLong2 = 164;   // a 32-bit value of a further area
constexpr uint8_t kWord2 = 194;   // a 16-bit value of a further area

// One parameter of a group: its name as the lists show it, the parameter number a record carries,
// and its type code. ParamCode returns number and type together.
struct ParamEntry {
  std::string_view name;
  uint8_t number;
  uint8_t type;
};

using Names = std::span<const std::string_view>;

// The word parameters of each group, in the order of the group's "子类型:"
// list (this is also the read-word list); then the parameters that no word
// list offers, mostly bits.

constexpr ParamEntry kRcWords[] = {
    {"Itime", 5, kWord},          {"Dfactor", 6, kLong},        {"Offset", 7, kLong},
    {"DeadBand", 11, kLong},      {"DeadBandSeq", 12, kWord},   {"AlarmLowLimit", 14, kLong},
    {"AlarmHighLimit", 15, kLong}, {"AlarmDelay", 16, kWord},   {"AlarmStatus", 19, kWord},
    {"AlarmPriority", 21, kWord}, {"Deviation", 27, kLong},     {"Function1", 31, kWord},
    {"Function2", 32, kWord},     {"Function3", 33, kWord},     {"LimitiTime", 44, kWord},
    {"LimitMin", 45, kLong},      {"LimitMax", 46, kLong},      {"LimitPBand", 47, kLong},
    {"PBand1", 57, kLong},        {"PBand2", 58, kLong},        {"PBand3", 59, kLong},
    {"PBand4", 60, kLong},        {"Deviation_Min", 67, kLong}, {"Deviation_Max", 68, kLong},
    {"Value", 69, kLong},         {"Setting", 75, kLong},       {"MinMaxResetInterval", 98, kWord},
};
// ParamCode searches these after the word table. They are missing from the read-word list, but
// kRcWriteBits and kRcReadBits name most of them.
constexpr ParamEntry kRcOthers[] = {
    {"Inv1", 1, kBit},  {"Inv2", 2, kBit},  {"Inv3", 3, kBit},  {"Inv4", 4, kBit},
    {"FailAlmLock", 13, kBit},              {"AlarmAck", 22, kBit},
    {"Dir1", 23, kBit}, {"Dir2", 24, kBit}, {"Dir3", 25, kBit}, {"Dir4", 26, kBit},
    {"ControlStatus", 48, kBit},            {"Status", 56, kBit},
};

// "Value" is 69 in every group. Its type is kLong in RC, KV, AI, UI and AU but kBit in DI and DU,
// so the same name has a different width per group.
constexpr ParamEntry kKvWords[] = {
    {"Value", 69, kLong}, {"Unit", 76, kWord},
    {"X1", 78, kLong}, {"X2", 79, kLong}, {"X3", 80, kLong}, {"X4", 81, kLong}, {"X5", 82, kLong},
    {"X6", 83, kLong}, {"X7", 84, kLong}, {"X8", 85, kLong}, {"X9", 86, kLong},
    {"Y1", 88, kLong}, {"Y2", 89, kLong}, {"Y3", 90, kLong}, {"Y4", 91, kLong}, {"Y5", 92, kLong},
    {"Y6", 93, kLong}, {"Y7", 94, kLong}, {"Y8", 95, kLong}, {"Y9", 96, kLong},
};
// Input1 appears in no list here, so only ParamCode("KV", "Input1") reaches it, giving {38, 194}.
constexpr ParamEntry kKvOthers[] = {
    {"Input1", 38, kWord2},
};

// Entry order is the order ParamList returns for ReadWord; ParamCode only searches by name, so
// reordering changes no code.
constexpr ParamEntry kAiWords[] = {
    {"AlarmSensorStatus", 20, kWord}, {"AlarmLowLimit", 14, kLong}, {"AlarmHighLimit", 15, kLong},
    {"AlarmDelay", 16, kWord},        {"AlarmSensorPriority", 17, kWord},
    {"AlarmPriority", 21, kWord},     {"AlarmStatus", 19, kWord},   {"Filter", 34, kWord},
    {"SensorType", 72, kWord},        {"RangeMin", 62, kLong},      {"RangeMax", 63, kLong},
    {"Min", 67, kLong},               {"Max", 68, kLong},           {"Value", 69, kLong},
    {"Calib", 74, kLong},             {"Unit", 76, kWord},          {"MinMaxResetInterval", 98, kWord},
};
// All three are bits; AlarmAck and MinMaxReset are offered for writing, and all three for reading.
constexpr ParamEntry kAiOthers[] = {
    {"AlarmAck", 22, kBit}, {"SensorError", 35, kBit}, {"MinMaxReset", 99, kBit},
};

// As "AI", with the digital alarm after "AlarmStatus".
constexpr ParamEntry kUiWords[] = {
    {"AlarmSensorStatus", 20, kWord}, {"AlarmLowLimit", 14, kLong}, {"AlarmHighLimit", 15, kLong},
    {"AlarmDelay", 16, kWord},        {"AlarmSensorPriority", 17, kWord},
    {"AlarmPriority", 21, kWord},     {"AlarmStatus", 19, kWord},
    {"DigAlarmStatus", 28, kWord},    {"DigAlarmPriority", 29, kWord},
    {"Filter", 34, kWord},            {"SensorType", 72, kWord},    {"RangeMin", 62, kLong},
    {"RangeMax", 63, kLong},          {"Min", 67, kLong},           {"Max", 68, kLong},
    {"Value", 69, kLong},             {"Calib", 74, kLong},         {"Unit", 76, kWord},
    {"MinMaxResetInterval", 98, kWord},
};
// To AI's bits, UI adds the digital alarm acknowledge and Status (70).
constexpr ParamEntry kUiOthers[] = {
    {"AlarmAck", 22, kBit},    {"SensorError", 35, kBit}, {"MinMaxReset", 99, kBit},
    {"DigAlarmAck", 30, kBit}, {"Status", 70, kBit},
};

// Every entry except Mode and MinMaxResetInterval is a 32-bit value.
constexpr ParamEntry kAuWords[] = {
    {"Output", 5, kLong},       {"MinOut1", 6, kLong},          {"MinOut2", 7, kLong},
    {"MaxOut", 8, kLong},       {"MinOut", 9, kLong},           {"VoltMin", 45, kLong},
    {"VoltMax", 46, kLong},     {"Mode", 48, kWord},            {"FixedMinOut", 50, kLong},
    {"FixedMaxOut", 51, kLong}, {"Min", 67, kLong},             {"Max", 68, kLong},
    {"Value", 69, kLong},       {"OutPercent", 73, kLong},      {"ManualOutputVolt", 75, kLong},
    {"OutputVolt", 77, kLong},  {"MinMaxResetInterval", 98, kWord},
};
constexpr ParamEntry kAuOthers[] = {
    {"ForceOutput", 71, kBit}, {"MinMaxReset", 99, kBit},
};

// DI has no write-word list of its own, so these six are offered for writing just as for reading.
// AlarmInterlock is its only word of a further area.
constexpr ParamEntry kDiWords[] = {
    {"AlarmDelay", 16, kWord},      {"AlarmInterlock", 18, kWord2}, {"AlarmStatus", 19, kWord},
    {"AlarmPriority", 21, kWord},   {"TimeAlarmStatus", 64, kWord}, {"TimeAlarmPriority", 65, kWord},
};
// DateTimeReset, a 32-bit value of a further area, sits among the bits, so no list here offers it.
// Value is a bit here, so ParamCode("DI", "Value") gives {69, 16}.
constexpr ParamEntry kDiOthers[] = {
    {"AlarmAck", 22, kBit},       {"TimeAlarmAck", 66, kBit}, {"Value", 69, kBit},
    {"DateTimeReset", 97, kLong2}, {"ResetTimer", 100, kBit}, {"PosFlank", 61, kBit},
    {"NegFlank", 49, kBit},
};

// DU likewise has no write-word list, so these four serve both word selectors.
constexpr ParamEntry kDuWords[] = {
    {"OP1", 31, kWord}, {"OP2", 32, kWord}, {"Op3", 33, kWord}, {"Mode", 48, kWord},
};
constexpr ParamEntry kDuOthers[] = {
    {"Inv1", 1, kBit}, {"Inv2", 2, kBit}, {"Inv3", 3, kBit}, {"Inv4", 4, kBit},
    {"Value", 69, kBit}, {"ForceOutput", 71, kBit},
};

// The lists a function key or a light picks from. Some of their names are
// unknown to ParamCode (for example "RC" "MinMaxReset"); such a pick gives
// parameter number and type 0, as the panels expect.

constexpr std::string_view kRcWriteBits[] = {"Inv1", "Inv2", "Inv3", "Inv4", "FailAlmLock", "AlarmAck",
                                             "Dir1", "Dir2", "Dir3", "Dir4", "MinMaxReset"};
// This adds ControlStatus and Status to the write list. Every name except MinMaxReset is in
// kRcOthers.
constexpr std::string_view kRcReadBits[] = {"Inv1", "Inv2", "Inv3", "Inv4", "FailAlmLock",
                                            "AlarmAck", "Dir1", "Dir2", "Dir3", "Dir4",
                                            "ControlStatus", "Status", "MinMaxReset"};
// Every name here is in kRcWords. Five of its 27 entries are left out: Offset, Deviation,
// Deviation_Min, Deviation_Max and Value.
constexpr std::string_view kRcWriteWords[] = {
    "Itime", "Dfactor", "DeadBand", "DeadBandSeq", "AlarmLowLimit", "AlarmHighLimit", "AlarmDelay",
    "AlarmStatus", "AlarmPriority", "Function1", "Function2", "Function3", "LimitiTime", "LimitMin",
    "LimitMax", "LimitPBand", "PBand1", "PBand2", "PBand3", "PBand4", "Setting", "MinMaxResetInterval"};

// This holds all of KV's words except Value. KV has no bit lists, so ParamList gives nothing for
// its bit selectors.
constexpr std::string_view kKvWriteWords[] = {"Unit", "X1", "X2", "X3", "X4", "X5", "X6", "X7", "X8", "X9",
                                              "Y1", "Y2", "Y3", "Y4", "Y5", "Y6", "Y7", "Y8", "Y9"};

constexpr std::string_view kAiWriteBits[] = {"AlarmAck", "MinMaxReset"};
constexpr std::string_view kAiReadBits[] = {"AlarmAck", "SensorError", "MinMaxReset"};
// Twelve of AI's 17 words; AlarmSensorStatus, AlarmStatus, Min, Max and Value are left out.
constexpr std::string_view kAiWriteWords[] = {"AlarmLowLimit", "AlarmHighLimit", "AlarmDelay",
                                              "AlarmSensorPriority", "AlarmPriority", "Filter",
                                              "SensorType", "RangeMin", "RangeMax", "Calib", "Unit",
                                              "MinMaxResetInterval"};

constexpr std::string_view kUiWriteBits[] = {"AlarmAck", "DigAlarmAck", "MinMaxReset"};
constexpr std::string_view kUiReadBits[] = {"AlarmAck", "DigAlarmAck", "Status", "SensorError", "MinMaxReset"};
constexpr std::string_view kUiWriteWords[] = {"AlarmLowLimit", "AlarmHighLimit", "AlarmDelay",
                                              "AlarmSensorPriority", "AlarmPriority", "DigAlarmPriority",
                                              "Filter", "SensorType", "RangeMin", "RangeMax", "Calib",
                                              "Unit", "MinMaxResetInterval"};

// AU has a single bit to write; ForceOutput appears only in the read list.
constexpr std::string_view kAuWriteBits[] = {"MinMaxReset"};
constexpr std::string_view kAuReadBits[] = {"MinMaxReset", "ForceOutput"};
constexpr std::string_view kAuWriteWords[] = {"VoltMin", "VoltMax", "Mode", "FixedMinOut", "FixedMaxOut",
                                              "ManualOutputVolt", "MinMaxResetInterval"};

constexpr std::string_view kDiWriteBits[] = {"AlarmAck", "TimeAlarmAck", "ResetTimer"};
constexpr std::string_view kDiReadBits[] = {"AlarmAck", "TimeAlarmAck", "Value", "ResetTimer", "PosFlank", "NegFlank"};

constexpr std::string_view kDuWriteBits[] = {"Inv1", "Inv2", "Inv3", "Inv4"};
constexpr std::string_view kDuReadBits[] = {"Inv1", "Inv2", "Inv3", "Inv4", "Value", "ForceOutput"};

// words serves both lookup and the read-word list, while others serves lookup alone; the three
// name lists are what ParamList offers for the other selectors.
struct ParamGroup {
  std::string_view name;  // as in kParamGroups; position + 1 is the group number
  std::span<const ParamEntry> words;
  std::span<const ParamEntry> others;
  Names writeBits;
  Names readBits;
  Names writeWords;  // empty: the same as the read-word list
};

// Positions must follow kParamGroups, which the static_assert below checks, because a group's
// number is its position plus one.
constexpr ParamGroup kGroups[kParamGroupCount] = {
    {"RC", kRcWords, kRcOthers, kRcWriteBits, kRcReadBits, kRcWriteWords},
    {"KV", kKvWords, kKvOthers, {}, {}, kKvWriteWords},
    {"AI", kAiWords, kAiOthers, kAiWriteBits, kAiReadBits, kAiWriteWords},
    {"UI", kUiWords, kUiOthers, kUiWriteBits, kUiReadBits, kUiWriteWords},
    {"AU", kAuWords, kAuOthers, kAuWriteBits, kAuReadBits, kAuWriteWords},
    {"DI", kDiWords, kDiOthers, kDiWriteBits, kDiReadBits, {}},
    {"DU", kDuWords, kDuOthers, kDuWriteBits, kDuReadBits, {}},
};

// paramLists of the profile are indexed in the order of kParamGroups.
constexpr bool GroupsInProfileOrder() {
  // The names are compared in a constant expression, so a reordered or renamed group stops the
  // build instead of misnumbering groups.
  for (int i = 0; i < kParamGroupCount; ++i) {
    if (kGroups[i].name != std::string_view(kParamGroups[i])) return false;
  }
  return true;
}
static_assert(GroupsInProfileOrder());

// The match is linear, exact and case-sensitive; a name that is not one of the seven groups gives
// nullptr.
const ParamGroup* FindGroup(std::string_view name) {
  for (const ParamGroup& g : kGroups) {
    if (g.name == name) return &g;
  }
  return nullptr;
}

// The first entry with the name wins.
const ParamEntry* FindEntry(std::span<const ParamEntry> entries, std::string_view name) {
  for (const ParamEntry& e : entries) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

std::vector<std::string> ToStrings(Names names) {
  return {names.begin(), names.end()};
}

std::vector<std::string> EntryNames(std::span<const ParamEntry> entries) {
  std::vector<std::string> out;
  out.reserve(entries.size());
  for (const ParamEntry& e : entries) out.emplace_back(e.name);
  return out;
}

}  // namespace

// Write-bit picks come from the bit area list and read-bit picks from the third list; both word
// selectors use the register list.
AreaList ParamAreaList(ParamSelector selector) {
  switch (selector) {
    case ParamSelector::WriteBit: return AreaList::Bit;
    case ParamSelector::ReadBit: return AreaList::Third;
    case ParamSelector::ReadWord:
    case ParamSelector::WriteWord: break;
  }
  return AreaList::Register;
}

// Words are searched before others, so AU's "MinMaxReset", which is not in kAuWords, is found in
// kAuOthers and gives {99, 16]. An unknown group or name gives a value-initialised ParamInfo.
ParamInfo ParamCode(std::string_view group, std::string_view name) {
  const ParamGroup* g = FindGroup(group);
  if (!g) return {};
  const ParamEntry* e = FindEntry(g->words, name);
  if (!e) e = FindEntry(g->others, name);
  if (!e) return {};
  return {e->number, e->type};
}

int ParamGroupNumber(std::string_view group) {
  const ParamGroup* g = FindGroup(group);
  // Pointer distance plus one: "RC" is 1, "AI" 3 and "DU" 7; an unknown group is 0.
  return g ? static_cast<int>(g - kGroups) + 1 : 0;
}

uint16_t ParamAddress(std::string_view group, uint16_t address) {
  // The group number fills the high byte and the address keeps only its low byte. Example: "AI"
  // with 0x1234 gives 3 * 256 + 0x34 = 820 (0x0334); an unknown group leaves just 0x34.
  return static_cast<uint16_t>(ParamGroupNumber(group) * 256 + (address & 0xFF));
}

std::vector<std::string> ParamList(std::string_view group, ParamSelector selector) {
  const ParamGroup* g = FindGroup(group);
  if (!g) return {};
  switch (selector) {
    case ParamSelector::WriteBit: return ToStrings(g->writeBits);
    case ParamSelector::ReadBit: return ToStrings(g->readBits);
    case ParamSelector::WriteWord:
      // An empty write-word list (DI, DU) falls through to the word table, giving the same names
      // as ReadWord.
      if (!g->writeWords.empty()) return ToStrings(g->writeWords);
      break;
    case ParamSelector::ReadWord: break;
  }
  return EntryNames(g->words);
}

std::string_view ParamName(const ProtocolProfile& profile, int areaIndex, ParamSelector selector,
                           int paramIndex) {
  // The group comes from the area name in the list the selector uses, so a write-bit pick looks in
  // the bit area list and a read-bit pick in the third list.
  const int group = ParamGroupNumber(profile.AreaName(ParamAreaList(selector), areaIndex));
  // The selector's value minus one picks the group's list in the profile. A result below 0 or at
  // kParamSelectorCount or above, an area that names no group, or an index past the list each give
  // an empty view.
  const int list = static_cast<int>(selector) - 1;
  if (group == 0 || list < 0 || list >= kParamSelectorCount) return {};
  const std::vector<std::string>& names =
      profile.paramLists[static_cast<size_t>(group - 1)][static_cast<size_t>(list)];
  if (paramIndex < 0 || static_cast<size_t>(paramIndex) >= names.size()) return {};
  // The view points into the profile's string, so it stays valid only while that list is
  // unchanged.
  return names[static_cast<size_t>(paramIndex)];
}

ParamInfo ParamCodeAt(const ProtocolProfile& profile, int areaIndex, ParamSelector selector,
                      int paramIndex) {
  const std::string_view name = ParamName(profile, areaIndex, selector, paramIndex);
  if (name.empty()) return {};
  // The name comes from the profile's lists but the code from the tables here, so a listed name
  // missing from them yields zeros.
  return ParamCode(profile.AreaName(ParamAreaList(selector), areaIndex), name);
}

}  // namespace pv570
