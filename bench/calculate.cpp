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
  if (id == Calc::Balloon) bench.Loan(id, "6", 12, 12, "30", "100,000.00", "50,000.00");
  else bench.Loan(id, "6", 12, 12, "30", "100,000.00");
  for (auto _ : state) {
    bench.Compute();
    benchmark::DoNotOptimize(bench.Result(0).data());
  }
  if (bench.Result(0).empty()) state.SkipWithError("no result");
}
BENCHMARK(BM_Calculate)->Arg(Calc::Amortization)->Arg(Calc::RuleOf78)->Arg(Calc::Balloon)->Unit(benchmark::kMicrosecond);

}  // namespace
