#include "calculations/interest.h"

#include "base/convert.h"
#include "dates/actuarialdaycount.h"
#include "dates/daycount.h"
#include "dates/daynumbers.h"
#include "finance/calcsfinancial.h"
#include "finance/compoundinterestfactors.h"
#include "formatting/numberformatting.h"

namespace calculations {

namespace {
constexpr std::int32_t kInterestActual365NoLeap = 21;  // day-count code act/365 NL
// Kinds of OTActuarialDaycount::InterestFactor.
constexpr std::int32_t kInterestCompoundKind = 1;
constexpr std::int32_t kInterestSimpleKind = 2;

// The end value rounded by the interest rounding mode, and the interest taken from it.
void InterestFromEndValue(const InterestDatesTerms& t, double grown, double& endValue, double& interest) {
  endValue = MNumberFormatting::RoundValue(grown, t.decimals, t.roundingMode);
  interest = endValue - t.startValue;
}

ActuarialInterestResults InterestOverActuarialCount(const ActuarialInterestTerms& terms, std::int32_t kind) {
  const InterestDatesTerms& t = terms.dates;
  ActuarialInterestResults r;
  r.count = PeriodsDays({t.span, t.periodsPerYear});
  const double factor = OTActuarialDaycount::InterestFactor(t.rate, r.count.fullPeriods, r.count.stubDays,
                                                            t.periodsPerYear, terms.yearLength, kind, false);
  InterestFromEndValue(t, t.startValue * factor, r.endValue, r.interest);
  return r;
}
}  // namespace

bool CountsActualDays(std::int32_t dayCount) {
  return dayCount == 2 || dayCount == 0 || dayCount == 23 || dayCount == 21 || dayCount == 22 || dayCount == 1;
}

std::int32_t InterestDays(std::int32_t dayCount, bool actual, std::int32_t from, std::int32_t to) {
  if (actual) {
    const std::int32_t days = to - from;
    return dayCount == kInterestActual365NoLeap ? days - MDaycount::LeapDaysLeftOut(from, to) : days;
  }
  return platform::RoundCInt32(MDaycount::Daycount(dayCount, from, to) * 360.0);
}

ActuarialInterestResults SimpleInterestDates(const ActuarialInterestTerms& terms) {
  return InterestOverActuarialCount(terms, kInterestSimpleKind);
}

ActuarialInterestResults ActuarialInterestDates(const ActuarialInterestTerms& terms) {
  return InterestOverActuarialCount(terms, kInterestCompoundKind);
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
  if (terms.tableValue) {
    // The table rounds the interest of each of its pieces itself.
    r.endValue = *terms.tableValue;
    r.interest = r.endValue - t.startValue;
  } else {
    const double grown =
        MCalcsFinancial::interestDatesFixedCompound(t.startValue, t.rate, t.periodsPerYear, from, to, terms.dayCount);
    InterestFromEndValue(t, grown, r.endValue, r.interest);
  }
  r.leapDays = MDates::LeapDaysBetweenDaynumbers(from, to);
  return r;
}

FactorResults Factors(const FactorTerms& terms) {
  namespace CIT = MCompoundInterestFactors;
  const double i = terms.rate;
  const std::int32_t n = terms.periods;
  const std::int32_t c = terms.compounding;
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
