// The rate conversions, the real rates and the rate finder from their terms, with no window. The
// expected rates were computed independently in Python (double precision) from the rate
// formulas: (1 + r/m)^(m/p) - 1, e^(r/p) - 1, (r - f) / (1 + f), m ((F/P)^(1/(m t)) - 1); the
// rates of a series by bisection on the sums of its payments, discounted or grown one by one.
#include <gtest/gtest.h>

#include <cstdint>

#include "calculations/rates.h"

namespace {
using calculations::FoundRateKind;
using calculations::RateConversionTerms;

constexpr calculations::CompoundingType kRatesDiscrete = calculations::CompoundingType::kDiscrete;
constexpr calculations::CompoundingType kRatesContinuous = calculations::CompoundingType::kContinuous;

// What the rate means depends on the function tested: a nominal annual rate for the effective and
// equivalent rates, a rate per period for the conversion to annual rates. The other frequency
// matters to the equivalent rates, so the remaining tests leave it at 1.
RateConversionTerms ConversionTermsOf(double rate, std::int32_t compoundings, std::int32_t other = 1) {
  RateConversionTerms t;
  t.rate = rate;
  t.compoundingsPerYear = calculations::PeriodsPerYear{compoundings};
  // A count of 999 selects continuous compounding and any other count discrete, so simple interest
  // cannot be reached through this helper.
  t.compoundingType = compoundings == 999 ? kRatesContinuous : kRatesDiscrete;
  t.otherPeriodsPerYear = calculations::PeriodsPerYear{other};
  return t;
}
}  // namespace

// Monthly, 0.12 / 12 = 0.01 a period and 1.01^12 - 1 = 0.126825 a year; continuous, e^0.12 - 1 =
// 0.127497.
TEST(RatesCalculations, EffectiveRates) {
  struct Case {
    double rate;
    std::int32_t compoundings;
    double effective, periodic;
    bool periodicDefined;
  };
  for (const Case& c : {Case{0.12, 12, 0.12682503013196977, 0.01, true}, Case{0.12, 1, 0.12, 0.12, true},
                        // Continuous compounding has no period.
                        Case{0.12, 999, 0.12749685157937574, 0, false}}) {
    const calculations::RateConversionResults r =
        calculations::EffectiveRates(ConversionTermsOf(c.rate, c.compoundings));
    EXPECT_NEAR(r.effectiveAnnual, c.effective, 1e-15) << c.compoundings;
    EXPECT_EQ(r.periodicDefined, c.periodicDefined) << c.compoundings;
    // Under continuous compounding just the flag is tested; the row makes no claim about the
    // periodic figure.
    if (c.periodicDefined) {
      EXPECT_NEAR(r.periodic, c.periodic, 1e-15) << c.compoundings;
    }
  }
}

// From monthly to quarterly, 12 % becomes 1.01^3 - 1 = 0.030301 a quarter, and four quarters make
// the nominal 0.121204. From half-yearly to monthly, 8 % takes a sixth root: 1.04^(1/6) - 1 =
// 0.006558.
TEST(RatesCalculations, EquivalentRates) {
  struct Case {
    double rate;
    std::int32_t compoundings, other;
    double nominal, periodic;
  };
  for (const Case& c : {Case{0.12, 12, 12, 0.12, 0.01}, Case{0.12, 12, 4, 0.12120400000000053, 0.030301000000000133},
                        Case{0.08, 2, 12, 0.07869836323871215, 0.006558196936559346},
                        Case{0.12, 999, 12, 0.12060200501001539, 0.010050167084167949}}) {
    const calculations::RateConversionResults r =
        calculations::EquivalentRates(ConversionTermsOf(c.rate, c.compoundings, c.other));
    // The nominal rate is the periodic one times the periods a year, up to 12 here, so its
    // rounding error is larger and the tolerance wider.
    EXPECT_NEAR(r.nominal, c.nominal, 1e-14) << c.compoundings << " to " << c.other;
    EXPECT_NEAR(r.periodic, c.periodic, 1e-15) << c.compoundings << " to " << c.other;
  }
}

TEST(RatesCalculations, APeriodicRateAsAnnualRatesUpToTheLargestNominalRate) {
  struct Case {
    double rate;
    std::int32_t compoundings;
    double nominal;
    bool effectiveDefined;
    double effective;
  };
  for (const Case& c :
       {Case{0.10, 12, 1.2, true, 2.138428376721003},
        // Just below and at 5,000 % nominal.
        Case{0.49, 100, 49, true, 2.0827005956005645e+17}, Case{0.5, 100, 50, false, 0}, Case{1, 365, 365, false, 0}}) {
    const calculations::RateConversionResults r =
        calculations::PeriodicToAnnualRates(ConversionTermsOf(c.rate, c.compoundings));
    EXPECT_NEAR(r.nominal, c.nominal, 1e-13) << c.rate << " x " << c.compoundings;
    EXPECT_EQ(r.effectiveDefined, c.effectiveDefined) << c.rate << " x " << c.compoundings;
    if (c.effectiveDefined) {
      // Compared as a ratio because the values run from about 2 to 2e17, where neighbouring
      // doubles are 32 apart and no small absolute tolerance could work.
      EXPECT_NEAR(r.effectiveAnnual / c.effective, 1, 1e-12) << c.rate << " x " << c.compoundings;
    }
  }
}

