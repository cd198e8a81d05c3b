// Time-value factors and the rate finder's searches: each result is recalculated on every
// keystroke, with several factors per result. Targets: a factor well under 100 ns, a search under
// 20 us.
#include <benchmark/benchmark.h>

#include "finance/calcsfinancial.h"
#include "finance/compoundinterestfactors.h"
#include "finance/ratesearch.h"

namespace {

using namespace MCalcsFinancial;

// Rates and terms vary from call to call so that nothing is folded away.
struct Inputs {
  double i[4] = {0.004, 0.01, 0.0525, 0.1};
  int n[4] = {12, 60, 360, 5};
  int k = 0;
  double Rate() { return i[k & 3]; }
  int Periods() { return n[(k++ >> 2) & 3]; }
};

template <double (*F)(double, std::int32_t, std::int32_t)>
void BM_Factor(benchmark::State& state) {
  Inputs in;
  const int type = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(F(in.Rate(), in.Periods(), type));
}
BENCHMARK(BM_Factor<factorSinglePaymentPresentValue>)->Arg(2)->Arg(3);
BENCHMARK(BM_Factor<factorUniformSeriesFutureValue>)->Arg(2)->Arg(4);
BENCHMARK(BM_Factor<factorUniformSeriesSinkingFund>)->Arg(2);
BENCHMARK(BM_Factor<factorUniformSeriesPresentValue>)->Arg(2)->Arg(4);
BENCHMARK(BM_Factor<factorUniformSeriesAmortization>)->Arg(2)->Arg(3);
BENCHMARK(BM_Factor<factorLinearGradientConversion>)->Arg(2);
BENCHMARK(BM_Factor<MCompoundInterestFactors::CITUniformAP>)->Arg(0)->Arg(1);
BENCHMARK(BM_Factor<MCompoundInterestFactors::CITAGradientPG>)->Arg(0)->Arg(1);

void BM_Iper(benchmark::State& state) {
  Inputs in;
  for (auto _ : state) benchmark::DoNotOptimize(iper(in.Rate(), 12, 4, static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Iper)->Arg(2)->Arg(3);

void BM_FactorSinglePaymentFutureValue(benchmark::State& state) {
  Inputs in;
  for (auto _ : state) benchmark::DoNotOptimize(factorSinglePaymentFutureValue(in.Rate(), in.Periods() + 0.5, 2));
}
BENCHMARK(BM_FactorSinglePaymentFutureValue);

void BM_FactorGeometricGradientPresentValue(benchmark::State& state) {
  Inputs in;
  const double apart = static_cast<double>(state.range(0)) * 1e-9;
  for (auto _ : state) {
    const double i = in.Rate();
    benchmark::DoNotOptimize(factorGeometricGradientPresentValue(i, i + apart, in.Periods(), 2));
  }
}
// 0: equal rates; 1: rates within the text comparison; 10000: plainly different rates.
BENCHMARK(BM_FactorGeometricGradientPresentValue)->Arg(0)->Arg(1)->Arg(10000);

void BM_FactorAnnuityPresentValue(benchmark::State& state) {
  Inputs in;
  for (auto _ : state) benchmark::DoNotOptimize(factorAnnuityPresentValue(in.Rate(), in.Periods(), 3, 2));
}
BENCHMARK(BM_FactorAnnuityPresentValue);

// Monthly savings of 100 reaching a future value, or worth a present value, for various terms
// and frequencies (the search's cost depends on where its root lies).
struct SearchCase {
  double target, m, p;
  int n;
};
constexpr SearchCase kFutureCases[] = {
    {1300, 12, 12, 12}, {100000, 12, 12, 360}, {5200, 1, 4, 40}, {1000000, 4, 4, 120}};
constexpr SearchCase kPresentCases[] = {{1100, 12, 12, 12}, {15000, 12, 12, 360}, {3000, 1, 4, 40}, {2500, 4, 4, 120}};

void BM_FindRateMultipleFV(benchmark::State& state) {
  const SearchCase c = kFutureCases[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(findRateMultipleFV(100, c.target, c.m, c.p, c.n));
}
BENCHMARK(BM_FindRateMultipleFV)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_FindRateMultiplePV(benchmark::State& state) {
  const SearchCase c = kPresentCases[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(findRateMultiplePV(100, c.target, c.m, c.p, c.n));
}
BENCHMARK(BM_FindRateMultiplePV)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
