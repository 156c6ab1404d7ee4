// SPDX-License-Identifier: GPL-3.0-or-later
// Loads and saves a large project (1,000 screens of 20 components) and
// reports the throughput in bytes per second of project file.
#include <benchmark/benchmark.h>

#include "large_project.h"

#include "core/project/ProjectFile.h"

namespace pv570 {
namespace {

// Seven kinds taken in turn over 20 components a screen, so each screen repeats the cycle from
// Text, and no callback changes a component before it is placed.
Project MakeLargeProject() {
  static constexpr ComponentKind kKinds[] = {ComponentKind::Text, ComponentKind::Register, ComponentKind::Light,
                                             ComponentKind::FunctionKey, ComponentKind::Bar, ComponentKind::Trend,
                                             ComponentKind::DynamicText};
  return LargeProject(kKinds);
}

void BM_SaveProject(benchmark::State& state) {
  const Project p = MakeLargeProject();
  size_t bytes = 0;
  // The project never changes between rounds, so each write yields the same size and the last one
  // stands for all of them.
  for (auto _ : state) {
    auto out = WriteProject(p);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
  // Decimal megabytes: a file of 2,500,000 bytes shows as 2.5.
  state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_LoadProject(benchmark::State& state) {
  const Project p = MakeLargeProject();
  // Written once before the loop, so only reading and building the project is timed, never
  // writing.
  const auto bytes = WriteProject(p);
  const Project current;
  for (auto _ : state) {
    auto loaded = ReadProject(bytes, current);
    if (!loaded) state.SkipWithError(loaded.error().c_str());
    benchmark::DoNotOptimize(loaded.ok());
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes.size()) * state.iterations());
}

BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pv570

BENCHMARK_MAIN();
