/*
 * Converts between nominal, periodic and effective annual rates, takes tax and inflation out of a
 * rate, and solves for the rate that links payments to a present or future value. The three
 * conversions share one terms type but read t.rate differently: the first two as a nominal annual
 * rate, the third as a rate per compounding period. Each sets only the result fields it works out.
 */
#include "calculations/rates.h"

#include "base/convert.h"
#include "finance/calcsfinancial.h"
#include "finance/ratesearch.h"

namespace calculations {

namespace {
namespace RF = MCalcsFinancial;
// Nominal rates from this one (5,000 %) have an effective rate too big to show.
constexpr double kRatesLargestNominal = 50;
}  // namespace

RateConversionResults EffectiveRates(const RateConversionTerms& t) {
  RateConversionResults r;
  r.effectiveAnnual = RF::iper(t.rate, PerYear(t.compoundingsPerYear), 1, Code(t.compoundingType));
  r.periodic = t.rate / PerYear(t.compoundingsPerYear);
  // Continuous compounding has no compounding period, so the quotient above is then marked as
  // having no meaning.
  r.periodicDefined = t.compoundingType != CompoundingType::kContinuous;
  return r;
}

RateConversionResults EquivalentRates(const RateConversionTerms& t) {
  RateConversionResults r;
  // For example, 0.12 compounded twice a year becomes 1.06^2 - 1 = 0.1236 for one period a year.
  r.periodic =
      RF::iper(t.rate, PerYear(t.compoundingsPerYear), PerYear(t.otherPeriodsPerYear), Code(t.compoundingType));
  r.nominal = r.periodic * PerYear(t.otherPeriodsPerYear);
  return r;
}

RateConversionResults PeriodicToAnnualRates(const RateConversionTerms& t) {
  RateConversionResults r;
  r.nominal = t.rate * PerYear(t.compoundingsPerYear);
  // A periodic rate of 5 over 12 periods gives a nominal 60, past the limit, so effectiveAnnual is
  // not computed.
  r.effectiveDefined = r.nominal < kRatesLargestNominal;
  if (r.effectiveDefined)
    r.effectiveAnnual = RF::iper(r.nominal, PerYear(t.compoundingsPerYear), 1, Code(t.compoundingType));
  return r;
}

InflationResults Inflation(const InflationTerms& t) {
  // Divides by the price growth instead of just subtracting: 0.08 with inflation of 0.03 gives
  // 0.05 / 1.03, about 0.0485.
  const auto real = [&t](double rate) { return (rate - t.inflationRate) / (1 + t.inflationRate); };
  InflationResults r;
  r.realBeforeTax = real(t.rate);
  // Tax falls on the full nominal rate before inflation is removed: 0.08 taxed at 0.25 leaves
  // 0.06, about 0.0291 in real terms.
  r.afterTax = t.rate * (1 - t.taxRate);
  r.realAfterTax = real(r.afterTax);
  return r;
}

FindRateResults FindRate(const FindRateTerms& t) {
  const double m = PerYear(t.periodic.compoundingsPerYear);
  const double p = PerYear(t.periodic.paymentsPerYear);
  FindRateResults r;
  if (t.kind == FoundRateKind::kSinglePayment) {
    // The engine takes the term in years.
    const double years = t.periodic.termInPayments ? t.periodic.term / p : static_cast<double>(t.periodic.term);
    r.nominal = RF::rateSinglePayment(t.presentValue, t.futureValue, m, years);
  } else {
    // The series searches take a count of payments, not years: 5 years of 12 payments pass 60.
    const std::int32_t n = platform::RoundCInt32(PaymentCount(t.periodic));
    r.nominal = t.kind == FoundRateKind::kPaymentsToFutureValue
                    ? RF::findRateMultipleFV(t.payment, t.futureValue, m, p, n)
                    : RF::findRateMultiplePV(t.payment, t.presentValue, m, p, n);
  }
  r.effectiveAnnual = RF::iper(r.nominal, PerYear(t.periodic.compoundingsPerYear), 1, Code(t.periodic.compoundingType));
  r.found = !(r.effectiveAnnual < 0);
  return r;
}

}  // namespace calculations
