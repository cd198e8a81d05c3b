#include "calculations/rateschedules.h"

#include <iterator>

#include "finance/calcsfinancial.h"

namespace calculations {

namespace {
constexpr std::int32_t kEffectiveDiscreteType = 2;
constexpr std::int32_t kEffectiveContinuousType = 3;
constexpr std::int32_t kEffectiveFrequencies[] = {1, 2, 4, 6, 12, 24, 26, 52, 360, 365};
}  // namespace

Schedule EffectiveRatesSchedule(double nominalRate, std::int32_t decimals) {
  Schedule s;
  constexpr auto kDiscreteRows = static_cast<std::int32_t>(std::size(kEffectiveFrequencies));
  static_assert(kDiscreteRows + 1 == kEffectiveRatesRows);
  s.SetRowCount(kEffectiveRatesRows);
  for (std::int32_t row = 1; row <= kDiscreteRows; ++row) {
    const std::int32_t m = kEffectiveFrequencies[row - 1];
    s.Set(row, 1, ScheduleCell::Count(m));
    s.Set(row, 2, ScheduleCell::Rate(MCalcsFinancial::iper(nominalRate, m, 1, kEffectiveDiscreteType) * 100, decimals));
  }
  s.Set(kDiscreteRows + 1, 1, ScheduleCell::Marked(CellMark::Infinite));
  s.Set(kDiscreteRows + 1, 2,
        ScheduleCell::Rate(MCalcsFinancial::iper(nominalRate, 1, 1, kEffectiveContinuousType) * 100, decimals));
  return s;
}

}  // namespace calculations
