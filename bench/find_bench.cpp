// SPDX-License-Identifier: GPL-3.0-or-later
// Find and address replace across a large project (1,000 screens of 20
// components): the time to find a text and an address range, and to plan,
// build and apply an address replace that touches 10,000 fields as one edit.
#include <benchmark/benchmark.h>

#include "large_project.h"

#include "core/find/AddressFind.h"
#include "core/find/AddressReplace.h"
#include "core/find/TextFind.h"
#include "core/project/ProjectEdit.h"

namespace pv570 {
namespace {

// Every register, dynamic text, bar and trend reads 4x100..4x1099; half the
// components hold one, so 10,000 fields move.
Project MakeLargeProject() {
  static constexpr ComponentKind kKinds[] = {
      ComponentKind::Text,     ComponentKind::Register,    ComponentKind::Light, ComponentKind::Bar,
      ComponentKind::FunctionKey, ComponentKind::Trend,    ComponentKind::DynamicText, ComponentKind::Register,
      ComponentKind::Text,     ComponentKind::Register};
  Project p = LargeProject(kKinds, [](CBase& c, uint16_t n) { c.address = static_cast<uint16_t>(100 + n % 1000); });
  p.AssignIds();
  return p;
}

void BM_FindText(benchmark::State& state) {
  const Project p = MakeLargeProject();
  size_t hits = 0;
  for (auto _ : state) hits = FindTexts(p, {"\xE4\xB8\xAD", false, false}).size();  // "中"
  state.counters["hits"] = static_cast<double>(hits);
}

void BM_FindAddresses(benchmark::State& state) {
  const Project p = MakeLargeProject();
  size_t hits = 0;
  for (auto _ : state) hits = FindAddresses(p, {"4x", 100, 1099, std::nullopt}).size();
  state.counters["hits"] = static_cast<double>(hits);
}

void BM_AddressReplace(benchmark::State& state) {
  size_t fields = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Project p = MakeLargeProject();
    state.ResumeTiming();
    auto plan = PlanAddressReplace(p, {"4x", 100, 1099, "4x", 2000});
    if (!plan) {
      state.SkipWithError(plan.error().c_str());
      return;
    }
    fields = plan->size();
    auto edit = ReplaceEdit(p, *plan);
    if (!edit || !ApplyEdit(p, std::move(edit).value())) state.SkipWithError("the replace was refused");
  }
  state.counters["fields"] = static_cast<double>(fields);
}

BENCHMARK(BM_FindText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindAddresses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddressReplace)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace pv570

BENCHMARK_MAIN();
