#pragma once
// The Rates group apart from the window: conversions between nominal, effective, periodic and
// real rates, and the rate that links a present value, a future value and payments. Rates are
// fractions (5 % is 0.05).
#include <cstdint>

#include "calculations/periodicterms.h"

namespace calculations {

struct RateConversionTerms {
  // The rate given: a nominal annual rate, or a periodic rate for the periodic-to-annual
  // conversion.
  double rate = 0;
  // Compoundings a year as chosen and the compounding type that follows from it.
  PeriodsPerYear compoundingsPerYear = PeriodsPerYear::kAnnually;
  CompoundingType compoundingType = CompoundingType::kDiscrete;
  // The other frequency of the equivalent rates.
  PeriodsPerYear otherPeriodsPerYear = PeriodsPerYear::kAnnually;
};

struct RateConversionResults {
  // The nominal annual rate (equivalent and periodic-to-annual rates).
  double nominal = 0;
  // The effective annual rate (effective and periodic-to-annual rates).
  double effectiveAnnual = 0;
  // The rate per period (effective and equivalent rates).
  double periodic = 0;
  // False where the result has no value: the periodic rate of continuous compounding, which has
  // no period, or an effective rate too big to work out (from a nominal rate of 5,000 %).
  bool periodicDefined = true;
  bool effectiveDefined = true;
};

// The effective annual rate of a nominal rate and its effective periodic rate r / m.
RateConversionResults EffectiveRates(const RateConversionTerms& t);
// The periodic and nominal rates, under the other frequency, of the same yield.
RateConversionResults EquivalentRates(const RateConversionTerms& t);
// The nominal annual rate m i of a periodic rate i and its effective annual rate, left undefined
// from a nominal rate of 5,000 %.
RateConversionResults PeriodicToAnnualRates(const RateConversionTerms& t);

struct InflationTerms {
  double rate = 0;
  double taxRate = 0;
  double inflationRate = 0;
};

struct InflationResults {
  // r (1 - tax).
  double afterTax = 0;
  // (r - f) / (1 + f) before and after tax.
  double realBeforeTax = 0;
  double realAfterTax = 0;
};

InflationResults Inflation(const InflationTerms& t);

// What the rate finder is given: one amount and its value after the term, or a series of equal
// payments and either their future value or their present value.
enum class FoundRateKind : std::int32_t { kSinglePayment, kPaymentsToFutureValue, kPaymentsToPresentValue };

struct FindRateTerms {
  FoundRateKind kind = FoundRateKind::kSinglePayment;
  // Compoundings and payments a year, compounding type and term (the rate is not read).
  PeriodicTerms periodic;
  double presentValue = 0;
  double futureValue = 0;
  double payment = 0;
};

struct FindRateResults {
  double nominal = 0;
  double effectiveAnnual = 0;
  // False when no rate of 0 or more links the values (the effective rate found is below 0).
  bool found = true;
};

FindRateResults FindRate(const FindRateTerms& t);

}  // namespace calculations
