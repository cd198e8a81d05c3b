#pragma once
// The rate and term that the loans, the savings and the time-value calculations share, and what
// follows from them: the rate per payment period and the number of payments.
//
// The calculations of this folder are pure functions from typed terms to typed results: they read
// no window, format no number and keep nothing between calls. The window reads its fields into the
// terms, calls the function and formats the results; the schedules take the same terms.
#include <cstdint>

#include "calculations/conventions.h"

namespace calculations {

struct PeriodicTerms {
  // Nominal annual rate, a fraction (5 % is 0.05).
  double rate = 0;
  // Compoundings a year as chosen (ignored under continuous compounding).
  PeriodsPerYear compoundingsPerYear = PeriodsPerYear::kAnnually;
  PeriodsPerYear paymentsPerYear = PeriodsPerYear::kAnnually;
  CompoundingType compoundingType = CompoundingType::kDiscrete;
  // The term as typed: years, or payment periods when termInPayments.
  std::int32_t term = 0;
  bool termInPayments = false;
};

// Payment periods per unit of the typed term: the payments a year for a term in years, else 1.
double PeriodFactor(const PeriodicTerms& t);
// The number of payment periods of the term: term × period factor.
double PaymentCount(const PeriodicTerms& t);
// The rate per payment period: r/p (simple), (1 + r/m)^(m/p) - 1 (discrete), e^(r/p) - 1
// (continuous).
double PeriodicRate(const PeriodicTerms& t);

}  // namespace calculations
