#include "calculations/interest.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "base/convert.h"
#include "dates/actuarialdaycount.h"
#include "dates/daycount.h"
#include "dates/daynumbers.h"
#include "finance/calcsfinancial.h"
#include "finance/compoundinterestfactors.h"
#include "formatting/numberformatting.h"

namespace calculations {

namespace {
// Kinds of OTActuarialDaycount::InterestFactor.
constexpr std::int32_t kInterestCompoundKind = 1;
constexpr std::int32_t kInterestSimpleKind = 2;

// An amount rounded by the interest rounding mode. A code that names no mode, which only a
// document can bring, gives 0: what the window has always shown for it.
double RoundedInterestAmount(const InterestDatesTerms& t, double amount) {
  return MNumberFormatting::RoundValue(amount, t.decimals, t.roundingMode).value_or(0);
}

// The end value rounded by the interest rounding mode, and the interest taken from it.
void InterestFromEndValue(const InterestDatesTerms& t, double grown, double& endValue, double& interest) {
  endValue = RoundedInterestAmount(t, grown);
  interest = endValue - t.startValue;
}

ActuarialInterestResults InterestOverActuarialCount(const ActuarialInterestTerms& terms, std::int32_t kind) {
  const InterestDatesTerms& t = terms.dates;
  ActuarialInterestResults r;
  r.count = PeriodsDays({t.span, t.periodsPerYear});
  const double factor = OTActuarialDaycount::InterestFactor(
      t.rate, r.count.fullPeriods, r.count.stubDays, PerYear(t.periodsPerYear), Days(terms.yearLength), kind, false);
  InterestFromEndValue(t, t.startValue * factor, r.endValue, r.interest);
  return r;
}

// The period that holds the day, searched from period 1 and stopped at the last period.
std::int32_t RateTablePeriodOf(const std::vector<std::int32_t>& starts, std::int32_t last, std::int32_t day) {
  std::int32_t index = 1;
  while (index < last && starts[static_cast<std::size_t>(index) + 1] <= day) ++index;
  return index;
}
}  // namespace

bool CountsActualDays(DayCount dayCount) {
  switch (dayCount) {
    case DayCount::kActAct:
    case DayCount::kAct365Fixed:
    case DayCount::kAct365Leap:
    case DayCount::kAct365NoLeap:
    case DayCount::kActActEur:
    case DayCount::kAct360: return true;
    default: return false;
  }
}

std::int32_t InterestDays(DayCount dayCount, bool actual, std::int32_t from, std::int32_t to) {
  if (actual) {
    const std::int32_t days = to - from;
    return dayCount == DayCount::kAct365NoLeap ? days - MDaycount::LeapDaysLeftOut(from, to) : days;
  }
  return platform::RoundCInt32(MDaycount::Daycount(dayCount, from, to) * 360.0);
}

ActuarialInterestResults SimpleInterestDates(const ActuarialInterestTerms& terms) {
  return InterestOverActuarialCount(terms, kInterestSimpleKind);
}

ActuarialInterestResults ActuarialInterestDates(const ActuarialInterestTerms& terms) {
  return InterestOverActuarialCount(terms, kInterestCompoundKind);
}

RateTableGrowth GrowOverRateTable(const RateTable& table, const InterestDatesTerms& terms, DayCount dayCount,
                                  CompoundingType compoundingType) {
  RateTableGrowth g;
  RateTablePieces& p = g.pieces;
  p.startDays = table.startDays;
  p.ratesPercent = table.ratesPercent;
  // Records 0 to N; a table whose arrays differ in length is read as far as both go.
  const std::size_t records = std::min(p.startDays.size(), p.ratesPercent.size());
  const std::int32_t n = records == 0 ? 0 : static_cast<std::int32_t>(records - 1);
  p.days.assign(static_cast<std::size_t>(n) + 1, 0);
  p.interest.assign(static_cast<std::size_t>(n) + 1, 0.0);
  g.value = terms.startValue;
  if (n < 1) {
    p.startIndex = 1;
    p.endIndex = 0;
    return g;
  }

  // Periods 1 to N - 1 lie between records 1 and N; a table of the end record alone has its
  // one period at index 1.
  const std::int32_t last = std::max(n - 1, 1);
  const std::int32_t startDay = terms.span.startDay;
  const std::int32_t endDay = terms.span.endDay;
  p.startIndex = RateTablePeriodOf(p.startDays, last, startDay);
  p.endIndex = RateTablePeriodOf(p.startDays, last, endDay);

  const bool actual = CountsActualDays(dayCount);
  // One piece per period from startIndex to endIndex, split at the later periods' first days.
  const std::int32_t pieces = std::max(p.endIndex - p.startIndex, 0) + 1;
  std::int32_t from = startDay;
  for (std::int32_t k = 0; k < pieces; ++k) {
    const std::size_t at = static_cast<std::size_t>(p.startIndex + k);
    const std::int32_t to = k + 1 < pieces ? p.startDays[at + 1] : endDay;
    p.days[at] = InterestDays(dayCount, actual, from, to);
    const double rate = p.ratesPercent[at] / 100.0 + terms.rate;
    const double base = compoundingType == CompoundingType::kSimple ? terms.startValue : g.value;
    const double grown = RoundedInterestAmount(
        terms,
        MCalcsFinancial::interestDatesFixedCompound(base, rate, PerYear(terms.periodsPerYear), from, to, dayCount));
    p.interest[at] = grown - base;
    g.value += grown - base;
    from = to;
  }
  return g;
}

CompoundInterestResults CompoundInterestDates(const CompoundInterestTerms& terms) {
  const InterestDatesTerms& t = terms.dates;
  const std::int32_t from = t.span.startDay;
  const std::int32_t to = t.span.endDay;
  CompoundInterestResults r;
  r.actual = CountsActualDays(terms.dayCount);
  r.yearFraction = MDaycount::Daycount(terms.dayCount, from, to);
  // Counted as the variable-rate table counts its pieces, so that the days are always 365 times
  // the fraction the interest is computed on under act/365 NL.
  r.interestDays = InterestDays(terms.dayCount, r.actual, from, to);
  if (terms.table) {
    // Each piece's interest is rounded on its own; the sum is not rounded again.
    RateTableGrowth g = GrowOverRateTable(*terms.table, t, terms.dayCount, terms.compoundingType);
    r.endValue = g.value;
    r.interest = r.endValue - t.startValue;
    r.pieces = std::move(g.pieces);
  } else {
    const double grown = MCalcsFinancial::interestDatesFixedCompound(t.startValue, t.rate, PerYear(t.periodsPerYear),
                                                                     from, to, terms.dayCount);
    InterestFromEndValue(t, grown, r.endValue, r.interest);
  }
  r.leapDays = MDates::LeapDaysBetweenDaynumbers(from, to);
  return r;
}

FactorResults Factors(const FactorTerms& terms) {
  namespace CIT = MCompoundInterestFactors;
  const double i = terms.rate;
  const std::int32_t n = terms.periods;
  const std::int32_t c = Code(terms.compounding);
  FactorResults r;
  if (terms.family == kSinglePaymentFactors) {
    r.factors[0] = CIT::CITSinglePF(i, n, c);
    r.factors[1] = CIT::CITSingleFP(i, n, c);
    r.count = 2;
  } else if (terms.family == kUniformSeriesFactors) {
    r.factors[0] = CIT::CITUniformAP(i, n, c);
    r.factors[1] = CIT::CITUniformPA(i, n, c);
    r.factors[2] = CIT::CITUniformAF(i, n, c);
    r.factors[3] = CIT::CITUniformFA(i, n, c);
    r.count = 4;
  } else if (terms.family == kArithmeticGradientFactors) {
    r.factors[0] = CIT::CITAGradientAG(i, n, c);
    r.factors[1] = CIT::CITAGradientPG(i, n, c);
    r.count = 2;
  }
  return r;
}

}  // namespace calculations
