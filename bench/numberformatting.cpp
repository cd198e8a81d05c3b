// FormatDoubleWP runs for every result and every cell of a details schedule (up to 36,500 rows
// of five cells), so it should take well under a microsecond a call.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "formatting/numberformatting.h"
#include "platform/fakes.h"

namespace {

// Schedule-like values: amounts from cents to billions, with both signs.
std::vector<double> Values() {
  std::mt19937_64 random(42);
  std::uniform_real_distribution<double> exponent(-2, 10);
  std::vector<double> values(4096);
  for (size_t i = 0; i < values.size(); ++i) {
    const double v = std::pow(10.0, exponent(random));
    values[i] = i % 3 == 0 ? -v : v;
  }
  return values;
}

void BM_FormatDoubleWP(benchmark::State& state) {
  platform::FakeServices fakes;
  MNumberFormatting::SetupNumberFormatting();
  const auto values = Values();
  const int decimals = static_cast<int>(state.range(0));
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MNumberFormatting::FormatDoubleWP(values[i], decimals));
    i = (i + 1) % values.size();
  }
}
BENCHMARK(BM_FormatDoubleWP)->Arg(0)->Arg(2)->Arg(6);

// A value of 17 significant digits takes the exact-rounding path.
void BM_FormatDoubleWPComputed(benchmark::State& state) {
  platform::FakeServices fakes;
  double x = 1.0 / 3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MNumberFormatting::FormatDoubleWP(x, 4));
    x += 12345.678901234567;
  }
}
BENCHMARK(BM_FormatDoubleWPComputed);

void BM_PrecisionFinal(benchmark::State& state) {
  const auto values = Values();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MNumberFormatting::PrecisionFinal(values[i], 2, 0));
    i = (i + 1) % values.size();
  }
}
BENCHMARK(BM_PrecisionFinal);

void BM_RoundValue(benchmark::State& state) {
  const auto values = Values();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MNumberFormatting::RoundValue(values[i], 2, MNumberFormatting::RoundingMode::kNearest));
    i = (i + 1) % values.size();
  }
}
BENCHMARK(BM_RoundValue);

}  // namespace
