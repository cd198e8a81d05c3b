/*
 * Lays out interest results and compound-interest factors as rows of typed cells, with rows and
 * columns counted from 1. The figures between dates arrive already computed and are only placed,
 * while the factor table computes each of its cells as it goes. The two functions with loops ask
 * the run at the top of every row whether to stop. A stop returns the rows filled so far, marked
 * as stopped, and skips the closing Done call.
 */
#include "calculations/interestschedules.h"

#include <cstddef>
#include <vector>

#include "finance/compoundinterestfactors.h"
#include "formatting/numberformatting.h"

namespace calculations {

namespace {
constexpr std::int32_t kCompoundRowsWithoutBar = 48;

// An index outside the array yields a zero value. The sign is tested first because a negative
// index cast to size_t would become huge.
template <class T>
T TableAt(const std::vector<T>& values, std::int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < values.size() ? values[static_cast<std::size_t>(index)] : T{};
}
}  // namespace

Schedule InterestDatesSchedule(const InterestDatesTerms& t, const ActuarialInterestResults& r) {
  Schedule s;
  s.SetRowCount(1);
  s.Set(1, 1, ScheduleCell::Date(t.span.startDay));
  s.Set(1, 2, ScheduleCell::Date(t.span.endDay));
  s.Set(1, 3, r.count.continuous ? s.Text("-/-") : ScheduleCell::CountPair(r.count.fullPeriods, r.count.stubDays));
  s.Set(1, 4, ScheduleCell::Rate(t.rate * 100));
  s.Set(1, 5, ScheduleCell::Amount(r.interest, t.decimals));
  return s;
}

Schedule CompoundInterestDatesSchedule(const CompoundInterestTerms& t, const CompoundInterestResults& r,
                                       ScheduleRun& run) {
  Schedule s;
  const std::int32_t first = t.dates.span.startDay;
  const std::int32_t last = t.dates.span.endDay;
  if (!r.pieces) {
    s.SetRowCount(1);
    s.Set(1, 1, ScheduleCell::Date(first));
    s.Set(1, 2, ScheduleCell::Date(last));
    s.Set(1, 3, ScheduleCell::Count(r.interestDays));
    s.Set(1, 4, ScheduleCell::Rate(t.dates.rate * 100));
    s.Set(1, 5, ScheduleCell::Amount(r.interest, t.dates.decimals));
    return s;
  }
  const RateTablePieces& p = *r.pieces;
  // Record 0 is empty and the last record only closes, so a table with one period already has
  // three records. With fewer, the schedule returns before its row count is set.
  if (p.ratesPercent.size() < 3) return s;
  const std::int32_t n = p.endIndex - p.startIndex;
  // n is one less than the number of rows: 49 rows still run without the bar, 50 show it.
  const bool bar = n > kCompoundRowsWithoutBar;
  s.SetRowCount(n + 1);
  if (bar) {
    run.Start();
    run.Reset(n);
  }
  for (std::int32_t row = 1; row <= n + 1; ++row) {
    if (run.Stop()) {
      s.MarkStopped();
      return s;
    }
    const bool middle = row > 1 && row <= n;
    if (middle && bar) run.Increment(row);
    // Row 1 falls on the starting period. With startIndex 2 and endIndex 4, n is 2 and rows 1 to 3
    // read records 2, 3 and 4.
    const std::int32_t k = p.startIndex + row - 1;
    const std::int32_t from = row == 1 ? first : TableAt(p.startDays, k);
    // A piece ends the day before the next period starts; only the last row shows the span's own
    // end day.
    const std::int32_t to = row == n + 1 ? last : TableAt(p.startDays, k + 1) - 1;
    s.Set(row, 1, ScheduleCell::Date(from));
    s.Set(row, 2, ScheduleCell::Date(to));
    s.Set(row, 3, ScheduleCell::Count(TableAt(p.days, k)));
    // The table holds percents and the typed rate is a fraction: 3.5 and 0.01 give 4.5.
    s.Set(row, 4, ScheduleCell::Rate(TableAt(p.ratesPercent, k) + t.dates.rate * 100));
    // A single row takes the overall interest, not the piece's own figure.
    s.Set(row, 5, ScheduleCell::Amount(n == 0 ? r.interest : TableAt(p.interest, k), t.dates.decimals));
  }
  if (bar) run.Done();
  return s;
}

Schedule FactorTableSchedule(const FactorTerms& t, std::int32_t decimals, ScheduleRun& run) {
  namespace F = MCompoundInterestFactors;
  Schedule s;
  const std::int32_t n = t.periods;
  const double i = t.rate;
  const std::int32_t type = Code(t.compounding);
  const auto factor = [&](std::int32_t row, std::int32_t column, double value, bool asAmount) {
    const std::int32_t d =
        asAmount ? MNumberFormatting::PrecisionFinal(value, decimals, MNumberFormatting::kAmountPrecision) : decimals;
    s.Set(row, column, ScheduleCell::Factor(value, d));
  };
  s.SetRowCount(n);
  run.Reset(n);
  for (std::int32_t k = 1; k <= n; ++k) {
    if (run.Stop()) {
      s.MarkStopped();
      return s;
    }
    run.Increment(k);
    s.Set(k, 1, ScheduleCell::Count(k));
    // A family that matches no branch leaves rows with only the period number.
    if (t.family == kSinglePaymentFactors) {
      factor(k, 2, F::CITSinglePF(i, k, type), true);
      factor(k, 3, F::CITSingleFP(i, k, type), false);
    } else if (t.family == kUniformSeriesFactors) {
      factor(k, 2, F::CITUniformAP(i, k, type), false);
      factor(k, 3, F::CITUniformPA(i, k, type), false);
      factor(k, 4, F::CITUniformAF(i, k, type), true);
      factor(k, 5, F::CITUniformFA(i, k, type), false);
    } else if (t.family == kArithmeticGradientFactors) {
      factor(k, 2, F::CITAGradientAG(i, k, type), false);
      factor(k, 3, F::CITAGradientPG(i, k, type), false);
    }
  }
  run.Done();
  return s;
}

}  // namespace calculations
