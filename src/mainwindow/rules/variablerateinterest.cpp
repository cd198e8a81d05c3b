#include "mainwindow/rules/variablerateinterest.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "calculations/interest.h"
#include "finance/calcsfinancial.h"
#include "formatting/numberformatting.h"
#include "mainwindow/behaviour/wmain.h"
#include "tables/maintable.h"

namespace rules {

namespace {
constexpr std::int32_t kSimple = 1;  // compounding type of compounding never

// The period that holds the day, searched from period 1 and stopped at the last period.
std::int32_t PeriodOf(const std::vector<std::int32_t>& starts, std::int32_t last, std::int32_t day) {
  std::int32_t index = 1;
  while (index < last && starts[static_cast<std::size_t>(index) + 1] <= day) ++index;
  return index;
}
}  // namespace

std::int32_t InterestDays(std::int32_t dayCount, bool actual, std::int32_t from, std::int32_t to) {
  return calculations::InterestDays(dayCount, actual, from, to);
}

double CalculateTable(WMain& w, double startValue, std::int32_t startDay, std::int32_t endDay, double addRate) {
  CXCalcValues& cv = *w.cv;
  const CXDocValues& values = *w.values;
  const std::vector<std::int32_t>& starts = w.mainTable.startDay;
  const std::vector<double>& rates = w.mainTable.rate;
  // Records 0 to N; the two arrays are parallel.
  const std::size_t records = std::min(starts.size(), rates.size());
  const std::int32_t n = records == 0 ? 0 : static_cast<std::int32_t>(records - 1);

  cv.PeriodicDays.resize(static_cast<std::size_t>(n) + 1);
  cv.PeriodicInterestAmount.resize(static_cast<std::size_t>(n) + 1);
  cv.PeriodicDays[0] = 0;
  cv.PeriodicInterestAmount[0] = 0;
  if (n < 1) {
    cv.StartIndex = 1;
    cv.EndIndex = 0;
    return startValue;
  }

  // Periods 1 to N - 1 lie between records 1 and N; a table of the end record alone has its
  // one period at index 1.
  const std::int32_t last = std::max(n - 1, 1);
  cv.StartIndex = PeriodOf(starts, last, startDay);
  cv.EndIndex = PeriodOf(starts, last, endDay);

  double value = startValue;
  // One piece per period from StartIndex to EndIndex, split at the later periods' first days.
  const std::int32_t pieces = std::max(cv.EndIndex - cv.StartIndex, 0) + 1;
  std::int32_t from = startDay;
  for (std::int32_t k = 0; k < pieces; ++k) {
    const std::int32_t i = cv.StartIndex + k;
    const std::size_t at = static_cast<std::size_t>(i);
    const std::int32_t to = k + 1 < pieces ? starts[at + 1] : endDay;
    cv.PeriodicDays[at] = InterestDays(values.DayCountMethod, cv.Actual, from, to);
    const double rate = rates[at] / 100.0 + addRate;
    const double base = w.carried.CompoundingType == kSimple ? startValue : value;
    const double grown =
        MNumberFormatting::RoundValue(MCalcsFinancial::interestDatesFixedCompound(
                                          base, rate, cv.InputCompoundingPeriods, from, to, values.DayCountMethod),
                                      cv.Precision, values.RoundInterestType);
    cv.PeriodicInterestAmount[at] = grown - base;
    value += grown - base;
    from = to;
  }
  return value;
}

}  // namespace rules
