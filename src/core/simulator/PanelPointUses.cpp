// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/simulator/PanelPointUses.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <variant>

#include "core/simulator/PanelImageReader.h"

namespace pv570 {
namespace {

// A word as one user takes it.
struct WordUse {
  // The defaults describe a plain unsigned 16-bit reading.
  int bytes = 2;
  bool asSigned = false;
  bool asUnsigned = true;
};

// Used for the control register, whose word the panel reads as either signed or unsigned.
constexpr WordUse kEither{2, true, true};

void Add(std::map<PlcPoint, PanelPointInfo>& uses, const PlcPoint& point, PanelPointUse use,
         std::optional<WordUse> word) {
  // operator[] creates an empty entry on a point's first use. A use equal to one already listed is
  // not added again, so a point read twice on one screen is listed once. A bit point, or a user
  // with no word, adds only its use and leaves bytes at 0.
  PanelPointInfo& info = uses[point];
  if (std::find(info.uses.begin(), info.uses.end(), use) == info.uses.end()) info.uses.push_back(use);
  if (!word || point.bit) return;
  // Any width collapses to 2 or 4: a 1-byte record counts as 2 and anything from 4 up as 4. max
  // keeps the widest across all users.
  info.bytes = std::max(info.bytes, word->bytes >= 4 ? 4 : 2);
  // Both flags are ORed over the users, so one signed reader and one unsigned reader leave both
  // flags set.
  info.signedUse = info.signedUse || word->asSigned;
  info.unsignedUse = info.unsignedUse || word->asUnsigned;
}

}  // namespace

std::map<PlcPoint, PanelPointInfo> PanelPointUses(const PanelImage& image) {
  std::map<PlcPoint, PanelPointInfo> uses;
  for (const PanelScreen& screen : image.screens) {
    for (const PanelItem& item : screen.items) {
      std::visit(
          [&](const auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, PanelRegisterItem>) {
              Add(uses, c.point, {PanelPointUser::Register, screen.number},
                  WordUse{c.bytes, c.signedValue, !c.signedValue});
            } else if constexpr (std::is_same_v<T, PanelDynamicItem>) {
              // A row's value is 16 bits as the record holds it; the flag
              // says how it is meant, so both readings are the text's.
              Add(uses, c.point, {PanelPointUser::DynamicText, screen.number}, WordUse{c.bytes, true, true});
            } else if constexpr (std::is_same_v<T, PanelGraphItem>) {
              // A bar or trend always counts as a 16-bit word, whatever bytes its record would
              // carry.
              Add(uses, c.point, {c.trend ? PanelPointUser::Trend : PanelPointUser::Bar, screen.number},
                  WordUse{2, c.signedValue, !c.signedValue});
            } else if constexpr (std::is_same_v<T, PanelLightItem>) {
              Add(uses, c.point, {PanelPointUser::Light, screen.number}, std::nullopt);
            } else if constexpr (std::is_same_v<T, PanelKeyItem>) {
              // This relies on enum order: SetOn through SetRegister come before the jump actions,
              // so jump keys add no use. Only SetRegister adds a word; the coil actions add a use
              // without one.
              if (c.action <= PanelKeyAction::SetRegister) {
                Add(uses, c.point, {PanelPointUser::Key, screen.number},
                    c.action == PanelKeyAction::SetRegister ? std::optional(WordUse{c.bytes, true, true})
                                                            : std::nullopt);
              }
            }
          },
          item);
    }
  }
  for (size_t j = 0; j < image.alarms.size(); ++j) {
    // Alarm uses carry screen 0 and the text's number counted from 1.
    Add(uses, image.alarms[j].point, {PanelPointUser::AlarmList, 0, static_cast<int>(j) + 1}, std::nullopt);
  }
  const PanelSettings& s = image.settings;
  if (s.autoScreen) Add(uses, s.control, {PanelPointUser::ControlRegister}, kEither);
  if (s.reportScreen) {
    PlcPoint report = s.control;
    // The report word follows the control word by one stride when automatic screens use the
    // control word, and otherwise sits at the control address itself. The & 0xFFFF wraps the sum:
    // address 0xFFFF with stride 1 becomes 0x0000.
    report.address = (report.address + s.statusStride * (s.autoScreen ? 1 : 0)) & 0xFFFF;
    Add(uses, report, {PanelPointUser::ScreenReport}, WordUse{2, false, true});
  }
  return uses;
}

std::pair<int64_t, int64_t> PanelWordRange(const PanelPointInfo& info) {
  const bool named = info.signedUse || info.unsignedUse;
  // Worked examples: 2 bytes, signed only, gives -32768..32767. 2 bytes with both flags gives
  // -32768..65535. No flags gives the full 32-bit span, -2^31..2^32-1.
  const int bits = named ? 8 * std::max(info.bytes, 2) : 32;
  const int64_t signedLeast = -(int64_t{1} << (bits - 1));
  const int64_t unsignedMost = (int64_t{1} << bits) - 1;
  const int64_t least = !named || info.signedUse ? signedLeast : 0;
  const int64_t most = !named || info.unsignedUse ? unsignedMost : (int64_t{1} << (bits - 1)) - 1;
  return {least, most};
}

}  // namespace pv570
