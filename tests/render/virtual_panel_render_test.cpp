// SPDX-License-Identifier: GPL-3.0-or-later
// Two independent paths from a project to the panel's dots must agree: the
// LCD renderer draws the project's screens, the virtual panel runs the
// compiled image. Every sample and test project is compiled and each screen
// compared dot for dot, with the PLC values set so that the panel must show
// what the renderer shows (each register its sample number, each dynamic
// text its first row, each bar its zero scale, every bit 0).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>

#include "core/components/CDynamic.h"
#include "core/components/CRegister.h"
#include "core/files/AtomicFile.h"
#include "core/legacy/OldProjectImport.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectJson.h"
#include "core/simulator/PanelImageReader.h"
#include "core/simulator/VirtualPanel.h"
#include "render/LcdRenderer.h"
#include "render/render_support.h"
#include "support/compile_support.h"

namespace pv570::test {
namespace {

struct ProjectCase {
  std::string name;
  std::function<Project()> load;
};
void PrintTo(const ProjectCase& c, std::ostream* os) { *os << c.name; }

std::string ReadText(const std::string& path) {
  auto bytes = ReadWholeFile(path);
  if (!bytes) throw std::runtime_error(bytes.error());
  return std::string(bytes->begin(), bytes->end());
}

Project FromJsonFile(const std::string& path) {
  auto project = ProjectFromJsonText(ReadText(path), NewProject());
  if (!project) throw std::runtime_error(path + ": " + project.error());
  return std::move(*project);
}

// The old project goes through the importer, then through the .kdp reader.
Project OldEveryKind() {
  auto old = ReadWholeFile(std::string(PV570_TEST_FIXTURES) + "/old_every_kind.qrm");
  if (!old) throw std::runtime_error(old.error());
  auto kdp = ConvertOldProject(*old);
  if (!kdp) throw std::runtime_error(kdp.error());
  auto project = ReadProject(*kdp, NewProject());
  if (!project) throw std::runtime_error(project.error());
  return std::move(*project);
}

// The demo once more, saved as a .kdp and read back.
Project DemoThroughKdp() {
  Project demo = DemoProject();
  auto project = ReadProject(WriteProject(demo), NewProject());
  if (!project) throw std::runtime_error(project.error());
  return std::move(*project);
}

// A project of one screen, its components given as a JSON list.
Project ScreenProject(const char* components) {
  Project p = NewProject();
  p.screens.at(0).components = std::move(ScreenFromJson(components).components);
  return p;
}

std::vector<ProjectCase> Cases() {
  std::vector<ProjectCase> cases = {{"demo_kdp", DemoThroughKdp}, {"old_every_kind", OldEveryKind}};
  const auto examples = std::filesystem::path(PV570_SOURCE_DIR) / "examples";
  const auto pages = std::filesystem::path(PV570_TEST_FIXTURES) / "pages";
  for (const auto& folder : {examples, pages}) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      cases.push_back({folder.filename().string() + "_" + file.stem().string(), [file] { return FromJsonFile(file); }});
    }
  }
  for (const GoldenScreen& g : GoldenScreens()) {
    const char* c = g.components;
    cases.push_back({std::string("golden_") + g.name, [c] { return ScreenProject(c); }});
  }
  // What the golden set leaves out: hexadecimal, signed and double-size
  // registers, a double-size key with its hand, and bars of signed and
  // reversed scales under a text.
  const std::pair<const char*, const char*> more[] = {
      {"registers_hex_signed_double", R"([
        {"class": "CRegister", "x": 160, "y": 32, "digits": 10, "decimals": 4, "decimalMode": 0},
        {"class": "CRegister", "x": 64, "y": 48, "digits": 4, "decimals": 0, "inverse": 1, "doubleSize": 1},
        {"class": "CRegister", "x": 120, "y": 48, "digits": 3, "decimals": 1, "signedFlag": 1, "decimalMode": 0}
      ])"},
      {"key_double_hand", R"([
        {"class": "CFunction", "x": 96, "y": 16, "face": 19, "hand": 1, "inverse": 1, "doubleSize": 1}
      ])"},
      {"bar_scales", R"([
        {"class": "CBar", "x": 0, "y": 0, "width": 16, "height": 48, "direction": 0},
        {"class": "CBar", "x": 20, "y": 0, "width": 48, "height": 16, "direction": 2, "signedFlag": 1,
         "zeroScale": -100, "fullScale": 100},
        {"class": "CBar", "x": 20, "y": 20, "width": 48, "height": 16, "direction": 3, "zeroScale": 10,
         "fullScale": 5},
        {"class": "CChars", "x": 8, "y": 20, "inverse": 1, "text": "Over"}
      ])"},
  };
  for (const auto& [name, components] : more) {
    const char* c = components;
    cases.push_back({name, [c] { return ScreenProject(c); }});
  }
  return cases;
}

bool IsRegister(const CBase& c) { return c.kind == 2; }

