// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/project/LinkDefaults.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

#include "core/project/ProjectMessages.h"
#include "core/protocol/ProtocolSet.h"

namespace pv570 {

namespace {

// Link defaults of a group of protocols; an empty optional leaves the
// setting as it was.
struct LinkRow {
  ProtocolSet protocols;
  uint8_t baudIndex;
  uint8_t dataBitsIndex;  // 0 seven bits, 1 eight bits
  uint8_t stopBitsIndex;  // 0 one stop bit, 1 two
  uint8_t parityIndex;    // 0 none, 1 odd, 2 even
  std::optional<uint8_t> linkType;  // 0 RS-232, 1 RS-485
  // Defaulted so a short row can stop after linkType. Later optionals in a row are given by
  // position, and {} leaves that field alone.
  std::optional<uint16_t> timeout = {};
  std::optional<uint8_t> plcStation = {};
  std::optional<uint8_t> controlStation = {};
};

// Used in rows that must leave linkType as it was.
constexpr std::optional<uint8_t> kKeep = std::nullopt;

// Baud index 3 is 9600, 4 19200, 5 38400; protocol 2's index 0 is 9600.
constexpr LinkRow kStartupRows[] = {
    {{1, 9, 11, 17, 22, 40, 43}, 3, 1, 0, 0, 0},
    {{2}, 0, 1, 0, 2, 1, 10000, {}, 2},
    {{3, 34}, 4, 1, 0, 2, 0, 500},
    {{4, 10, 13, 38, 39}, 3, 0, 0, 2, 0},
    {{5, 27}, 3, 0, 1, 2, 0},
    {{6, 7, 44}, 3, 1, 0, 1, 0},
    {{8, 12, 24, 37, 41}, 3, 1, 0, 2, 0},
    {{14}, 4, 1, 0, 0, 0, {}, 1},
    {{15}, 4, 1, 0, 0, 0},
    {{16, 20, 23, 26}, 4, 0, 0, 2, 0},
    {{18}, 5, 1, 0, 0, 0},
    {{19, 25}, 4, 1, 0, 2, 0},
    {{21}, 4, 1, 0, 2, 0, {}, 1},
    {{28, 35}, 4, 1, 1, 0, kKeep},
    {{29, 30, 31, 32}, 3, 1, 0, 0, kKeep},
    {{33, 42}, 4, 1, 0, 1, kKeep},
    {{36}, 3, 0, 0, 2, kKeep, {}, {}, 0},
};
// Used only for codes the rows do not list. Every code 1..44 has a row, so this applies only to
// codes outside 1..44.
constexpr LinkRow kStartupOther = {{}, 3, 1, 1, 0, 0};

constexpr LinkRow kChoiceRows[] = {
    {{1, 9, 11, 17, 22, 31, 32, 40, 43}, 3, 1, 0, 0, 0},
    {{2}, 0, 1, 0, 2, 1, 10000},
    {{3, 34}, 4, 1, 0, 2, 0, 500},
    {{4, 10, 13, 36, 38, 39}, 3, 0, 0, 2, 0},
    {{5}, 3, 0, 1, 2, 0},
    {{6, 44}, 3, 1, 0, 1, 0},
    {{7}, 3, 1, 0, 1, 0},
    {{8, 12}, 3, 1, 0, 2, 0},
    {{14}, 4, 1, 0, 0, 0, {}, 1},
    {{15}, 4, 1, 0, 0, kKeep},
    {{16, 23, 26}, 4, 0, 0, 2, 0},
    {{18}, 5, 1, 0, 0, 0},
    {{19, 25}, 4, 1, 0, 2, 0},
    {{20}, 4, 1, 0, 2, 0},
    {{21}, 4, 1, 0, 2, 0, {}, 1},
    {{24, 37, 41}, 3, 1, 0, 2, 0},
    {{27}, 3, 0, 1, 2, 0},
    {{28, 35}, 4, 1, 1, 0, 0},
    {{29, 30}, 4, 1, 0, 0, 0},
    {{33, 42}, 4, 1, 0, 1, 0},
};
// Plays the same role for the choice defaults; its data bits and stop bits indexes differ from
// kStartupOther.
constexpr LinkRow kChoiceOther = {{}, 3, 0, 0, 0, 0};

// Returns the first row whose set holds the code, else `other`.
const LinkRow& FindRow(std::span<const LinkRow> rows, const LinkRow& other, uint8_t code) {
  for (const LinkRow& r : rows) {
    if (r.protocols.Contains(code)) return r;
  }
  return other;
}

// The four indexes are always written; link type, timeout and stations are written only when the
// row holds a value.
void ApplyRow(ProjectSettings& s, const LinkRow& r) {
  s.baudIndex = r.baudIndex;
  s.dataBitsIndex = r.dataBitsIndex;
  s.stopBitsIndex = r.stopBitsIndex;
  s.parityIndex = r.parityIndex;
  if (r.linkType) s.linkType = *r.linkType;
  if (r.timeout) s.timeout = *r.timeout;
  if (r.plcStation) s.plcStation = *r.plcStation;
  if (r.controlStation) s.controlStation = *r.controlStation;
}

// Index 3 is "9600". BaudRates hands out slices of this list.
constexpr std::string_view kAllBauds[] = {"1200", "2400", "4800", "9600", "19200", "38400", "115200"};
// A list of the message table as the user reads it: one copy per language,
// made once, so the spans handed out stay valid.
template <const auto& kTexts>
std::span<const std::string_view> Shown() {
  constexpr size_t kCount = std::size(kTexts);
  // Built once per message table on the first call and holds both languages. Keeping it static
  // keeps the returned spans valid after the call.
  static const auto lists = [] {
    std::array<std::array<std::string_view, kCount>, 2> both{};
    for (size_t i = 0; i < kCount; ++i) {
      both[0][i] = kTexts[i].zh;
      both[1][i] = kTexts[i].en;
    }
    return both;
  }();
  // The language is checked on each call, so a change of language shows up in the next list asked
  // for.
  return lists[InEnglish() ? 1 : 0];
}
constexpr std::string_view kLinkTypes[] = {"232", "485"};
constexpr std::string_view kComPorts[] = {"COM1", "COM2", "COM3", "COM4", "COM5", "COM6"};

constexpr ProtocolSet kStationField = {14, 21, 31};
constexpr ProtocolSet kTimeoutField = {2, 3, 34};

}  // namespace

void ApplyStartupLinkDefaults(ProjectSettings& settings, uint8_t code) {
  ApplyRow(settings, FindRow(kStartupRows, kStartupOther, code));
}

void ApplyProtocolChoiceDefaults(ProjectSettings& settings, uint8_t code) {
  ApplyRow(settings, FindRow(kChoiceRows, kChoiceOther, code));
}

// Starts from 0 so that a protocol whose row keeps the link type reports 0. Example: code 28 has
// kKeep and gives 0.
uint8_t DefaultLinkType(uint8_t code) {
  ProjectSettings fresh;
  fresh.linkType = 0;
  ApplyStartupLinkDefaults(fresh, code);
  return fresh.linkType;
}

uint16_t DefaultLinkTimeout(uint8_t code) {
  constexpr uint16_t kUsualTimeout = 500;
  // Only the rows for protocols 2, 3 and 34 hold a timeout. Code 2 gives 10000, code 3 gives 500
  // from its row, and any other code gives the 500 fallback.
  return FindRow(kChoiceRows, kChoiceOther, code).timeout.value_or(kUsualTimeout);
}

// Written out separately from the rows' controlStation values.
uint8_t DefaultControlStation(uint8_t code) {
  switch (code) {
    case 2: return 2;
    case 5: case 17: case 36: return 0;
    default: return 1;
  }
}

std::span<const std::string_view> BaudRates(uint8_t code) {
  const std::span<const std::string_view> all = kAllBauds;
  switch (code) {
    // Indexes 3 and 4 of the full list, so protocol 2's index 0 means 9600, matching the offset of
    // 3 that ApplyProtocol sets for it.
    case 2: return all.subspan(3, 2);    // 9600, 19200
    // The first five entries, from 1200 up to 19200.
    case 5: case 7: return all.first(5);  // up to 19200
    default: return all;
  }
}

std::span<const std::string_view> DataBitsOptions() { return Shown<msg::kDataBitsOptions>(); }
std::span<const std::string_view> StopBitsOptions() { return Shown<msg::kStopBitsOptions>(); }
std::span<const std::string_view> ParityOptions() { return Shown<msg::kParityOptions>(); }
std::span<const std::string_view> LinkTypeOptions() { return kLinkTypes; }
std::span<const std::string_view> ComPortOptions() { return kComPorts; }

bool HasStationField(uint8_t code) { return kStationField.Contains(code); }
bool HasTimeoutField(uint8_t code) { return kTimeoutField.Contains(code); }

// Example: code 21 with 0 gives 1 and with 300 gives 247; any other code with -5 gives 0 and with
// 300 gives 255.
uint8_t ClampLinkStation(uint8_t code, int station) {
  const int low = code == 21 ? 1 : 0;
  const int high = code == 21 ? 247 : 255;
  return static_cast<uint8_t>(std::clamp(station, low, high));
}

}  // namespace pv570
