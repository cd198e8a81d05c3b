// One run of the calculation on the main window model: it runs after every keystroke, reading
// the inputs and writing four result texts. Targets: a closed form under 50 us, a search or a
// loop under 1 ms.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "mainwindow/calculate/calculatebench.h"
#include "mainwindow/calculationids.h"

namespace {

void BM_Calculate(benchmark::State& state) {
  CalculateBench bench;
  const auto id = static_cast<std::int32_t>(state.range(0));
  if (id == Calc::Balloon)
    bench.Loan(id, "6", 12, 12, "30", "100,000.00", "50,000.00");
  else
    bench.Loan(id, "6", 12, 12, "30", "100,000.00");
  for (auto _ : state) {
    bench.Compute();
    benchmark::DoNotOptimize(bench.Result(0).data());
  }
  if (bench.Result(0).empty()) state.SkipWithError("no result");
}
BENCHMARK(BM_Calculate)
    ->Arg(Calc::Amortization)
    ->Arg(Calc::RuleOf78)
    ->Arg(Calc::Balloon)
    ->Unit(benchmark::kMicrosecond);

// The equipment lease with three advance payments and 12 decimals typed in the cost, the typed
// decimals kept: one unit of the last decimal is 1e-12, so a search stepping by it would not end.
void BM_EquipmentLease(benchmark::State& state) {
  CalculateBench bench;
  MGlobalsAndConstants::gPrecision = {false, true, false, false};
  bench.Calculation(Calc::EquipmentLease);
  bench.Number(0, "8", 0.01, 100, CalculateBench::kPercent);
  bench.Number(1, "10,000.000000000001", 1, 1e13, CalculateBench::kAmount);
  bench.Number(2, "2", 0, 10, CalculateBench::kPercent);
  bench.Number(3, "2,000.00", 0, 1e13, CalculateBench::kAmount);
  bench.Number(4, "36", 1, 120, CalculateBench::kCount, true);
  bench.Number(5, "3", 0, 24, CalculateBench::kCount, true);
  for (auto _ : state) {
    bench.Compute();
    benchmark::DoNotOptimize(bench.Result(0).data());
  }
  if (bench.Result(0).empty()) state.SkipWithError("no result");
}
BENCHMARK(BM_EquipmentLease)->Unit(benchmark::kMicrosecond);

}  // namespace