// Tax comes off the nominal rate before inflation: 0.10 x 0.70 = 0.07, then (0.07 - 0.03) / 1.03 =
// 0.038835. With no tax both real rates coincide; with no inflation they equal the rates before
// and after tax.
TEST(RatesCalculations, RealRatesBeforeAndAfterTax) {
  struct Case {
    double rate, tax, inflation;
    double afterTax, realBeforeTax, realAfterTax;
  };
  for (const Case& c :
       {Case{0.10, 0.30, 0.03, 0.07, 0.0679611650485437, 0.03883495145631068},
        Case{0.10, 0, 0.03, 0.10, 0.0679611650485437, 0.0679611650485437}, Case{0.10, 0.30, 0, 0.07, 0.10, 0.07}}) {
    // The terms are set by position and all three are doubles, so a swapped pair would still
    // compile.
    const calculations::InflationResults r = calculations::Inflation({c.rate, c.tax, c.inflation});
    EXPECT_NEAR(r.afterTax, c.afterTax, 1e-15) << c.tax << ", " << c.inflation;
    EXPECT_NEAR(r.realBeforeTax, c.realBeforeTax, 1e-15) << c.tax << ", " << c.inflation;
    EXPECT_NEAR(r.realAfterTax, c.realAfterTax, 1e-15) << c.tax << ", " << c.inflation;
  }
}

TEST(RatesCalculations, TheRateThatLinksTheValues) {
  struct Case {
    const char* what;
    // Decides which two amounts matter; each row gives 0 for the third.
    FoundRateKind kind;
    std::int32_t compoundings, payments, term;
    bool termInPayments;
    double presentValue, futureValue, payment;
    bool found;
    double nominal, effective;
  };
  // Doubling in 10 years takes 2^(1/10) - 1 = 0.071773 a year. Compounded monthly, the nominal is
  // 12 (2^(1/120) - 1) = 0.069515, with the same effective rate. Ten payments of 100 add up to
  // 1000 without interest, so a target of 1000 is found at rate 0 and 900 is not found.
  const Case cases[] = {
      {"doubles in 10 years", FoundRateKind::kSinglePayment, 1, 1, 10, false, 100, 200, 0, true, 0.07177346253629313,
       0.07177346253629313},
      {"doubles in 10 years, monthly", FoundRateKind::kSinglePayment, 12, 1, 10, false, 100, 200, 0, true,
       0.06951529281424129, 0.07177346253629313},
      // 120 monthly periods are 10 years.
      {"doubles in 120 months", FoundRateKind::kSinglePayment, 12, 12, 120, true, 100, 200, 0, true,
       0.06951529281424129, 0.07177346253629313},
      {"10 x 100.00 make 1,500.00", FoundRateKind::kPaymentsToFutureValue, 1, 1, 10, false, 0, 1500, 100, true,
       0.08732052177993987, 0.08732052177993987},
      {"60 x 100.00 make 7,000.00", FoundRateKind::kPaymentsToFutureValue, 12, 12, 5, false, 0, 7000, 100, true,
       0.061279860694542596, 0.06303064081224474},
      {"10 x 100.00 are worth 700.00", FoundRateKind::kPaymentsToPresentValue, 1, 1, 10, false, 700, 0, 100, true,
       0.0707282083662951, 0.0707282083662951},
      {"10 x 100.00 make 1,000.00", FoundRateKind::kPaymentsToFutureValue, 1, 1, 10, false, 0, 1000, 100, true, 0, 0},
      // Would take a rate below 0.
      {"10 x 100.00 make 900.00", FoundRateKind::kPaymentsToFutureValue, 1, 1, 10, false, 0, 900, 100, false, 0, 0},
  };
  for (const Case& c : cases) {
    // The rate is the unknown and stays unset, and the compounding type keeps its default.
    calculations::FindRateTerms t;
    t.kind = c.kind;
    t.periodic.compoundingsPerYear = calculations::PeriodsPerYear{c.compoundings};
    t.periodic.paymentsPerYear = calculations::PeriodsPerYear{c.payments};
    t.periodic.term = c.term;
    t.periodic.termInPayments = c.termInPayments;
    t.presentValue = c.presentValue;
    t.futureValue = c.futureValue;
    t.payment = c.payment;
    const calculations::FindRateResults r = calculations::FindRate(t);
    EXPECT_EQ(r.found, c.found) << c.what;
    // Without a rate there is nothing more to compare, so the row ends at the flag.
    if (!c.found) continue;
    // The series' searches stop on a grid of 1e-11.
    EXPECT_NEAR(r.nominal, c.nominal, 1e-10) << c.what;
    EXPECT_NEAR(r.effectiveAnnual, c.effective, 1e-10) << c.what;
  }
}
