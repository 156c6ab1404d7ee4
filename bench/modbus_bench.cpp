// SPDX-License-Identifier: GPL-3.0-or-later
// The live Modbus link: how many requests a refresh of each sample screen
// costs against the fewest its addresses allow, and how long one refresh
// takes over a paced pseudo-terminal against the wire time of its frames.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <set>
#include <tuple>

#include "core/modbus/ModbusMaster.h"
#include "core/simulator/PanelImageReader.h"
#include "support/ModbusTestServer.h"
#include "support/compile_support.h"

namespace pv570 {
namespace {

struct Demo {
  std::vector<uint8_t> image;
  PointShapes shapes;
};

const Demo& TheDemo() {
  static const Demo demo = [] {
    Project project = test::DemoProject();
    Demo d{test::CompileOk(project).bytes, {}};
    d.shapes = ShapesOf(*ReadPanelImage(d.image));
    return d;
  }();
  return demo;
}

// The points a refresh of `screen` reads: the panel's own list while it shows it.
std::vector<PlcPoint> PointsOf(int screen) {
  auto panel = VirtualPanel::Load(TheDemo().image);
  panel->ShowScreen(screen);
  return panel->pointsShown();
}

// The fewest requests: every station and table needs one, and a run of
// places longer than the limit needs one per limit's worth.
int Fewest(const std::vector<ModbusPlace>& places) {
  std::map<std::tuple<int, ModbusTable>, std::pair<int, int>> spans;
  for (const ModbusPlace& p : places) {
    auto [it, fresh] = spans.try_emplace({p.station, p.table}, p.address, p.address + p.count);
    if (!fresh) it->second = {std::min(it->second.first, p.address), std::max(it->second.second, p.address + p.count)};
  }
  int fewest = 0;
  for (const auto& [key, span] : spans) {
    const int limit = IsBitTable(std::get<1>(key)) ? kMaxReadBits : kMaxReadRegisters;
    fewest += (span.second - span.first + limit - 1) / limit;
  }
  return fewest;
}

void RequestsPerScreen(benchmark::State& state) {
  auto panel = VirtualPanel::Load(TheDemo().image);
  for (auto _ : state) {
    for (int screen : panel->screens()) {
      std::vector<ModbusPlace> places;
      for (const PlcPoint& p : PointsOf(screen)) {
        auto shape = TheDemo().shapes.count(p) ? TheDemo().shapes.at(p) : PointShape{};
        if (auto place = PlaceOf(p, shape, {})) places.push_back(*place);
      }
      const size_t planned = PlanReads(places).size();
      benchmark::DoNotOptimize(planned);
      if (state.iterations() == 0) {
        std::printf("screen %d: %zu requests, fewest %d\n", screen, planned, Fewest(places));
      }
    }
  }
}
BENCHMARK(RequestsPerScreen)->Iterations(1);

void RefreshOverPacedRtu(benchmark::State& state) {
  const int baud = int(state.range(0));
  auto server = test::ModbusTestServer::Rtu(1, baud);
  ModbusLinkSettings settings;
  settings.serial = ModbusSerial{server->where(), baud, 'N', 8, 1};
  settings.timeout = std::chrono::milliseconds(2000);
  ModbusMaster master(settings, TheDemo().shapes);
  const std::vector<PlcPoint> points = PointsOf(1);
  PlcValues values;
  (void)master.Refresh(points, values);
  // The wire time of the requests and replies at 10 bits a byte.
  int bytes = 0;
  for (const ModbusRequest& r : master.Plan(points)) {
    bytes += 8 + (IsBitTable(r.table) ? 5 + (r.count + 7) / 8 : 5 + 2 * r.count);
  }
  const double wire = bytes * 10.0 / baud;
  for (auto _ : state) {
    if (Status read = master.Refresh(points, values); !read) state.SkipWithError(read.error().c_str());
  }
  state.counters["wire_ms"] = wire * 1000;
  state.counters["requests"] = double(master.Plan(points).size());
}
BENCHMARK(RefreshOverPacedRtu)->Arg(9600)->Arg(115200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pv570

BENCHMARK_MAIN();