// The panel's order: every component but the registers in list order, then
// the registers by text row and column.
std::vector<const CBase*> DirectoryOrder(const CMainView& screen) {
  std::vector<const CBase*> order, registers;
  for (const auto& c : screen.components) (IsRegister(*c) ? registers : order).push_back(c.get());
  std::stable_sort(registers.begin(), registers.end(), [](const CBase* a, const CBase* b) {
    return std::pair(a->y / 16, a->x / 8) < std::pair(b->y / 16, b->x / 8);
  });
  order.insert(order.end(), registers.begin(), registers.end());
  return order;
}

// The number whose text is the renderer's sample: the first `digits` of
// 1234567890, read in the register's base, negative when signed.
int64_t SampleValue(const CRegister& r) {
  int64_t value = 0;
  for (int i = 0; i < r.digits; ++i) value = value * (r.decimalMode ? 10 : 16) + (i + 1) % 10;
  return r.signedFlag ? -value : value;
}

// A register whose decimals outnumber its digits is one the editor reports
// as faulty ("寄存器出现错误"): its sample drops the leading zeros of the
// fraction, a number no PLC value gives. The comparison leaves its cells out.
bool SampleIsNoNumber(const CBase& c) {
  auto* r = dynamic_cast<const CRegister*>(&c);
  return r != nullptr && r->decimals > r->digits;
}

// Word components each get an address of their own, so that the value one
// of them must show does not change another's.
void SeparateWordAddresses(Project& p) {
  for (auto& screen : p.screens) {
    uint16_t next = 100;
    for (auto& c : screen.components) {
      if (c->kind == 2 || c->kind == 6 || c->kind == 7 || c->kind == 8) c->address = next++;
    }
  }
}

// The editor draws a register's sample number as it stands, while the
// panel scales engineering data; engineering limits equal to the input
// limits make the panel show the word unscaled too.
void UnscaledEngineeringData(Project& p) {
  for (auto& screen : p.screens) {
    for (auto& c : screen.components) {
      if (auto* r = dynamic_cast<CRegister*>(c.get()); r != nullptr && r->dataMode == 1) {
        r->engHigh = r->inputHigh;
        r->engLow = r->inputLow;
      }
    }
  }
}

PlcValues ValuesShowingSamples(const CMainView& screen, const PanelScreen& decoded) {
  PlcValues values;
  const auto order = DirectoryOrder(screen);
  EXPECT_EQ(order.size(), decoded.items.size());
  for (size_t i = 0; i < std::min(order.size(), decoded.items.size()); ++i) {
    const PanelItem& item = decoded.items[i];
    if (auto* r = dynamic_cast<const CRegister*>(order[i])) {
      values.Set(std::get<PanelRegisterItem>(item).point, SampleValue(*r));
    } else if (auto* d = dynamic_cast<const CDynamic*>(order[i])) {
      for (size_t row = 0; row < d->texts.size(); ++row) {
        if (!d->texts[row].empty()) {
          values.Set(std::get<PanelDynamicItem>(item).point, d->values.at(row));
          break;
        }
      }
    } else if (auto* graph = std::get_if<PanelGraphItem>(&item)) {
      values.Set(graph->point, graph->zeroScale);
    }
  }
  return values;
}

std::string Art(const DotImage& dots) {
  std::string s;
  for (int y = 0; y < dots.height(); ++y) {
    for (int x = 0; x < dots.width(); ++x) s += dots.Dot(x, y) ? '#' : '.';
    s += '\n';
  }
  return s;
}

class VirtualPanelAgainstRenderer : public ::testing::TestWithParam<ProjectCase> {};

TEST_P(VirtualPanelAgainstRenderer, EveryScreenDotForDot) {
  Project project = GetParam().load();
  SeparateWordAddresses(project);
  UnscaledEngineeringData(project);
  const CompiledImage image = CompileOk(project);
  auto decoded = ReadPanelImage(image.bytes);
  ASSERT_TRUE(decoded) << decoded.error();
  auto panel = VirtualPanel::Load(image.bytes, CharacterSetFromFont(BuildFonts()));
  ASSERT_TRUE(panel) << panel.error();
  ASSERT_EQ(decoded->screens.size(), project.screens.size());
  const LcdRenderer renderer(TestGlyphs());

  for (size_t s = 0; s < project.screens.size(); ++s) {
    const CMainView& screen = project.screens[s];
    SCOPED_TRACE("screen " + std::to_string(screen.number));
    panel->ShowScreen(screen.number);
    ASSERT_EQ(panel->screen(), screen.number);
    DotImage shown = panel->Draw(ValuesShowingSamples(screen, decoded->screens[s]));
    DotImage drawn = renderer.Render(screen);
    for (const auto& c : screen.components) {
      if (!SampleIsNoNumber(*c)) continue;
      const int cells = static_cast<CRegister&>(*c).RecordCells() * (c->doubleSize ? 2 : 1);
      shown.Fill(c->x, c->y, cells * 8, c->doubleSize ? 32 : 16, false);
      drawn.Fill(c->x, c->y, cells * 8, c->doubleSize ? 32 : 16, false);
    }
    EXPECT_TRUE(shown == drawn) << "virtual panel:\n" << Art(shown) << "renderer:\n" << Art(drawn);
  }
}

INSTANTIATE_TEST_SUITE_P(Projects, VirtualPanelAgainstRenderer, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ProjectCase>& p) { return p.param.name; });

}  // namespace
}  // namespace pv570::test
