// SPDX-License-Identifier: GPL-3.0-or-later
// A settable dynamic text on the panel: it joins the entry's round with the
// settable registers, in row and then column order, and the operator picks
// one of its texts, whose value ENT writes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/project/ProjectJson.h"
#include "core/simulator/PanelKeyNames.h"
#include "core/simulator/VirtualPanel.h"
#include "core/simulator/panel_points_support.h"
#include "support/compile_support.h"

namespace pv570::test {
namespace {

// In the list out of reading order: register 12 (second row), text 11 (first
// row, right), register 10 (first row, left), text 13 (not settable), and a
// signed text 14 (third row) whose first row is -1.
constexpr const char* kChoiceProject = R"({
  "format": "pv570-project", "version": 1, "protocol": 3,
  "screens": [
    {"number": 1, "upScreen": 0, "downScreen": 0, "components": [
      {"class": "CRegister", "x": 0, "y": 16, "address": 12, "settable": 1, "digits": 3},
      {"class": "CDynamic", "x": 96, "y": 0, "address": 11, "settable": 1,
       "texts": ["A", "B", "C"], "values": [0, 1, 5], "valueStrings": ["0", "1", "5"]},
      {"class": "CRegister", "x": 0, "y": 0, "address": 10, "settable": 1, "digits": 3},
      {"class": "CDynamic", "x": 96, "y": 16, "address": 13,
       "texts": ["X", "Y"], "values": [0, 1], "valueStrings": ["0", "1"]},
      {"class": "CDynamic", "x": 96, "y": 32, "address": 14, "settable": 1,
       "texts": ["N", "P"], "values": [-1, 3], "valueStrings": ["-1", "3"]}
    ]}
  ]
})";


VirtualPanel ChoicePanel() {
  auto p = ProjectFromJsonText(kChoiceProject, NewProject());
  if (!p) throw std::runtime_error(p.error());
  // Text 14 is signed (the record's flag; the JSON form has no field for it).
  p->screens[0].components[4]->signedFlag = 1;
  auto panel = VirtualPanel::Load(CompileOk(*p).bytes, CharacterSetFromFont(BuildFonts()));
  if (!panel) throw std::runtime_error(panel.error());
  return std::move(*panel);
}

struct ChoiceCase {
  const char* keys;
  int64_t text11 = 0;  // the PLC's word 11 before
  std::optional<PanelWrite> wrote;
  PanelMode after = PanelMode::Screen;
  std::optional<PlcPoint> entry;
  std::optional<size_t> row;
};

TEST(PanelChoice, DynamicTextsJoinTheRoundAndWriteTheChosenRow) {
  const ChoiceCase cases[] = {
      {"SET", 0, std::nullopt, PanelMode::Entry, Word(10), std::nullopt},
      {"SET RIGHT", 0, std::nullopt, PanelMode::Entry, Word(11), 0},
      {"SET RIGHT DOWN DOWN ENT", 0, PanelWrite{Word(11), 5, 2}, PanelMode::Screen, std::nullopt, std::nullopt},
      {"SET RIGHT UP ENT", 0, PanelWrite{Word(11), 5, 2}, PanelMode::Screen, std::nullopt, std::nullopt},  // round at either end
      {"SET RIGHT DOWN DOWN DOWN ENT", 0, PanelWrite{Word(11), 0, 2}, PanelMode::Screen, std::nullopt, std::nullopt},
      {"SET RIGHT DOWN ESC", 0, std::nullopt, PanelMode::Screen, std::nullopt, std::nullopt},
      // The choice starts at the text shown.
      {"SET RIGHT", 5, std::nullopt, PanelMode::Entry, Word(11), 2},
      {"SET RIGHT DOWN ENT", 1, PanelWrite{Word(11), 5, 2}, PanelMode::Screen, std::nullopt, std::nullopt},
      // Digits, the sign, CLR, SET and ALM choose nothing.
      {"SET RIGHT DOWN 7 +/- CLR SET ALM ENT", 0, PanelWrite{Word(11), 1, 2}, PanelMode::Screen, std::nullopt, std::nullopt},
      // Left and right go on round the screen in reading order.
      {"SET RIGHT RIGHT", 0, std::nullopt, PanelMode::Entry, Word(12), std::nullopt},
      {"SET RIGHT RIGHT RIGHT", 0, std::nullopt, PanelMode::Entry, Word(14), 0},
      {"SET RIGHT DOWN LEFT", 0, std::nullopt, PanelMode::Entry, Word(10), std::nullopt},
      {"SET LEFT", 0, std::nullopt, PanelMode::Entry, Word(14), 0},
      // A signed text's row stands for its 16-bit number.
      {"SET LEFT ENT", 0, PanelWrite{Word(14), -1, 2}, PanelMode::Screen, std::nullopt, std::nullopt},
      {"SET LEFT DOWN ENT", 0, PanelWrite{Word(14), 3, 2}, PanelMode::Screen, std::nullopt, std::nullopt},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.keys);
    VirtualPanel panel = ChoicePanel();
    PlcValues values;
    values.Set(Word(11), c.text11);
    std::vector<PanelWrite> writes;
    panel.SetWriteListener([&](const PanelWrite& w) { writes.push_back(w); });
    PressAll(panel, values, c.keys);
    const std::vector<PanelWrite> expected = c.wrote ? std::vector{*c.wrote} : std::vector<PanelWrite>{};
    EXPECT_EQ(writes, expected);
    if (c.wrote) {
      EXPECT_EQ(values.Get(c.wrote->point), c.wrote->value);
    }
    EXPECT_EQ(panel.mode(), c.after);
    EXPECT_EQ(panel.entryPoint(), c.entry);
    EXPECT_EQ(panel.entryRow(), c.row);
  }
}

TEST(PanelChoice, TheChosenTextShowsInvertedInItsPlace) {
  VirtualPanel panel = ChoicePanel();
  PlcValues showingB;
  showingB.Set(Word(11), 1);
  const DotImage b = panel.Draw(showingB);
  PlcValues values;  // the PLC holds 0: "A"
  PressAll(panel, values, "SET RIGHT DOWN");
  DotImage expected = b;
  // Text 11's one cell, 8 x 16 dots at (96, 0), inverted.
  for (int y = 0; y < 16; ++y) {
    for (int x = 96; x < 104; ++x) expected.Set(x, y, !b.Dot(x, y));
  }
  EXPECT_EQ(panel.Draw(values), expected);
  PressAll(panel, values, "ESC");
  EXPECT_NE(panel.Draw(values), expected);
}

}  // namespace
}  // namespace pv570::test
